/*
 * Puts damaged, oddly encoded or special files where the application looks for its presets and
 * settings, then constructs the whole application on them and inspects its widgets, its alerts and
 * the file afterwards. The helpers at the top build the file contents from property lists written
 * by the application's own code, so each row differs from a good file in one known way. Alerts are
 * answered from a script: answers are queued before the step that raises the alert, and the record
 * of shown alerts is read after it. A last test types wrong numbers into the setup page and
 * triggers the begin action.
 */
#include <QComboBox>
#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

#include <memory>

#include "Alerts.h"
#include "Children.h"
#include "ClockPage.h"
#include "FileBytes.h"
#include "HostileFiles.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "Paths.h"
#include "PreferencesController.h"
#include "PresetsFile.h"
#include "ScriptedSeams.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"

using platform::AlertScript;
using platform::PlistDict;
using platform::PlistValue;

namespace {
// Writes the dictionary to a temporary file and reads the bytes back, so that the variants below
// start from what the application's writer produces. The directory is removed on return.
QByteArray xmlOf(const PlistDict& dict)
{
    QTemporaryDir dir;
    platform::writePropertyList(dir.filePath(QStringLiteral("x.plist")), PlistValue(dict));
    return readAll(dir.filePath(QStringLiteral("x.plist")));
}

// One built-in structure under a new name: the name is what tells the file's preset from the
// built-in one in the selector.
PlistDict presetsNamed(const QString& name)
{
    QList<LevelDataContainer> list{LevelDataContainer::builtinT1000()};
    list.first().setName(name);
    return presets::dictionaryFromPresets(list);
}

// The break length of 7 differs from the 5 that startsWithFile expects when the file is not read,
// so seeing 7 proves that the file was used.
PlistDict settingsWithBreakSound(const QString& sound)
{
    PlistDict dict;
    dict.insert(QStringLiteral("BreakLength"), QStringLiteral("7"));
    dict.insert(QStringLiteral("BreakSound"), sound);
    return dict;
}

// The file in binary form, with the "#" in the given text turned into a NUL byte.
QByteArray binaryWithNul(const QByteArray& xml, const QString& text)
{
    // XML cannot hold a NUL, hence the detour through the binary form. The replacement has the
    // same length, "Club # Night" staying 12 bytes, so the offsets stored in the binary file
    // remain right. The text must be plain ASCII, which that format stores one byte per character.
    QByteArray withNul = text.toUtf8();
    withNul.replace('#', '\0');
    return toBinary(xml).replace(text.toUtf8(), withNul);
}

QByteArray utf16(const QByteArray& xml)
{
    // The declaration inside the XML has to name the new encoding, or it would contradict the
    // bytes.
    const QString text = QString::fromUtf8(xml).replace(QStringLiteral("UTF-8"), QStringLiteral("UTF-16"));
    // The byte-order mark FF FE announces little-endian, the order that utf16() has in memory on a
    // little-endian machine. size() counts 16-bit units, so the byte length is twice that.
    QByteArray bytes("\xFF\xFE", 2);
    return bytes + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QByteArray withDuplicate(const QByteArray& xml, const QByteArray& key)
{
    // The same key again after the first, the later value standing.
    QByteArray bytes = xml;
    // Adding 6, the length of "<dict>", lands just inside the outermost dictionary. The discarded
    // entry therefore comes before the real one, and a reader that keeps the first value would
    // show it.
    const qsizetype dict = bytes.indexOf("<dict>") + 6;
    return bytes.insert(dict, "\n\t<key>" + key + "</key>\n\t<string>discarded</string>");
}
} // namespace

// A new user starts the app with a damaged or hostile presets or settings file: it opens every time,
// says what is wrong, and the file is still there as it was.
class TestHostileStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithFile_data();
    void startsWithFile();
    void specialFilesAreNeverReplaced_data();
    void specialFilesAreNeverReplaced();
    void beginSaysWhatIsWrong_data();
    void beginSaysWhatIsWrong();

private:
    // Made anew by init() and dropped by cleanup(), which QtTest calls around each data row, not
    // just once per test function.
    std::unique_ptr<ScriptedSeams> m_dir;
};

void TestHostileStart::initTestCase()
{
    // Number formats must not depend on the language of the machine: the rows type "1,200" and
    // compare numbers as text.
    QLocale::setDefault(QLocale::c());
}

void TestHostileStart::init()
{
    m_dir = std::make_unique<ScriptedSeams>();
    QVERIFY(m_dir->isValid());
}

void TestHostileStart::cleanup()
{
    // An answer still queued means that an expected alert never came, which the test body may not
    // have noticed.
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    m_dir.reset();
}

