/*
 * Exercises PresetStore, and through SetupController the setup page, by loading, saving, exporting
 * and importing property lists of blind levels in a temporary directory. A test builds presets
 * with the helpers below, queues replies with FileDialogScript and AlertScript, calls the store,
 * and then checks the held list, the recorded alerts and the bytes on disk. The replies have to be
 * queued before the store call that will ask. Each run gets a new ScriptedSeams object in init(),
 * and cleanup() fails the test if a queued alert answer was not used. Many checks compare whole
 * files or directory listings, so a stray or changed file fails them too.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "Alerts.h"
#include "Children.h"
#include "FailingWrites.h"
#include "FileBytes.h"
#include "FileDialogs.h"
#include "LogCapture.h"
#include "Paths.h"
#include "PresetStore.h"
#include "PresetsFile.h"
#include "ScriptedSeams.h"
#include "SettingsStore.h"
#include "SetupController.h"
#include "SetupPage.h"

using platform::AlertScript;
using platform::FileDialogScript;
using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

// Lets the kind travel through addColumn and QFETCH in failedWriteIsReported. The macro
// specialises a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(FailingWrites::Kind)

namespace {
// A preset name full of format markers, markup, quotes and a non-ASCII letter. Code that ran
// finished text through a second formatting pass, or wrote it unescaped into XML, would change it
// and fail the comparisons.
const QString Awkward = QStringLiteral("50% %1 %@ %d & <b> \"q\" é");
const QString Title = QStringLiteral("Invalid filename or access error");
// In the messages, %1 is filled with the path of the file that was loaded; see loadFile().
const QString MessageA = QStringLiteral("The presets data file %1 was invalid or there was a file access error.  "
                                        "Overwrite file with default settings?");
const QString InvalidTitle = QStringLiteral("Invalid presets file");
const QString EmptyTitle = QStringLiteral("No presets in the presets file");
const QString EmptyMessage = QStringLiteral("The presets data file %1 holds no presets.  "
                                            "Overwrite file with default settings?");
const QString MessageB = QStringLiteral("The presets data file %1 does not contain a valid set of presets.  "
                                        "Overwrite file with default settings?");

// Row i has a small blind of first * (i + 1) and a big blind of twice that. levels("Alpha", 10)
// gives 10/20, 20/40 and 30/60. The other columns also vary by row, so swapped or shifted rows
// show up in a comparison.
LevelDataContainer levels(const QString& name, int first, int count = 3)
{
    LevelDataContainer result(name);
    for (int i = 0; i < count; ++i)
        result.addRowWithSmallBlind(first * (i + 1), 2 * first * (i + 1), i, qint8(i % 2), 10 + i);
    return result;
}

// Takes temporaries, which the store's own function, working on the list it holds, does not.
PlistDict dictionaryOf(QList<LevelDataContainer> list)
{
    return presets::dictionaryFromPresets(list);
}

// Builds the smallest preset the loader accepts: exactly these five keys, with arrays of equal
// length. The rows in loadFile_data() each break one of these rules by editing the result.
PlistDict validPreset(int length = 4)
{
    PlistDict preset;
    for (const QString& key : {QStringLiteral("Small Blinds"), QStringLiteral("Big Blinds"), QStringLiteral("Antes"),
                               QStringLiteral("Breaks"), QStringLiteral("Times")})
        preset.insert(key, PlistArray(length, PlistValue(5)));
    return preset;
}

// Keeps the order of the list, so comparisons made with it check order as well as content.
QStringList namesOf(const QList<LevelDataContainer>& list)
{
    QStringList names;
    for (const LevelDataContainer& preset : list)
        names.append(preset.getName());
    return names;
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}
} // namespace

// Qt Test calls the private slots by name through the meta-object. A slot ending in _data supplies
// the rows for the slot it is named after, and init() and cleanup() run around every row. Q_OBJECT
// in a .cpp file is the reason for including the .moc at the end.
class TestPresetStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadFile_data();
    void loadFile();
    void loadingAppendsAfterHeldPresets();
    void writtenFileReadsBack();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void exportUsesNameAsTyped();
    void exportCancelledWritesNothing();
    void failedExportIsReported();
    void importKeepsSelectionAndFile();
    void importOfUnusableFileAddsNothing_data();
    void importOfUnusableFileAddsNothing();
    void importCancelledDoesNothing();
    void uniqueName_data();
    void uniqueName();
    void importSaysWhichWereRenamed_data();
    void importSaysWhichWereRenamed();
    void manyRenamesAreListedInTheDetails();
    void largeListIsWrittenInTheBackground();
    void failedBackgroundWriteIsReportedAndHoldsTheQuit();
    void largeFileIsReadAhead_data();
    void largeFileIsReadAhead();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Replaced in init() and released in cleanup(), so no test sees files left by another.
    std::unique_ptr<ScriptedSeams> m_dir;
};

void TestPresetStore::initTestCase()
{
    // Numbers and texts then come out the same whatever the locale of the machine running the
    // tests.
    QLocale::setDefault(QLocale::c());
}

void TestPresetStore::init()
{
    // The string carries format markers like those in Awkward. If the check below fails, Qt Test
    // does not run the test function for this row.
    m_dir = std::make_unique<ScriptedSeams>(QStringLiteral("presets 50% %1 %@ &"));
    QVERIFY(m_dir->isValid());
}

void TestPresetStore::cleanup()
{
    // An answer still waiting means an expected alert never came. Because of this check, queuing
    // an answer also asserts that the question is asked, and a test must not queue one it does not
    // need.
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    m_dir.reset();
}

void TestPresetStore::loadFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<bool>("isPresetsFile");
    QTest::addColumn<int>("answer"); // -2: no alert expected
    // The LoadOutcome as a number. The rows that load have 0, a missing file and the answer Yes
    // give 1, and the answer No gives 2.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message"); // %1 stands for the path
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QString>("title");

    // Gets the bytes by way of the program's own writer, so the rows hold the format it really
    // produces. The temporary directory is gone when the lambda returns and does not count in the
    // directory check of loadFile().
    auto xml = [](const PlistDict& dict) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("x.plist"));
        platform::writePropertyList(file, PlistValue(dict));
        return readAll(file);
    };
    // Puts a sound preset ahead of the one under test. The failing rows still expect an empty
    // list, which shows that one bad preset keeps the whole file from being loaded, including
    // those before it.
    auto withPreset = [](const QString& name, const PlistDict& preset) {
        PlistDict dict;
        dict.insert(QStringLiteral("First"), validPreset());
        dict.insert(name, preset);
        return dict;
    };
    const QByteArray garbage("this is not a property list\n");

    // A missing file is not treated as an error towards the user: no alert and no log line, only
    // the result 1.
    QTest::newRow("missing") << QByteArray() << true << -2 << 1 << QString() << QString() << QStringList() << QString();
    QTest::newRow("presets file not a plist, Yes")
        << garbage << true << 1 << 1 << MessageA << QString() << QStringList() << Title;
    QTest::newRow("presets file not a plist, No")
        << garbage << true << 0 << 2 << MessageA << QString() << QStringList() << Title;
    // The same bytes as in the two rows above, but in a file other than the store's own, which
    // changes the message from MessageA to MessageB.
    QTest::newRow("other file not a plist") << garbage << false << 0 << 2 << MessageB << QString() << QStringList() << Title;
    // Relies on the writer putting an empty dictionary as <dict/>. If it were written differently,
    // nothing would be replaced and the row would fail with the message for an empty dictionary.
    QTest::newRow("top level array") << xml(PlistDict{}).replace("<dict/>", "<array/>") << true << 1 << 1 << MessageA
                                     << QString() << QStringList() << Title;
    QTest::newRow("empty dictionary") << xml(PlistDict{}) << true << 0 << 2 << EmptyMessage << QString() << QStringList() << EmptyTitle;

    // Five valid arrays plus one more of the same length, so only the number of entries is wrong.
    PlistDict six = validPreset();
    six.insert(QStringLiteral("Extra"), PlistArray(4, PlistValue(1)));
    QTest::newRow("six entries") << xml(withPreset(Awkward, six)) << true << 1 << 1 << MessageB
                                 << QStringLiteral("Invalid presets file, insufficient information for %1").arg(Awkward)
                                 << QStringList() << InvalidTitle;

    // Four arrays of 18 and one of 17. Keys and element types are sound, which leaves the length
    // as the only fault.
    PlistDict uneven = validPreset(18);
    uneven.insert(QStringLiteral("Antes"), PlistArray(17, PlistValue(0)));
    QTest::newRow("17 antes among 18")
        << xml(withPreset(Awkward, uneven)) << true << 0 << 2 << MessageB
        << QStringLiteral("Invalid presets file, length of level data in %1 does not match").arg(Awkward)
        << QStringList() << InvalidTitle;

    // Removing one key and adding another keeps the count at five and the lengths at 4, so the
    // fault can only be found by looking for the key itself.
    PlistDict misspelt = validPreset();
    misspelt.remove(QStringLiteral("Small Blinds"));
    misspelt.insert(QStringLiteral("Small Blind"), PlistArray(4, PlistValue(1)));
    QTest::newRow("misspelt key") << xml(withPreset(Awkward, misspelt)) << true << 0 << 2 << MessageB
                                  << QStringLiteral("Blind presets \"%1\" is at least one data array").arg(Awkward)
                                  << QStringList() << InvalidTitle;

    PlistDict stringInTimes = validPreset(6);
    PlistArray times(6, PlistValue(15));
    // The index counts from zero, so this is the fifth of six values, and the log line has to call
    // it element 4.
    times[4] = QStringLiteral("fifteen");
    stringInTimes.insert(QStringLiteral("Times"), times);
    QTest::newRow("string at index 4 of Times")
        << xml(withPreset(Awkward, stringInTimes)) << true << 0 << 2 << MessageB
        << QStringLiteral("Element 4 in the %1 array \"Times\" is of type string rather than NSNumber").arg(Awkward)
        << QStringList() << InvalidTitle;

    // Real numbers and booleans count as numbers here, unlike the string in the row above.
    // loadFile() checks that 12.0 arrives as 12.
    PlistDict reals = validPreset();
    reals.insert(QStringLiteral("Times"), PlistArray(4, PlistValue(12.0)));
    reals.insert(QStringLiteral("Breaks"), PlistArray(4, PlistValue(true)));
    QTest::newRow("reals and booleans") << xml(withPreset(Awkward, reals)) << true << -2 << 0 << QString() << QString()
                                        << QStringList{"First", Awkward} << QString();
    // The same content as a valid XML file but in binary form. It loads without being told which
    // format it is.
    QTest::newRow("binary plist") << toBinary(xml(withPreset(Awkward, validPreset()))) << false << -2 << 0 << QString()
                                  << QString() << QStringList{"First", Awkward} << QString();
}

void TestPresetStore::loadFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isPresetsFile);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(QString, message);
    QFETCH(QString, logLine);
    QFETCH(QStringList, loaded);
    QFETCH(QString, title);

    // The store is told its own path below, so this choice decides whether the file loaded is that
    // one or a stranger.
    const QString file = isPresetsFile ? platform::presetsFilePath() : path(QStringLiteral("other.plist"));
    if (!bytes.isEmpty())
        QVERIFY(writeBytes(file, bytes));
    PresetStore store;
    store.setLevelPresetsFile(platform::presetsFilePath());
    // Queued only where an alert is due, as an unused answer would fail in cleanup().
    if (answer != -2)
        AlertScript::answer({answer});
    // Must come before the load. Qt Test fails the test if the announced message does not arrive
    // with exactly this text, and the LogCapture check below adds that nothing else was logged.
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtInfoMsg, logLine.toUtf8().constData());

    LogCapture log;
    QCOMPARE(int(store.addLevelsFromPresetsFile(file)), result);

    QCOMPARE(log.lines(), logLine.isEmpty() ? QStringList() : QStringList{logLine});
    const QList<platform::AlertRecord> alerts = AlertScript::shown();
    QCOMPARE(alerts.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(alerts[0].title, title);
        // A file that could not be read at all also gets the reason, after the question.
        const QString expected = message.arg(file);
        // Only the start is compared, because the reason that may follow the question depends on
        // how reading failed.
        QCOMPARE(alerts[0].message.left(expected.size()), expected);
        const QString reason = alerts[0].message.mid(expected.size());
        QVERIFY2(reason.isEmpty() || reason.startsWith(QStringLiteral("\n\nThe file ")), qPrintable(reason));
        QCOMPARE(alerts[0].buttons, (QStringList{"Yes", "No"}));
    }
    QCOMPARE(namesOf(store.presets()), loaded);
    // Only "reals and booleans" and "binary plist" load two presets. Their times are 12 and 5, and
    // both have 4 levels.
    if (loaded.size() == 2) {
        const LevelDataContainer& second = store.presets()[1];
        QCOMPARE(second.numberOfLevels(), 4);
        QVERIFY(second.getTimeAt(0) == 12 || second.getTimeAt(0) == 5);
    }
    // Loading leaves the file alone even when the answer is Yes. The overwrite the question speaks
    // of is not done by this call; the result only tells the caller what was chosen. The count
    // below shows that no extra file was made either.
    QCOMPARE(readAll(file), bytes);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), bytes.isEmpty() ? 0 : 1);
}

// Presets from a file go behind those already held and keep the file's order. The names are
// deliberately out of alphabetical order, so a dictionary that sorted its keys would fail here.
void TestPresetStore::loadingAppendsAfterHeldPresets()
{
    const QString file = path(QStringLiteral("three.plist"));
    QVERIFY(platform::writePropertyList(
                file, PlistValue(dictionaryOf({levels("Zeta", 5), levels("Alpha", 10), levels("Mid", 25)})))
                .ok);
    PresetStore store;
    store.presets() = {levels("Held 1", 1), levels("Held 2", 2)};
    QCOMPARE(store.addLevelsFromPresetsFile(file), PresetStore::LoadOutcome::Loaded);
    QCOMPARE(namesOf(store.presets()), (QStringList{"Held 1", "Held 2", "Zeta", "Alpha", "Mid"}));
    // Index 3 is Alpha, after two held presets and Zeta. Its third small blind is 10 * 3 = 30.
    QCOMPARE(store.presets()[3].getSmallBlindAt(2), 30);
    QVERIFY(AlertScript::shown().isEmpty());
}

// Writes with one store and reads with another, so nothing can be carried over in memory. Markup
// and quotes in names, negative numbers, the limits of int and a preset without any levels all
// have to survive.
void TestPresetStore::writtenFileReadsBack()
{
    LevelDataContainer negative(QStringLiteral("Negative & <odd> 'quoted' \"names\" ☃ ü"));
    negative.addRowWithSmallBlind(-25, -50, -1, 1, -15);
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit in
    // an int before the minus sign is applied.
    negative.addRowWithSmallBlind(2147483647, -2147483647 - 1, 0, 0, 0);

    PresetStore store;
    store.presets() = {levels(Awkward, 25), negative, LevelDataContainer(QStringLiteral("Empty"))};
    const QString file = platform::presetsFilePath();
    QCOMPARE(store.writeLevelsToPresetsFile(file), PresetStore::WriteOutcome::Written);
    QVERIFY(readAll(file).startsWith("<?xml"));

    PresetStore reader;
    reader.setLevelPresetsFile(file);
    QCOMPARE(reader.addLevelsFromPresetsFile(file), PresetStore::LoadOutcome::Loaded);
    const QList<LevelDataContainer>& read = reader.presets();
    QCOMPARE(namesOf(read), namesOf(store.presets()));
    for (int p = 0; p < read.size(); ++p) {
        LevelDataContainer original = store.presets()[p];
        LevelDataContainer copy = read[p];
        // packagedDict() covers the whole preset, so this compares every column and not just the
        // names checked above.
        QVERIFY2(original.packagedDict() == copy.packagedDict(), qPrintable(original.getName()));
    }
    QCOMPARE(read[1].getBigBlindAt(1), -2147483647 - 1);
    QVERIFY(AlertScript::shown().isEmpty());
}

void TestPresetStore::failedWriteIsReported_data()
{
    QTest::addColumn<FailingWrites::Kind>("kind");
    QTest::newRow("read-only directory") << FailingWrites::Kind::ReadOnlyDirectory;
    QTest::newRow("file size limit") << FailingWrites::Kind::FileSizeLimit;
}

// Saves once successfully, then makes the second save fail. The file must keep the bytes of the
// first save, the user must be told the path and the reason, and no half-written file may remain
// beside it.
void TestPresetStore::failedWriteIsReported()
{
    QFETCH(FailingWrites::Kind, kind);
    // Some users, such as root, can write into a read-only directory, and then there would be no
    // failure to test.
    if (!FailingWrites::works(kind))
        QSKIP("a read-only directory does not stop this user from writing");
    const QString file = platform::presetsFilePath();
    PresetStore store;
    store.presets() = {levels("Old", 5)};
    QCOMPARE(store.writeLevelsToPresetsFile(file), PresetStore::WriteOutcome::Written);
    const QByteArray before = readAll(file);

    // Thirty levels make the new content clearly longer than the old, which matters for the file
    // size limit.
    store.presets().append(levels("New", 100, 30));
    AlertScript::answer({1});
    PresetStore::WriteOutcome written = PresetStore::WriteOutcome::Written;
    {
        // The block limits the failure to this one save, so the checks and the removal of the
        // directory run under normal conditions.
        FailingWrites failing(kind, m_dir->path());
        written = store.writeLevelsToPresetsFile(file);
    }
    QCOMPARE(written, PresetStore::WriteOutcome::NotWritten);
    QCOMPARE(readAll(file), before);
    QCOMPARE(AlertScript::shown().size(), 1);
    const QString message = AlertScript::shown().first().message;
    QVERIFY2(message.contains(file), qPrintable(message));
    const QString reason =
        kind == FailingWrites::Kind::FileSizeLimit ? QStringLiteral("too large") : QStringLiteral("ermission denied");
    QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
    // The listing shows that no temporary file was left behind by the failed save.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Varnello.Levels.plist"});
}

// The path from the dialog is used unchanged: "my structure" gets no suffix. The preset's own name
// becomes the single key in the file, independent of the file name.
void TestPresetStore::exportUsesNameAsTyped()
{
    LevelDataContainer myLevels = levels(Awkward, 50);
    myLevels.setTimeAt(1, 42); // an edit not saved in any preset still goes out
    const QString target = path(QStringLiteral("my structure"));
    FileDialogScript::answer({target});
    PresetStore store;
    store.exportPreset(myLevels, nullptr);

    QCOMPARE(FileDialogScript::titles(), QStringList{"Export Levels to File"});
    QCOMPARE(FileDialogScript::startDirectories(), QStringList{QDir::homePath()});
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"my structure"});
    const auto read = platform::readDictionary(target);
    QVERIFY(read);
    QCOMPARE(read->keys(), QStringList{Awkward});
    // Compares the complete content, so the time of 42 set above must be in the file.
    QVERIFY(*read == dictionaryOf({myLevels}));
    QVERIFY(AlertScript::shown().isEmpty());
}

void TestPresetStore::exportCancelledWritesNothing()
{
    LevelDataContainer myLevels = levels("Any", 50);
    // A null path is how the scripted dialog reports that the user cancelled.
    FileDialogScript::answer({QString()});
    PresetStore store;
    store.exportPreset(myLevels, nullptr);
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    QVERIFY(AlertScript::shown().isEmpty());
}

void TestPresetStore::failedExportIsReported()
{
    LevelDataContainer myLevels = levels("Any", 50);
    // The folder does not exist, so the file cannot be created. The path holds a %1 of its own,
    // which has to come through unchanged in the alert text.
    const QString target = path(QStringLiteral("no such folder/export %1.plist"));
    FileDialogScript::answer({target});
    AlertScript::answer({1});
    PresetStore store;
    store.exportPreset(myLevels, nullptr);
    QCOMPARE(AlertScript::shown().size(), 1);
    QVERIFY(AlertScript::shown().first().message.contains(target));
    QVERIFY(!QFile::exists(target));
}

// Importing adds presets to the list in memory and to the selector. It must not move the
// selection, touch the levels being edited, mark the presets as altered or write the presets file.
// This goes through SetupController because it joins the store to the page.
void TestPresetStore::importKeepsSelectionAndFile()
{
    SetupPage page;
    SettingsStore settings(platform::settingsFilePath());
    SetupController controller(settings, page, nullptr);
    controller.setup();
    QComboBox* selector = child<QComboBox>(page, "PresetLevelSelector");

    // Bring the list to five presets, then choose the third.
    const QList<LevelDataContainer> start = controller.presets();
    QList<LevelDataContainer> extra;
    // Fills up from whatever setup() provides. With three presets at the start it adds "Extra 4"
    // with blinds from 40 and "Extra 5" with blinds from 50.
    for (int i = int(start.size()); i < 5; ++i)
        extra.append(levels(QStringLiteral("Extra %1").arg(i + 1), 10 * (i + 1)));
    const QString extraFile = path(QStringLiteral("extra.plist"));
    QVERIFY(platform::writePropertyList(extraFile, PlistValue(dictionaryOf(extra))).ok);
    FileDialogScript::answer({extraFile});
    controller.importPreset();
    QCOMPARE(controller.presets().size(), 5);
    selector->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
    // user, so the signal is sent by hand for the controller to record the index.
    emit selector->activated(2);
    QCOMPARE(controller.previousSelectedItemIndex(), 2);
    const QStringList five = namesOf(controller.presets());
    const QString third = five[2];
    // Taken as a copy before the second import, to be compared with the state afterwards.
    LevelDataContainer myLevelsBefore = controller.getMyLevels();
    const QByteArray presetsFileBefore = readAll(platform::presetsFilePath());

    // One of the two imported presets is called like a preset already held.
    LevelDataContainer clash = levels(five[0], 7);
    const QString importFile = path(QStringLiteral("two presets"));
    QVERIFY(platform::writePropertyList(importFile, PlistValue(dictionaryOf({levels("Imported", 3), clash}))).ok);
    FileDialogScript::answer({importFile});
    controller.importPreset();

    // The new presets follow in file order. The clashing one is renamed, and the preset already
    // held keeps its name.
    const QStringList seven = five + QStringList{QStringLiteral("Imported"), five[0] + QStringLiteral(" (2)")};
    QCOMPARE(namesOf(controller.presets()), seven);
    // A first small blind of 7 proves that the renamed entry holds the imported levels rather than
    // a copy of the preset it clashed with.
    QCOMPARE(controller.presets()[6].getSmallBlindAt(0), 7);
    QCOMPARE(itemsOf(selector), namesOf(controller.presets()));
    QCOMPARE(selector->currentIndex(), 2);
    QCOMPARE(selector->currentText(), third);
    QCOMPARE(controller.previousSelectedItemIndex(), 2);
    QCOMPARE(controller.presetsAltered(), 0);
    LevelDataContainer myLevelsAfter = controller.getMyLevels();
    QCOMPARE(myLevelsAfter.getName(), myLevelsBefore.getName());
    QVERIFY(myLevelsAfter.packagedDict() == myLevelsBefore.packagedDict());
    QCOMPARE(readAll(platform::presetsFilePath()), presetsFileBefore);
    // Covers both imports: the first had no clash and stayed silent, so the one alert belongs to
    // the second.
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown()[0].title, QStringLiteral("Imported presets renamed"));
}

void TestPresetStore::importOfUnusableFileAddsNothing_data()
{
    QTest::addColumn<bool>("isPresetsFile");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    // The text has 21 + 7 + 6 + 5 + 4 = 43 characters, so the input ends at column 44, one past
    // the last. Changing this string means changing the column in cutProblem.
    const QByteArray cut("<?xml version=\"1.0\"?><plist><dict><key>half");
    const QString cutProblem =
        QStringLiteral("The file is not a valid property list: the file ends inside a value (line 1, column 44).");
    const auto plist = [](const char* body) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">") + body +
               "</plist>";
    };
    QTest::newRow("other file cut short") << false << cut << cutProblem;
    QTest::newRow("presets file itself cut short") << true << cut << cutProblem;
    // The length is given because the data contains zero bytes. Without it, QByteArray would stop
    // at the first one, after 8 of the 16 bytes.
    QTest::newRow("a picture") << false << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                               << QStringLiteral("The file is not a valid property list");
    QTest::newRow("a list, not a dictionary")
        << false << plist("<array><integer>1</integer></array>")
        << QStringLiteral("The file holds a property list of the type array where a dictionary was expected.");
    QTest::newRow("no presets") << false << plist("<dict/>")
                                << QStringLiteral("It is a property list, but it holds no presets.");
    // A well-formed dictionary that is not empty, but whose entry is a number instead of a preset.
    // The alert has to name that entry.
    QTest::newRow("a settings file")
        << false << plist("<dict><key>BreakLength</key><integer>10</integer></dict>")
        << QStringLiteral("its entry \"BreakLength\" is not a blind structure");
}

// An import that fails must leave the list and the files as they were and say why in a single
// alert with only an OK button. That differs from addLevelsFromPresetsFile(), which offers to
// overwrite the file.
void TestPresetStore::importOfUnusableFileAddsNothing()
{
    QFETCH(bool, isPresetsFile);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    PresetStore store;
    store.setLevelPresetsFile(platform::presetsFilePath());
    store.presets() = {levels("One", 1), levels("Two", 2)};
    QCOMPARE(store.writeLevelsToPresetsFile(store.levelPresetsFile()), PresetStore::WriteOutcome::Written);
    const QString damaged = isPresetsFile ? store.levelPresetsFile() : path(QStringLiteral("damaged.plist"));
    // Where the presets file itself is imported, this replaces the sound content just written. The
    // bytes in presetsBefore are read afterwards and are then the damaged ones.
    QVERIFY(writeBytes(damaged, bytes));
    const QByteArray presetsBefore = readAll(store.levelPresetsFile());

    FileDialogScript::answer({damaged});
    int refills = 0;
    LogCapture log;
    store.importPreset(nullptr, [&refills] { ++refills; });

    QCOMPARE(namesOf(store.presets()), (QStringList{"One", "Two"}));
    // The callback runs once even though nothing was added. Only a cancelled dialog skips it, as
    // importCancelledDoesNothing() checks.
    QCOMPARE(refills, 1);
    // No question: nothing is offered that the answer would not do.
    QCOMPARE(AlertScript::shown().size(), 1);
    const platform::AlertRecord alert = AlertScript::shown().first();
    QCOMPARE(alert.title, QStringLiteral("Presets not imported"));
    QCOMPARE(alert.buttons, QStringList{"OK"});
    QVERIFY2(alert.message.startsWith(damaged + QStringLiteral(" is not a presets file that Varnello can import.  ")),
             qPrintable(alert.message));
    QVERIFY2(alert.message.contains(problem), qPrintable(alert.message));
    QVERIFY(alert.message.endsWith(QStringLiteral("Nothing was imported and no file was changed.")));
    QCOMPARE(readAll(damaged), bytes);
    QCOMPARE(readAll(store.levelPresetsFile()), presetsBefore);
    // One file when the damaged file is the presets file, otherwise the presets file and
    // damaged.plist.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), isPresetsFile ? 1 : 2);
}

void TestPresetStore::importCancelledDoesNothing()
{
    PresetStore store;
    store.presets() = {levels("One", 1)};
    FileDialogScript::answer({QString()});
    int refills = 0;
    store.importPreset(nullptr, [&refills] { ++refills; });
    QCOMPARE(refills, 0);
    QCOMPARE(store.presets().size(), 1);
    QCOMPARE(FileDialogScript::titles().size(), 1);
}

// A free name is returned as it is. A taken one gets the lowest free number from 2 upwards: with
// "A" and "A (3)" taken, the answer is "A (2)", not "A (4)".
void TestPresetStore::uniqueName_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << "A" << QStringList{"B"} << "A";
    QTest::newRow("taken") << "A" << QStringList{"A", "B"} << "A (2)";
    QTest::newRow("second copy") << "A" << QStringList{"A", "A (2)"} << "A (3)";
    QTest::newRow("gap") << "A" << QStringList{"A", "A (3)"} << "A (2)";
    QTest::newRow("placeholders") << Awkward << QStringList{Awkward} << Awkward + " (2)";
}

void TestPresetStore::uniqueName()
{
    QFETCH(QString, base);
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);
    // The names are handed over as a set, so their order in the taken column has no effect.
    QCOMPARE(PresetStore::uniqueName(base, QSet<QString>(taken.begin(), taken.end())), expected);
}

void TestPresetStore::importSaysWhichWereRenamed_data()
{
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("imported"); // in the file's order
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("said"); // each rename the alert names; none: no alert
    QTest::newRow("no clash") << QStringList{"A"} << QStringList{"B"} << QStringList{"A", "B"} << QStringList();
    QTest::newRow("one clash") << QStringList{"A", "B"} << QStringList{"B", "C"}
                               << QStringList{"A", "B", "B (2)", "C"} << QStringList{"\"B\" is now \"B (2)\""};
    // "A (2)" is held already, so numbering moves on to "A (3)".
    QTest::newRow("a number already held") << QStringList{"A", "A (2)"} << QStringList{"A"}
                                           << QStringList{"A", "A (2)", "A (3)"}
                                           << QStringList{"\"A\" is now \"A (3)\""};
    // The file's own "A (2)" keeps its name; its "A" does not take it.
    QTest::newRow("a number in the file") << QStringList{"A"} << QStringList{"A", "A (2)"}
                                          << QStringList{"A", "A (3)", "A (2)"}
                                          << QStringList{"\"A\" is now \"A (3)\""};
    QTest::newRow("placeholders") << QStringList{Awkward} << QStringList{Awkward}
                                  << QStringList{Awkward, Awkward + " (2)"}
                                  << QStringList{QStringLiteral("\"%1\" is now \"%1 (2)\"").arg(Awkward)};
}

void TestPresetStore::importSaysWhichWereRenamed()
{
    QFETCH(QStringList, held);
    QFETCH(QStringList, imported);
    QFETCH(QStringList, after);
    QFETCH(QStringList, said);
    PresetStore store;
    for (const QString& name : held)
        store.presets().append(levels(name, 1));
    QList<LevelDataContainer> file;
    // Held presets start at 1 and imported ones at 2; the names decide what is compared here.
    for (const QString& name : imported)
        file.append(levels(name, 2));
    const QString importFile = path(QStringLiteral("import.plist"));
    QVERIFY(platform::writePropertyList(importFile, PlistValue(dictionaryOf(file))).ok);
    FileDialogScript::answer({importFile});
    // An empty callback is allowed: the import then has no one to notify.
    store.importPreset(nullptr, {});

    QCOMPARE(namesOf(store.presets()), after);
    const QList<platform::AlertRecord> alerts = AlertScript::shown();
    QCOMPARE(alerts.size(), said.isEmpty() ? 0 : 1);
    if (said.isEmpty())
        return;
    QCOMPARE(alerts[0].title, QStringLiteral("Imported presets renamed"));
    for (const QString& rename : said)
        QVERIFY2(alerts[0].message.contains(rename), qPrintable(alerts[0].message));
    // The alert opens with the number of renamed presets, not the number imported. For "one clash"
    // that is 1, although two were imported.
    QVERIFY(alerts[0].message.startsWith(QString::number(said.size()) + QStringLiteral(" of the imported presets")));
}

// All 25 imported names, P0 to P24, clash with held ones, giving 50 presets. The message is cut
// short with "and 15 more", leaving 25 - 15 = 10 for it to name, while the details list all 25.
void TestPresetStore::manyRenamesAreListedInTheDetails()
{
    PresetStore store;
    QList<LevelDataContainer> file;
    for (int i = 0; i < 25; ++i) {
        store.presets().append(levels(QStringLiteral("P%1").arg(i), 1));
        file.append(levels(QStringLiteral("P%1").arg(i), 2));
    }
    const QString importFile = path(QStringLiteral("import.plist"));
    QVERIFY(platform::writePropertyList(importFile, PlistValue(dictionaryOf(file))).ok);
    FileDialogScript::answer({importFile});
    store.importPreset(nullptr, {});
    QCOMPARE(store.presets().size(), 50);
    QCOMPARE(AlertScript::shown().size(), 1);
    const platform::AlertRecord alert = AlertScript::shown()[0];
    QVERIFY(alert.message.contains(QStringLiteral("and 15 more")));
    QCOMPARE(alert.details.count(QStringLiteral(" is now ")), 25);
    QVERIFY(alert.details.contains(QStringLiteral("\"P24\" is now \"P24 (2)\"")));
}

namespace {
// Gives presets named "A 0", "A 1" and so on, with a single level each so that thousands of them
// stay cheap to build. Both markers are filled by one arg() call, so markers within the prefix
// would not be replaced.
QList<LevelDataContainer> manyLevels(const QString& prefix, qsizetype count)
{
    QList<LevelDataContainer> list;
    for (qsizetype i = 0; i < count; ++i)
        list.append(levels(QStringLiteral("%1 %2").arg(prefix, QString::number(i)), 1, 1));
    return list;
}
} // namespace

// From BackgroundWriteFrom presets on, writeLevelsToPresetsFile() returns while the write is still
// running. Written then only means that the write was accepted; the real result comes with
// writeFinished or finishWrites().
void TestPresetStore::largeListIsWrittenInTheBackground()
{
    const QString file = platform::presetsFilePath();
    PresetStore store;
    store.setLevelPresetsFile(file);
    store.presets() = manyLevels(QStringLiteral("A"), PresetStore::BackgroundWriteFrom);
    // Connected before the first save so that neither signal can be missed.
    QSignalSpy finished(&store, &PresetStore::writeFinished);
    QCOMPARE(store.writeLevelsToPresetsFile(file), PresetStore::WriteOutcome::Written);
    QVERIFY(store.writing());

    // Saved again meanwhile: the list as it then is follows, after the first write.
    store.presets().first().setName(QStringLiteral("Renamed"));
    store.presets().first().setSmallBlindAt(0, 777);
    QCOMPARE(store.writeLevelsToPresetsFile(file), PresetStore::WriteOutcome::Written);
    // Runs the event loop while waiting, which the store needs to deliver its signals. Two signals
    // are due, one for each save.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 30000);
    QVERIFY(finished[0][0].toBool() && finished[1][0].toBool());
    QVERIFY(!store.writing());
    const QStringList inFile = namesOf(presets::presetsFromDictionary(*platform::readDictionary(file)));
    QCOMPARE(inFile.size(), PresetStore::BackgroundWriteFrom);
    QCOMPARE(inFile.first(), QStringLiteral("Renamed"));
    QCOMPARE(presets::presetsFromDictionary(*platform::readDictionary(file)).first().getSmallBlindAt(0), 777);
    QVERIFY(AlertScript::shown().isEmpty());
    // What stands in the file is what was written here: no question about another program at the next save.
    QCOMPARE(store.writeLevelsToPresetsFile(file), PresetStore::WriteOutcome::Written);
    // Waits for the third save, so that the alert check below covers its end as well and the
    // directory is not removed during the write.
    QVERIFY(store.finishWrites());
    QVERIFY(AlertScript::shown().isEmpty());
}

// A failure in the background comes after the save has already returned Written. It must still
// reach the user, leave the old file intact, and make canQuit() ask before unsaved presets are
// lost.
void TestPresetStore::failedBackgroundWriteIsReportedAndHoldsTheQuit()
{
    if (!FailingWrites::works(FailingWrites::Kind::FileSizeLimit))
        QSKIP("the file size limit cannot be set here");
    SetupPage page;
    SettingsStore settings(platform::settingsFilePath());
    SetupController controller(settings, page, nullptr);
    controller.setup();
    PresetStore& store = controller.presetStore();
    const QByteArray before = readAll(store.levelPresetsFile());
    store.presets().append(manyLevels(QStringLiteral("B"), PresetStore::BackgroundWriteFrom));
    {
        // The limit has to last until finishWrites() returns, because the write itself may happen
        // at any point up to then.
        FailingWrites failing(FailingWrites::Kind::FileSizeLimit, m_dir->path());
        QCOMPARE(store.writeLevelsToPresetsFile(store.levelPresetsFile()), PresetStore::WriteOutcome::Written);
        // Told when the write ends; the file keeps what it held.
        QVERIFY(!store.finishWrites());
    }
    QCOMPARE(readAll(store.levelPresetsFile()), before);
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown()[0].title, QStringLiteral("Presets not saved"));
    QVERIFY(AlertScript::shown()[0].message.contains(store.levelPresetsFile()));

    // Quitting asks, and staying keeps the app open.
    AlertScript::clear();
    // The answer 1 belongs to "Stay" and makes canQuit() return false. The answer 0 further down
    // belongs to "Quit Anyway" and lets it return true.
    AlertScript::answer({1});
    QVERIFY(!controller.canQuit());
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown()[0].buttons, (QStringList{"Stay", "Quit Anyway"}));
    // The question comes again, since the presets are still unsaved. If it did not, cleanup()
    // would find this answer unused.
    AlertScript::answer({0});
    QVERIFY(controller.canQuit());
}

// Defines main(), which creates the application object and runs the class. Test functions may be
// defined after it because the class already declares them.
QTEST_MAIN(TestPresetStore)
// A large presets file is read while the window is built; a file changed meanwhile is read as it is then.
void TestPresetStore::largeFileIsReadAhead_data()
{
    QTest::addColumn<bool>("changedMeanwhile");
    QTest::newRow("unchanged") << false;
    QTest::newRow("changed after the read began") << true;
}

// prefetchPresetsFile() starts reading before the presets are asked for, and
// addLevelsFromPresetsFile() must not hand out that content if the file has been replaced since.
// The second version differs in both names and number, so stale data cannot pass.
void TestPresetStore::largeFileIsReadAhead()
{
    QFETCH(bool, changedMeanwhile);
    const QString file = platform::presetsFilePath();
    const qsizetype count = 4000;
    QVERIFY(platform::writePropertyList(file, PlistValue(presets::dictionaryFromPresets(manyLevels("A", count)))).ok);
    // Makes sure that 4000 presets give a file large enough for reading ahead. If the format
    // became more compact or the threshold rose, the test would otherwise go on without covering
    // it.
    QVERIFY(QFileInfo(file).size() >= PresetStore::PrefetchFrom);
    PresetStore store;
    store.setLevelPresetsFile(file);
    store.prefetchPresetsFile();
    if (changedMeanwhile)
        QVERIFY(platform::writePropertyList(file, PlistValue(presets::dictionaryFromPresets(manyLevels("B", count + 1)))).ok);
    QCOMPARE(store.addLevelsFromPresetsFile(file), PresetStore::LoadOutcome::Loaded);
    QCOMPARE(store.presets().size(), changedMeanwhile ? count + 1 : count);
    // Numbering starts at 0, so the last name is "A 3999" for 4000 unchanged presets and "B 4000"
    // for the 4001 in the replaced file.
    QCOMPARE(store.presets().last().getName(), QStringLiteral("%1 %2").arg(changedMeanwhile ? "B" : "A").arg(count - (changedMeanwhile ? 0 : 1)));
    // The file as read is the file as seen: saving now replaces it without asking.
    QCOMPARE(store.writeLevelsToPresetsFile(file), PresetStore::WriteOutcome::Written);
    // The list is long enough that the save may still be running, so its end is awaited and its
    // success checked here.
    QVERIFY(store.finishWrites());
}

#include "tst_PresetStore.moc"
