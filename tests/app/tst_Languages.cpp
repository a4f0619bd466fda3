/*
 * Checks what must follow the app's language and what must not depend on it. Translation sources
 * are parsed and judged entry by entry, a running clock's announcements are compared with expected
 * sentences, and the texts served to web pages are checked against the browser's request and the
 * page sources. For stored and exported files, one scripted evening is played in English and again
 * in a translation, and the resulting bytes are compared. platform::useLanguage() changes state
 * shared by the whole process, so it is called before a fixture is built and undone after each
 * test row.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "Alerts.h"
#include "Children.h"
#include "ChipSet.h"
#include "ClockFixture.h"
#include "FileDialogs.h"
#include "FinishingListDialog.h"
#include "KnockoutPanel.h"
#include "LevelDataContainer.h"
#include "Languages.h"
#include "PageTexts.h"
#include "Paths.h"
#include "PlayersPage.h"
#include "PreferencesController.h"
#include "PresetNamePanel.h"
#include "PropertyList.h"
#include "RemoteController.h"
#include "Seating.h"
#include "SeatingCommands.h"
#include "SettingsKeys.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "Speech.h"
#include "TournamentClock.h"
#include "TournamentSeats.h"
#include "Varnello.h"
#include "WindowOpeners.h"

namespace {
// VARNELLO_SOURCE_DIR has to be a string literal, since it is joined to the rest at compile time.
// The code "pt_BR" gives translations/varnello_pt_BR.ts.
QString tsPath(const QString& code)
{
    return QStringLiteral(VARNELLO_SOURCE_DIR "/translations/varnello_%1.ts").arg(code);
}

// The %1…%99 and %n of a text, sorted: a translation must use the same ones.
QStringList placeholders(const QString& text)
{
    // The digits are taken greedily, so "%12" is one marker and not "%1" followed by a 2. A
    // percent sign with neither a digit nor n after it is plain text.
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Order and repetition must not count, as a translation may turn a sentence round: "%2 of %1"
    // and "%1: %2, %1" both give {"%1", "%2"}.
    found.sort();
    found.removeDuplicates();
    return found;
}

// One <message> of a .ts file. The type is the attribute of its <translation>, such as
// "unfinished", and stays empty for a finished one.
struct TsEntry {
    QString context;
    QString source;
    QString type;
    QStringList forms; // one, or each plural form
    bool numerus = false;
};

// Reads the file as a stream, carrying the context from each <name> to the messages after it. A
// file that can't be opened gives an empty list, so the caller has to test for that itself.
// atEnd() is also true after a parse error, which ends the loop with the entries read so far.
QList<TsEntry> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    TsEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        // A plural entry ends with </translation> after its forms.
        if (xml.isEndElement() && xml.name() == QLatin1String("translation") && entry.numerus)
            entries << entry;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A whole new entry is assigned, in the order of the struct's members, so that no
            // forms of the message before are left in it.
            entry = TsEntry{context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // readElementText() consumes the element up to its end tag, so a singular entry is
            // complete here and its </translation> never reaches the top of the loop. On a plural
            // entry the call would fail at the child elements; its forms are collected below
            // instead.
            if (!entry.numerus) {
                entry.forms << xml.readElementText();
                entries << entry;
            }
        } else if (name == QLatin1String("numerusform")) {
            entry.forms << xml.readElementText();
        }
    }
    return entries;
}
// An unreadable file and an empty one both give an empty array; playAnEvening() treats either as
// not written.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where two files part: the first line that differs, in each.
QString firstDifference(const QByteArray& english, const QByteArray& translated)
{
    const QList<QByteArray> a = english.split('\n');
    const QList<QByteArray> b = translated.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray left = a.value(i);
        const QByteArray right = b.value(i);
        // Both lines go into a single arg() call: were they put in one after the other, a "%3"
        // inside the English line would be taken for the place of the translated one.
        if (left != right)
            return QStringLiteral("line %1: English %2, translated %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(left).trimmed(), QString::fromUtf8(right).trimmed());
    }
    return {};
}

// setValue() emits valueChanged but not editingFinished, which a user's Return or leaving the box
// would cause. Emitting it here also runs what is connected to the end of an edit.
void type(QSpinBox* box, int value)
{
    box->setValue(value);
    emit box->editingFinished();
}

// An evening with the app in one language, as a director goes through it: chips and a preset saved, the money and
// the preferences set, players named and counted, seats drawn, a phone paired, the tournament played to
// two knock-outs, the chart, the finishing list and the levels exported. Every file it wrote, by name.
void playAnEvening(const QString& code, QMap<QString, QByteArray>& files)
{
    // Checks that the language asked for is the one really taken. A failing check in this helper
    // returns only from the helper, so callers have to ask QTest::currentTestFailed() before they
    // go on.
    QCOMPARE(platform::useLanguage(code), code);
    ClockFixture f({{QStringLiteral("RemoteControl"), 1}});
    // Deleted with its contents on return, which is why the exports are read into the map before
    // the end.
    QTemporaryDir exports;
    platform::FileDialogScript::enable();

    // The larger blinds are numbers a screen may group by language, 1,500 in English and 1.500 in
    // German; such grouping would show up as a difference in the files.
    f.setLevels({{25, 50, 0, 0, 20}, {50, 100, 0, 1, 20}, {1500, 3000, 500, 0, 20}, {25000, 50000, 5000, 0, 20}});
    f.setup().getMyLevels().setChipSet(ChipSet({{25, "#2e7d32", "green", 400, 8, {}},
                                                 {500, "#6a1b9a", "violet", 200, 20, {}},
                                                 {1000, "#f9a825", "gelb", 100, 20, {}}}));
    f.setup().savePresetAs();
    PresetNamePanel& name = f.setup().presetPanel();
    QVERIFY(name.isVisible());
    // A number with an English comma, a dash and an umlaut, all inside the director's own text:
    // they must come through unchanged, whatever the language.
    name.PresetNameTitle()->setText(QStringLiteral("Friday 1,500 – Ü"));
    child<QPushButton>(name, "presetNameOkButton")->click();

    const QWidget* page = &f.setup().page();
    type(child<QSpinBox>(page, "buyIn"), 1500);
    type(child<QSpinBox>(page, "entryFee"), 150);
    child<QCheckBox>(page, "rebuysAllowed")->setChecked(true);
    type(child<QSpinBox>(page, "rebuyPrice"), 1500);
    type(child<QSpinBox>(page, "rebuyChips"), 10000);
    type(child<QSpinBox>(page, "rebuyLastLevel"), 2);

    PreferencesController& preferences = f.setup().preferences();
    preferences.editPrefs();
    QWidget* panel = preferences.prefsPanel();
    child<QLineEdit>(panel, "breakLength")->setText(QStringLiteral("25"));
    auto* currency = child<QComboBox>(panel, "currencySelector");
    // Picked by the item's data, as the visible text may change with the language. The last
    // warning is picked by its position below for the same reason.
    currency->setCurrentIndex(currency->findData(QStringLiteral("EUR")));
    child<QSpinBox>(panel, "payoutRounding")->setValue(5);
    auto* warning = child<QComboBox>(panel, "warningMenu");
    warning->setCurrentIndex(warning->count() - 1);
    child<QCheckBox>(panel, "roomViewNamesButton")->toggle();
    panel->close();

    PlayersPage& players = f.app().seatingCommands().playersPage();
    for (const char* player : {"Anna Berg", "José Álvarez", "Zoë 100%"}) {
        child<QLineEdit>(players, "entryName")->setText(QString::fromUtf8(player));
        QTest::keyClick(child<QLineEdit>(players, "entryName"), Qt::Key_Return);
    }
    // Two more entries without names.
    child<QSpinBox>(players, "entryCount")->setValue(5);
    // The count is the total, not the number to add: three named entries and a count of 5 make
    // five entries, which the next check confirms.
    child<QPushButton>(players, "setEntryCountButton")->click();
    Seating& seating = f.app().seats().seating();
    QCOMPARE(seating.entries().size(), 5);
    child<QPushButton>(players, "defaultTablesButton")->click();
    // The seats must fall the same way in each run, because the seating chart is compared byte by
    // byte.
    QVERIFY(seating.draw(7).ok);
    f.setPlayers(5, 10000);

    RemoteDevices& phones = f.app().remote().devices();
    QVERIFY(phones.pair(phones.startPairing()).paired);

    const QString levels = exports.filePath(QStringLiteral("levels.plist"));
    // The answer has to be waiting before the action that opens the dialog; the two CSV exports
    // further down keep the same order.
    platform::FileDialogScript::answer({levels});
    f.setup().exportPreset();
    f.begin();
    // Ninety seconds into a level of 20 minutes, the clock is still in level one, within the last
    // rebuy level of 2 set above.
    f.steps(90);
    f.action(QStringLiteral("actionAddRebuy"))->trigger();
    // An unnamed entry out first, then a named one.
    for (int entry : {5, 2}) {
        // Triggered anew for each entry, and the panel and its search field are looked up again
        // each time. Three entries were named, so 5 is one of the two without a name.
        f.action(QStringLiteral("actionKnockOut"))->trigger();
        KnockoutPanel& knockout = f.app().seatingCommands().knockoutPanel();
        child<QLineEdit>(knockout, "searchField")->setText(QString::number(entry));
        QTest::keyClick(child<QLineEdit>(knockout, "searchField"), Qt::Key_Return);
    }
    // Five entries less two knock-outs; the rebuy adds no player.
    QCOMPARE(f.engine().snapshot().playersRemaining, 3);
    // This call toggles. The clock has been running since begin(), so here it pauses, and no more
    // playing time passes while the files are gathered.
    f.engine().pauseResumeTournament();

    const QString chart = exports.filePath(QStringLiteral("chart.csv"));
    platform::FileDialogScript::answer({chart});
    child<QPushButton>(players, "exportChartCsvButton")->click();
    f.action(QStringLiteral("actionFinishingList"))->trigger();
    const QString finishing = exports.filePath(QStringLiteral("finishing.csv"));
    platform::FileDialogScript::answer({finishing});
    child<QPushButton>(f.app().seatingCommands().finishingList(), "exportCsvButton")->click();

    // Several steps above, such as the exports, have no check of their own. An alert from one of
    // them ends the evening here, with its text, before its files are read.
    for (const platform::AlertRecord& alert : platform::AlertScript::shown())
        QFAIL(qPrintable(QStringLiteral("alert: %1 %2").arg(alert.title, alert.message)));

    // The device's token is drawn at random for each pairing: the rest of its entry must be the same.
    static const QRegularExpression token(QStringLiteral(R"re(<key>TokenSHA256</key>\s*<data>[^<]*</data>)re"));
    files.insert(QStringLiteral("settings"),
                 QString::fromUtf8(bytesOf(platform::settingsFilePath())).replace(token, QStringLiteral("TOKEN")).toUtf8());
    files.insert(QStringLiteral("presets"), bytesOf(platform::presetsFilePath()));
    files.insert(QStringLiteral("tournament"), bytesOf(platform::tournamentStateFilePath()));
    files.insert(QStringLiteral("seating chart"), bytesOf(chart));
    files.insert(QStringLiteral("finishing list"), bytesOf(finishing));
    files.insert(QStringLiteral("exported levels"), bytesOf(levels));
    // Two empty results would compare as equal, so a file that was written in neither language
    // would pass the comparison unnoticed.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key() + QStringLiteral(" was not written")));
}
} // namespace

// Qt Test calls a slot ending in _data first, then the slot of the same name once for each row it
// added. One object serves the whole run, which lets m_english outlive a row.
class LanguagesTest final : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void everyTranslationIsComplete_data();
    void everyTranslationIsComplete();
    void aChosenLanguageIsUsedFromTheNextStart();
    void theRoomHearsItsLanguage_data();
    void theRoomHearsItsLanguage();
    void thePageTakesTheBrowsersLanguage_data();
    void thePageTakesTheBrowsersLanguage();
    void everyTextOfThePagesIsServed_data();
    void everyTextOfThePagesIsServed();
    void filesAreTheSameInEveryLanguage_data();
    void filesAreTheSameInEveryLanguage();

private:
    QMap<QString, QByteArray> m_english; // what the evening writes in English, once
};

// Runs after each row, failed or not. The locale is set last because useLanguage() changes the
// default locale too, as the German start below shows.
void LanguagesTest::cleanup()
{
    platform::useLanguage(QStringLiteral("en"));
    QLocale::setDefault(QLocale::c());
}

void LanguagesTest::everyTranslationIsComplete_data()
{
    QTest::addColumn<QString>("code");
    // Two in each row, one form for the singular and one for the plural. A language with three
    // forms, such as Polish, would need 3 here.
    QTest::addColumn<int>("forms"); // plural forms of the language
    QTest::newRow("English plurals") << "en" << 2;
    QTest::newRow("German") << "de" << 2;
    QTest::newRow("French") << "fr" << 2;
    QTest::newRow("Spanish") << "es" << 2;
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << 2;
    QTest::newRow("Dutch") << "nl" << 2;
}

void LanguagesTest::everyTranslationIsComplete()
{
    QFETCH(QString, code);
    QFETCH(int, forms);
    // Opened only to fail with the file's name: readTs() gives no entries for a missing file, and
    // no entries would mean no faults.
    QFile ts(tsPath(code));
    QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
    ts.close();
    // Faults are gathered and reported together at the end, so that one run names them all.
    QStringList faults;
    for (const TsEntry& entry : readTs(tsPath(code))) {
        const QString where = entry.context + QStringLiteral(": ") + entry.source.left(60);
        // Whatever the type says, the entry is not a finished translation in use. Its forms are
        // not looked at, which keeps it to one fault.
        if (!entry.type.isEmpty()) {
            faults << QStringLiteral("%1 (%2)").arg(where, entry.type);
            continue;
        }
        if (entry.numerus && entry.forms.size() != forms)
            faults << QStringLiteral("%1 (%2 plural forms)").arg(where).arg(entry.forms.size());
        for (const QString& form : entry.forms) {
            if (form.trimmed().isEmpty())
                faults << QStringLiteral("%1 (empty)").arg(where);
            // A plural form may leave the count out ("one player" may say "a player").
            QStringList wanted = placeholders(entry.source);
            QStringList got = placeholders(form);
            // "%n players at %1" gives {"%1", "%n"} and the form "a player at %1" gives {"%1"}.
            // Without %n on both sides they match, while a form that loses %1 is still a fault.
            if (entry.numerus) {
                wanted.removeAll(QStringLiteral("%n"));
                got.removeAll(QStringLiteral("%n"));
            }
            if (got != wanted)
                faults << QStringLiteral("%1 (uses %2 instead of %3)").arg(where, got.join(u' '), wanted.join(u' '));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// First the choice is made in a running app, which must only note it and save it. Then
// useLanguage() and a restart play the part of the next start.
void LanguagesTest::aChosenLanguageIsUsedFromTheNextStart()
{
    ClockFixture f;
    PreferencesController& preferences = f.setup().preferences();
    preferences.editPrefs();
    auto* menu = preferences.prefsPanel()->findChild<QComboBox*>("languageMenu");
    auto* note = preferences.prefsPanel()->findChild<QLabel*>("languageNote");
    QVERIFY(menu && note);
    QCOMPARE(menu->currentIndex(), 0); // the system's
    // isVisibleTo() tells whether the note would show with its panel, whether or not the panel
    // itself is on the screen.
    QVERIFY(!note->isVisibleTo(preferences.prefsPanel()));
    QStringList names;
    // Starts after the system's entry. Each language is listed under its own name, so these names
    // don't change with the app's language.
    for (int i = 1; i < menu->count(); ++i)
        names << menu->itemText(i);
    QCOMPARE(names, QStringList({"English", "Deutsch", "Français", "Español", "Português (Brasil)", "Nederlands"}));

    menu->setCurrentIndex(menu->findData(QStringLiteral("de")));
    QVERIFY(note->isVisibleTo(preferences.prefsPanel()));
    preferences.prefsPanel()->close();
    const auto file = platform::readDictionaryFile(QDir(f.preferencesPath()).filePath("Varnello.plist"));
    QVERIFY(file);
    QVERIFY(file.value->find(QStringLiteral("Language")));
    QCOMPARE(file.value->find(QStringLiteral("Language"))->toString(), QStringLiteral("de"));

    // The next start speaks German: its windows and its numbers.
    QCOMPARE(platform::useLanguage(QStringLiteral("de")), QStringLiteral("de"));
    QCOMPARE(QLocale().language(), QLocale::German);
    f.restart();
    f.setup().preferences().editPrefs();
    // Looked up afresh: the menu and the note found above belong to the panel from before the
    // restart.
    auto* close = f.setup().preferences().prefsPanel()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    QCOMPARE(close->text(), QStringLiteral("Schließen"));
    // The chosen language is now the one in use, so there is nothing left to announce.
    QVERIFY(!f.setup().preferences().prefsPanel()->findChild<QLabel*>("languageNote")->isVisibleTo(
        f.setup().preferences().prefsPanel()));
}

// The announcements of a tournament in the app's language, by a voice of it; numbers in words, as the test engine
// reads no digits, and agreeing with what they count.
void LanguagesTest::theRoomHearsItsLanguage_data()
{
    QTest::addColumn<QString>("code");
    // Three announcements in order: the start of level one, the warning, the start of level two.
    // Level one has an ante of 0 and so no sentence about it.
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("German") << "de"
                            << QStringList{"Stufe eins. Small Blind hundert, Big Blind zweihundert.",
                                           "Noch eine Minute in dieser Stufe.",
                                           "Stufe zwei. Small Blind zweihunderteins, Big Blind vierhundert. Ante einundzwanzig."};
    // French shows the agreement: "deux cents" has an s, "deux cent un" loses it because another
    // number follows.
    QTest::newRow("French") << "fr"
                            << QStringList{"Niveau un. Petite blinde cent, grosse blinde deux cents.",
                                           "Il reste une minute dans ce niveau.",
                                           "Niveau deux. Petite blinde deux cent un, grosse blinde quatre cents. Ante vingt et un."};
    // Exactly 100 is "cien" in Spanish, and 21 standing alone is "veintiuno".
    QTest::newRow("Spanish") << "es"
                             << QStringList{"Nivel uno. Ciega pequeña cien, ciega grande doscientos.",
                                            "Queda un minuto en este nivel.",
                                            "Nivel dos. Ciega pequeña doscientos uno, ciega grande cuatrocientos. Ante veintiuno."};
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR"
        << QStringList{"Nível um. Small blind cem, big blind duzentos.", "Falta um minuto neste nível.",
                       "Nível dois. Small blind duzentos e um, big blind quatrocentos. Ante vinte e um."};
    QTest::newRow("Dutch") << "nl"
                           << QStringList{"Niveau één. Small blind honderd, big blind tweehonderd.",
                                          "Nog één minuut in dit niveau.",
                                          "Niveau twee. Small blind tweehonderdeen, big blind vierhonderd. Ante eenentwintig."};
}

void LanguagesTest::theRoomHearsItsLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, heard);
    platform::useLanguage(code);
    ClockFixture f({{settings::SpeakAnnouncements, 1}, {settings::WarningMinutes, 1}});
    // The only voice on offer, set before the clock starts so that the first announcement can
    // already use it; the last check looks for its name.
    platform::SpeechRecorder::setVoices(QStringLiteral("test"), code, {QStringLiteral("Carla")});
    f.setLevels({{100, 200, 0, 0, 2}, {201, 400, 21, 0, 2}});
    f.begin();
    // Speech may arrive only after events are handled, so the check is repeated until it holds or
    // times out. Waiting here also keeps an announcement from being overtaken by the next.
    QTRY_COMPARE(platform::SpeechRecorder::heardTexts().size(), 1);
    // Levels last two minutes: 60 seconds in, one minute is left and the warning is due. Another
    // 60 bring level two.
    f.steps(60);
    QTRY_COMPARE(platform::SpeechRecorder::heardTexts().size(), 2);
    f.steps(60);
    QTRY_COMPARE(platform::SpeechRecorder::heardTexts(), heard);
    QCOMPARE(platform::SpeechRecorder::spoken().first().options.voice, QStringLiteral("Carla"));
}

void LanguagesTest::thePageTakesTheBrowsersLanguage_data()
{
    QTest::addColumn<QString>("appLanguage");
    // Written as in an Accept-Language header: a language without a q counts as 1, so
    // "it-IT,nl;q=0.7" asks for Italian first and gets Dutch only because there is no Italian.
    QTest::addColumn<QString>("asked"); // as the browser says it
    QTest::addColumn<QString>("served");
    QTest::addColumn<QString>("players");
    QTest::newRow("German browser") << "en" << "de-DE,de;q=0.9,en;q=0.8" << "de" << "SPIELER";
    QTest::newRow("Austrian German") << "en" << "de-AT" << "de" << "SPIELER";
    QTest::newRow("the better quality first") << "en" << "en;q=0.5,de;q=0.9" << "de" << "SPIELER";
    QTest::newRow("Portugal's Portuguese gets Brazil's") << "en" << "pt-PT" << "pt_BR" << "JOGADORES";
    QTest::newRow("a language with no translation, then Dutch") << "en" << "it-IT,nl;q=0.7" << "nl" << "SPELERS";
    QTest::newRow("none the app has: the app's") << "de" << "ja-JP,zh;q=0.5" << "de" << "SPIELER";
    QTest::newRow("nothing asked: the app's") << "de" << "" << "de" << "SPIELER";
    QTest::newRow("English asked of a German app") << "de" << "en-US" << "en" << "PLAYERS";
    QTest::newRow("nonsense") << "en" << ";;,q=,*;q=1" << "en" << "PLAYERS";
}

void LanguagesTest::thePageTakesTheBrowsersLanguage()
{
    QFETCH(QString, appLanguage);
    QFETCH(QString, asked);
    QFETCH(QString, served);
    QFETCH(QString, players);
    platform::useLanguage(appLanguage);
    // languagesOf() takes the request apart and languageFor() chooses from it, falling back on the
    // language set just above.
    const QString code = pagetexts::languageFor(pagetexts::languagesOf(asked));
    QCOMPARE(code, served);
    const QJsonObject json = pagetexts::json(code);
    // Web language tags use a hyphen: "pt_BR" is served as "pt-BR". The replacement works on a
    // copy, since replace() changes the string it is called on.
    QCOMPARE(json.value("lang").toString(), QString(served).replace(u'_', u'-'));
    if (served == QLatin1String("de") || served == QLatin1String("en"))
        QCOMPARE(json.value("texts").toObject().value("PLAYERS").toString(), players);
}

void LanguagesTest::everyTextOfThePagesIsServed_data()
{
    QTest::addColumn<QString>("file");
    for (const char* file : {"index.html", "remote.html", "seat.html", "live.js", "remote.js", "seat.js"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// A text a page asks for that the app does not serve stays English in every language.
void LanguagesTest::everyTextOfThePagesIsServed()
{
    QFETCH(QString, file);
    QFile page(QStringLiteral(VARNELLO_SOURCE_DIR "/web/page/") + file);
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    const QString text = QString::fromUtf8(page.readAll());
    QStringList asked;
    if (file.endsWith(QLatin1String(".html"))) {
        // Matches data-t, data-t-label and data-t-placeholder. The value is taken as it stands in
        // the source, with no entities decoded.
        static const QRegularExpression marked(QStringLiteral(R"re(data-t(?:-label|-placeholder)?="([^"]*)")re"));
        for (auto it = marked.globalMatch(text); it.hasNext();)
            asked << it.next().captured(1);
    } else {
        // t("…") and format("…", …), the literal perhaps written in pieces joined by +.
        static const QRegularExpression call(
            QStringLiteral(R"re(\b(?:t|format)\(\s*("(?:[^"\\]|\\.)*"(?:\s*\+\s*"(?:[^"\\]|\\.)*")*))re"));
        // For t("Add " + "chips") the pattern above captures both literals with the plus sign;
        // this one takes them out singly, and joined they give "Add chips". The \b above keeps the
        // end of a longer name, such as alert(, from counting as t(.
        static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
        // The four-digit form has to come first, or the single character would match the u alone
        // and leave the digits as text.
        static const QRegularExpression escape(QStringLiteral(R"re(\\(u[0-9a-fA-F]{4}|.))re"));
        for (auto it = call.globalMatch(text); it.hasNext();) {
            QString literal;
            for (auto p = piece.globalMatch(it.next().captured(1)); p.hasNext();)
                literal += p.next().captured(1);
            QString unescaped;
            qsizetype from = 0;
            for (auto e = escape.globalMatch(literal); e.hasNext();) {
                const QRegularExpressionMatch m = e.next();
                unescaped += literal.mid(from, m.capturedStart() - from);
                const QString code = m.captured(1);
                unescaped += code.size() == 5 ? QString(QChar(char16_t(code.mid(1).toUInt(nullptr, 16)))) : code;
                from = m.capturedEnd();
            }
            // Adds what follows the last escape; without any, from is still 0 and this is the
            // whole literal.
            asked << unescaped + literal.mid(from);
        }
    }
    // With nothing found, nothing could be missing: this fails when the patterns no longer fit the
    // way the pages are written.
    QVERIFY2(!asked.isEmpty(), "no text of the page was found");
    // The texts are keyed by their English wording, "PLAYERS" leading to "SPIELER" in the German
    // set, so the keys of the English set are enough to look in.
    const QJsonObject served = pagetexts::json(QStringLiteral("en")).value("texts").toObject();
    QStringList missing;
    for (const QString& wanted : std::as_const(asked))
        if (!served.contains(wanted))
            missing << wanted;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void LanguagesTest::filesAreTheSameInEveryLanguage_data()
{
    // English has no row, being what the others are compared with.
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Spanish") << "es";
    QTest::newRow("Brazilian Portuguese") << "pt_BR";
    QTest::newRow("Dutch") << "nl";
}

// What the app keeps and exports holds keys, figures and the director's own words, never the language
// or the number format of the screen: a file written in Lisbon reads the same in Amsterdam.
void LanguagesTest::filesAreTheSameInEveryLanguage()
{
    QFETCH(QString, code);
    // Played by whichever row runs first, so a single row can also be run alone.
    if (m_english.isEmpty()) {
        playAnEvening(QStringLiteral("en"), m_english);
        if (QTest::currentTestFailed())
            return;
    }
    QMap<QString, QByteArray> translated;
    playAnEvening(code, translated);
    if (QTest::currentTestFailed())
        return;
    // Equal names first: the loop below goes through the English files only and would not notice
    // an extra one.
    QCOMPARE(translated.keys(), m_english.keys());
    QStringList faults;
    for (auto it = m_english.cbegin(); it != m_english.cend(); ++it)
        if (translated.value(it.key()) != it.value())
            faults << it.key() + QStringLiteral(", ") + firstDifference(it.value(), translated.value(it.key()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(LanguagesTest)
#include "tst_Languages.moc"