// Ten kinds of file are each tried in both roles, giving 20 rows. An empty reason marks a file
// that must be read in spite of its form; otherwise the reason must appear in the alert.
void TestHostileStart::startsWithFile_data()
{
    QTest::addColumn<bool>("asPresets");
    QTest::addColumn<QString>("special"); // "fifo", "zero" (a link to /dev/zero) or empty: the bytes
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // in the alert; empty: the file is read and used
    QTest::addColumn<QString>("shown");  // read: the first preset, or the break sound shown in the preferences

    const QString tooDeep = QStringLiteral("more than 512 levels deep");
    const QString notRegular = QStringLiteral("not a regular file");
    const QByteArray presetsXml = xmlOf(presetsNamed(QStringLiteral("Club # Night")));
    const QByteArray settingsXml = xmlOf(settingsWithBreakSound(QStringLiteral("/sounds/Gong # 2.wav")));
    // Every array is closed here, so depth is the only thing wrong: 50,000 levels against a limit
    // of 512.
    const QByteArray deep =
        hostile::xmlPlist(QByteArray("<array>").repeated(50000) + QByteArray("</array>").repeated(50000));
    // About 7 MB of opening tags. The expected reason is still the depth, so the limit has to stop
    // the reader before it comes to the missing end tags.
    const QByteArray unclosed = "<plist>" + QByteArray("<array>").repeated(1000000);
    // A binary property list ends in a 32-byte trailer. Cutting 9 bytes damages that while the
    // header still marks the file as binary.
    const QByteArray truncated = toBinary(presetsXml).chopped(9);

    for (const bool asPresets : {true, false}) {
        const char* role = asPresets ? "presets" : "settings";
        const QByteArray& xml = asPresets ? presetsXml : settingsXml;
        // For settings this is the sound's file name without folder and extension, as the
        // preferences show it, while the file holds the full path.
        const QString readName = asPresets ? QStringLiteral("Club # Night") : QStringLiteral("Gong # 2");
        // The NUL is expected to come out as the replacement character U+FFFD, with the rest of
        // the text kept.
        QTest::addRow("%s: %s", role, "NUL in binary strings")
            << asPresets << QString()
            << binaryWithNul(xml, asPresets ? readName : QStringLiteral("/sounds/Gong # 2.wav")) << QString()
            << QString(readName).replace(u'#', QChar::ReplacementCharacter);
        QTest::addRow("%s: %s", role, "50,000 nested arrays") << asPresets << QString() << deep << tooDeep << QString();
        QTest::addRow("%s: %s", role, "a million unclosed arrays")
            << asPresets << QString() << unclosed << tooDeep << QString();
        // The bytes column is unused for a special file. A bare literal can fill the QString
        // columns because QtTest turns it into a QString.
        QTest::addRow("%s: %s", role, "named pipe") << asPresets << "fifo" << QByteArray() << notRegular << QString();
        QTest::addRow("%s: %s", role, "link to /dev/zero")
            << asPresets << "zero" << QByteArray() << notRegular << QString();
        // The bytes are as empty as in the two rows above, but with no special kind given a
        // regular file of length 0 is written.
        QTest::addRow("%s: %s", role, "0 bytes")
            << asPresets << QString() << QByteArray() << "The file is empty." << QString();
        QTest::addRow("%s: %s", role, "truncated binary")
            << asPresets << QString() << truncated << "damaged binary property list" << QString();
        QTest::addRow("%s: %s", role, "UTF-16") << asPresets << QString() << utf16(xml) << QString() << readName;
        QTest::addRow("%s: %s", role, "UTF-8 with byte-order mark")
            << asPresets << QString() << QByteArray("\xEF\xBB\xBF") + xml << QString() << readName;
        // The repeated key is the preset's name in one role and BreakSound in the other; the shown
        // text must come from the second occurrence.
        QTest::addRow("%s: %s", role, "duplicate keys")
            << asPresets << QString() << withDuplicate(xml, asPresets ? "Club # Night" : "BreakSound") << QString()
            << readName;
    }
}

