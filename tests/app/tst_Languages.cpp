#include <QtTest>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "ClockFixture.h"
#include "Languages.h"
#include "PageTexts.h"
#include "PreferencesController.h"
#include "PropertyList.h"
#include "SetupController.h"
#include "Varnello.h"
#include "WindowOpeners.h"

namespace {
QString tsPath(const QString& code)
{
    return QStringLiteral(VARNELLO_SOURCE_DIR "/translations/varnello_%1.ts").arg(code);
}

// The %1…%99 and %n of a text, sorted: a translation must use the same ones.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

struct TsEntry {
    QString context;
    QString source;
    QString type;
    QStringList forms; // one, or each plural form
    bool numerus = false;
};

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
            entry = TsEntry{context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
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
} // namespace

class LanguagesTest final : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void everyTranslationIsComplete_data();
    void everyTranslationIsComplete();
    void aChosenLanguageIsUsedFromTheNextStart();
    void thePageTakesTheBrowsersLanguage_data();
    void thePageTakesTheBrowsersLanguage();
};

void LanguagesTest::cleanup()
{
    platform::useLanguage(QStringLiteral("en"));
    QLocale::setDefault(QLocale::c());
}

void LanguagesTest::everyTranslationIsComplete_data()
{
    QTest::addColumn<QString>("code");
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
    QFile ts(tsPath(code));
    QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
    ts.close();
    QStringList faults;
    for (const TsEntry& entry : readTs(tsPath(code))) {
        const QString where = entry.context + QStringLiteral(": ") + entry.source.left(60);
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

void LanguagesTest::aChosenLanguageIsUsedFromTheNextStart()
{
    ClockFixture f;
    PreferencesController& preferences = f.setup().preferences();
    preferences.editPrefs();
    auto* menu = preferences.prefsPanel()->findChild<QComboBox*>("languageMenu");
    auto* note = preferences.prefsPanel()->findChild<QLabel*>("languageNote");
    QVERIFY(menu && note);
    QCOMPARE(menu->currentIndex(), 0); // the system's
    QVERIFY(!note->isVisibleTo(preferences.prefsPanel()));
    QStringList names;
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
    auto* close = f.setup().preferences().prefsPanel()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    QCOMPARE(close->text(), QStringLiteral("Schließen"));
    QVERIFY(!f.setup().preferences().prefsPanel()->findChild<QLabel*>("languageNote")->isVisibleTo(
        f.setup().preferences().prefsPanel()));
}

void LanguagesTest::thePageTakesTheBrowsersLanguage_data()
{
    QTest::addColumn<QString>("appLanguage");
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
    const QString code = pagetexts::languageFor(pagetexts::languagesOf(asked));
    QCOMPARE(code, served);
    const QJsonObject json = pagetexts::json(code);
    QCOMPARE(json.value("lang").toString(), QString(served).replace(u'_', u'-'));
    if (served == QLatin1String("de") || served == QLatin1String("en"))
        QCOMPARE(json.value("texts").toObject().value("PLAYERS").toString(), players);
}

QTEST_MAIN(LanguagesTest)
#include "tst_Languages.moc"