void TestHostileStart::startsWithFile()
{
    QFETCH(bool, asPresets);
    QFETCH(QString, special);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(QString, shown);

    const QString file = asPresets ? platform::presetsFilePath() : platform::settingsFilePath();
    // The file has to be in place before the application is constructed. Reading a pipe that has
    // no writer would block, and reading /dev/zero would never end, so a missing check shows as a
    // hang.
    if (special == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (special == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    else
        QVERIFY(writeBytes(file, bytes));

    // "No": keep the file (the presets question); the settings alert has one button.
    if (!reason.isEmpty())
        AlertScript::answer({asPresets ? 0 : 1});
    // The answer above must already be queued, since the alert comes up while the application
    // starts.
    Varnello app;
    app.mainWindow().show();
    QVERIFY(app.mainWindow().isVisible());

    const QList<platform::AlertRecord> alerts = AlertScript::shown();
    if (reason.isEmpty()) {
        // Presets whose texts lost characters on reading say so, once.
        if (asPresets && shown.contains(QChar::ReplacementCharacter)) {
            // The file was usable, so this is a notice about the lost NUL and not a refusal; no
            // answer is queued for it.
            QCOMPARE(alerts.size(), 1);
            QCOMPARE(alerts[0].title, QStringLiteral("Presets read with changes"));
            QVERIFY2(alerts[0].message.contains(QStringLiteral("control characters")), qPrintable(alerts[0].message));
            QVERIFY(alerts[0].message.contains(file));
        } else {
            QCOMPARE(alerts.size(), 0);
        }
        if (asPresets) {
            QCOMPARE(child<QComboBox>(app.setupPage(), "PresetLevelSelector")->itemText(0), shown);
            QCOMPARE(app.setupController().getMyLevels().numberOfLevels(), 18);
        } else {
            const QWidget* prefs = app.setupController().preferences().prefsPanel();
            QCOMPARE(child<QLineEdit>(prefs, "breakSoundText")->text(), shown);
            QCOMPARE(child<QLineEdit>(prefs, "breakLength")->text(), QStringLiteral("7"));
        }
    } else {
        // Exactly one alert: a file that cannot be read must not be complained about twice during
        // the start.
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts[0].title,
                 asPresets ? QStringLiteral("Invalid filename or access error") : QStringLiteral("Settings not read"));
        QVERIFY2(alerts[0].message.contains(file), qPrintable(alerts[0].message));
        QVERIFY2(alerts[0].message.contains(reason), qPrintable(alerts[0].message));
        // The app is usable: defaults for the settings, the built-ins or an empty structure for presets.
        QCOMPARE(child<QLineEdit>(app.setupController().preferences().prefsPanel(), "breakLength")->text(),
                 QStringLiteral("5"));
    }

    // The application is still running at this point, so this covers what the start did to the
    // file, not what closing does.
    const QFileInfo after(file);
    QVERIFY(after.exists());
    if (special == QLatin1String("fifo")) {
        // A pipe is compared by type only, as reading its contents would block the test.
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    } else if (special == QLatin1String("zero")) {
        QCOMPARE(after.symLinkTarget(), QStringLiteral("/dev/zero"));
    } else {
        QCOMPARE(readAll(file), bytes);
    }
}

// Presets are put at risk by the answer "Yes", settings by closing the preferences panel, so the
// two roles take different paths to the same refusal.
void TestHostileStart::specialFilesAreNeverReplaced_data()
{
    QTest::addColumn<bool>("asPresets");
    QTest::addColumn<QString>("special");
    QTest::newRow("presets: named pipe, Yes") << true << "fifo";
    QTest::newRow("presets: link to /dev/zero, Yes") << true << "zero";
    QTest::newRow("settings: named pipe, preferences closed") << false << "fifo";
    QTest::newRow("settings: link to /dev/zero, preferences closed") << false << "zero";
}

// Answering "Yes" (or closing the preferences) would replace the file: a pipe or a device is neither
// copied (which would block or never end) nor replaced (through the link, the device itself).
void TestHostileStart::specialFilesAreNeverReplaced()
{
    QFETCH(bool, asPresets);
    QFETCH(QString, special);
    const QString file = asPresets ? platform::presetsFilePath() : platform::settingsFilePath();
    if (special == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));

    // Three answers are a supply, not a count: at least two alerts are required below, and clear()
    // drops what is left so that cleanup() finds none pending.
    AlertScript::answer({1, 1, 1});
    {
        // The inner block destroys the application before the file is examined, so anything done
        // on shutdown is covered as well.
        Varnello app;
        app.mainWindow().show();
        if (!asPresets) {
            // Closing the panel is what sets off the saving of the settings, so it has to be
            // opened first.
            app.setupController().preferences().editPrefs();
            app.setupController().preferences().prefsPanel()->close();
        }
        QVERIFY(app.mainWindow().isVisible());
    }
    const QList<platform::AlertRecord> alerts = AlertScript::shown();
    QVERIFY(alerts.size() >= 2);
    const QString notSaved = asPresets ? QStringLiteral("Presets not saved") : QStringLiteral("Settings not saved");
    // Title and reason must be found in the same alert; its position among the others does not
    // matter.
    bool told = false;
    for (const platform::AlertRecord& alert : alerts)
        told = told || (alert.title == notSaved && alert.message.contains(QStringLiteral("not a regular file")));
    QVERIFY2(told, qPrintable(alerts.last().title + QStringLiteral(": ") + alerts.last().message));
    AlertScript::clear();

    struct stat info {};
    // lstat() looks at the link itself. With stat() a link would be reported as its target, and
    // the S_ISLNK check below could not succeed.
    QCOMPARE(::lstat(QFile::encodeName(file).constData(), &info), 0);
    if (special == QLatin1String("fifo")) {
        QVERIFY(S_ISFIFO(info.st_mode));
    } else {
        QVERIFY(S_ISLNK(info.st_mode));
        QCOMPARE(QFileInfo(file).symLinkTarget(), QStringLiteral("/dev/zero"));
        // The far end of the link is checked too: /dev/zero must still be a character device and
        // not a file written in its place.
        QCOMPARE(::stat("/dev/zero", &info), 0);
        QVERIFY(S_ISCHR(info.st_mode));
    }
}

// Most problems are given only up to the quoted input, which must appear as typed. An empty
// problem means that the tournament begins, and only then is playersShown used.
void TestHostileStart::beginSaysWhatIsWrong_data()
{
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("problem"); // empty: the tournament begins
    QTest::addColumn<QString>("playersShown");

    QTest::newRow("players as text") << "abc"
                                     << "1000"
                                     << "The number of players \"abc\"" << QString();
    QTest::newRow("players in exponent form") << "1e3"
                                              << "1000"
                                              << "The number of players \"1e3\"" << QString();
    QTest::newRow("negative players") << "-3"
                                      << "1000"
                                      << "The number of players \"-3\"" << QString();
    QTest::newRow("no players") << "0"
                                << "1000"
                                << "The number of players \"0\"" << QString();
    QTest::newRow("stack with a fraction") << "10"
                                           << "1500.5"
                                           << "The starting stack \"1500.5\"" << QString();
    // Both fields are reported in one message, the two sentences separated by two spaces, so the
    // user need not begin twice to learn of the second.
    QTest::newRow("both empty") << ""
                                << ""
                                << "The number of players \"\" is not a whole number from 1 to 1000000.  "
                                   "The starting stack \"\" is not"
                                << QString();
    // Separators are accepted on input but not shown again: "1,200" becomes 1200.
    QTest::newRow("group separators") << "1,200"
                                      << "10,000" << QString() << "1200/1200";
    // Both values are the highest tried that must work. Their product, 2,147,483,647,000,000
    // chips, is far beyond 32 bits.
    QTest::newRow("most players") << "1,000,000"
                                  << "2147483647" << QString() << "1000000/1000000";
    // No tournament has that many: Begin says so at once instead of working out a field of billions.
    QTest::newRow("more players than any tournament has")
        << "2147483647"
        << "1000"
        << "The number of players \"2147483647\" is not a whole number from 1 to 1000000." << QString();
    // Cut to 32 bits this would become 1215752191, so the message has to quote the typed text and
    // not a converted number.
    QTest::newRow("players beyond 32 bits") << "99999999999"
                                            << "1000"
                                            << "The number of players \"99999999999\"" << QString();
}

void TestHostileStart::beginSaysWhatIsWrong()
{
    QFETCH(QString, players);
    QFETCH(QString, stack);
    QFETCH(QString, problem);
    QFETCH(QString, playersShown);

    Varnello app;
    app.mainWindow().show();
    const QWidget* setup = &app.setupPage();
    child<QLineEdit>(setup, "numberOfPlayers")->setText(players);
    child<QLineEdit>(setup, "initialStack")->setText(stack);
    // Queued only where a refusal is expected; in the other rows no alert may come up at all.
    if (!problem.isEmpty())
        AlertScript::answer({1});
    app.mainWindow().findChild<QAction*>("beginTournamentMenuItem")->trigger();

    if (problem.isEmpty()) {
        QCOMPARE(AlertScript::shown().size(), 0);
        QVERIFY(app.tournamentClock().tourneyInSession());
        QCOMPARE(app.clockPage().findChild<QLabel*>(QStringLiteral("tabPlayersRemaining"))->text(), playersShown);
        // section() takes the part before the slash, so "1200/1200" gives "1200": the input field
        // itself is rewritten without separators.
        QCOMPARE(child<QLineEdit>(setup, "numberOfPlayers")->text(), playersShown.section(u'/', 0, 0));
        app.tourneyController().beginTournament(EndMode::Immediately);
        return;
    }
    QVERIFY(!app.tournamentClock().tourneyInSession());
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown().first().title, QStringLiteral("Cannot Begin Tournament"));
    QVERIFY2(AlertScript::shown().first().message.contains(problem), qPrintable(AlertScript::shown().first().message));
    // After a refusal the field keeps what was typed, ready to be corrected.
    QCOMPARE(child<QLineEdit>(setup, "numberOfPlayers")->text(), players);
}

// Real widgets are created here, so this main sets up a full QApplication and needs a working
// platform plugin.
QTEST_MAIN(TestHostileStart)
#include "tst_HostileStart.moc"
