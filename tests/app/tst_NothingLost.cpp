/*
 * Drives the app through its own widgets and checks that presets, settings and sounds survive
 * broken files, cancelled questions, other programs' writes and quitting. ScriptedSeams is renewed
 * for each test, while AlertScript and FileDialogScript hold the answers for questions that would
 * otherwise wait for a user. In the table-driven faults() test each row plants a file, queues
 * answers, drives the app and then checks the file, the copies kept beside it and the app.
 * Planting and queuing come before the app is constructed, since starting reads the file and may
 * already ask. The later tests take cases that need two apps, a restart or the settings file.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

#include "Alerts.h"
#include "Children.h"
#include "EditorFixture.h"
#include "FileBytes.h"
#include "FileDialogs.h"
#include "LevelAssistant.h"
#include "LevelTableModel.h"
#include "LogCapture.h"
#include "MainWindow.h"
#include "Paths.h"
#include "PreferencesController.h"
#include "PresetNamePanel.h"
#include "PresetsFile.h"
#include "ScriptedSeams.h"
#include "SegmentedControl.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "Sound.h"
#include "Varnello.h"

using platform::AlertScript;
using platform::FileDialogScript;
using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;
using Column = LevelTableModel::Column;

namespace {
const QString PresetsName = QStringLiteral("Varnello.Levels.plist");

// The app as the user works it: the real window, page and controllers.
struct App {
    // Only a reference: the Varnello must outlive the App. The methods are const because they
    // change the app and not this struct, which lets the steps take a const App&.
    Varnello& v;
    SetupController& setup() const { return v.setupController(); }
    const SetupPage& page() const { return v.setupPage(); }
    // Clicks a segment of the preset buttons. The rows below use 0 for New, 1 for Save and 4 for
    // Delete.
    void preset(int segment) const
    {
        child<SegmentedControl>(v.setupPage(), "levelsSave")->segmentButton(segment)->click();
    }
    void addLevel() const
    {
        child<SegmentedControl>(v.setupPage(), "AddDeleteLevelButtons")->segmentButton(0)->click();
    }
    // Qt emits activated() only for a choice made by the user, so it is sent by hand after the
    // index is set. It is sent even if the index was already current, which the row that chooses
    // the same preset again relies on.
    void choose(int index) const
    {
        child<QComboBox>(v.setupPage(), "PresetLevelSelector")->setCurrentIndex(index);
        emit child<QComboBox>(v.setupPage(), "PresetLevelSelector")->activated(index);
    }
    void setCell(int row, int column, int value) const
    {
        QTableView* table = child<QTableView>(v.setupPage(), "LevelTable");
        const QModelIndex index = table->model()->index(row, column);
        table->setCurrentIndex(index);
        table->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(index));
        // A failed check leaves only this helper, not the test that called it. faults() therefore
        // asks currentTestFailed() after its drive step.
        QVERIFY(editor);
        editor->setText(QString::number(value));
        QTest::keyClick(editor, Qt::Key_Return);
        // Return commits the value, but the view removes the editor later from the event loop.
        // Without the wait the next step could meet an editor that is still open.
        QTRY_VERIFY(!table->indexWidget(index));
    }
    // The panel must have been opened by an earlier step such as New or Save; this does not open
    // it.
    void name(const QString& text) const
    {
        PresetNamePanel& panel = setup().presetPanel();
        QVERIFY(panel.isVisible());
        panel.PresetNameTitle()->setText(text);
        child<QPushButton>(panel, "presetNameOkButton")->click();
    }
    void cancelName() const { child<QPushButton>(setup().presetPanel(), "presetNameCancelButton")->click(); }
    int rows() const { return child<QTableView>(v.setupPage(), "LevelTable")->model()->rowCount(); }
    // Triggers the menu action, so the questions asked on quitting are met before this returns.
    void quit() const { v.mainWindow().findChild<QAction*>("actionQuit")->trigger(); }
};

using Plant = std::function<void()>;
using Drive = std::function<void(const App&)>;
using Check = Drive; // the same kind of step, run after the shared checks

QString presetsFile()
{
    return platform::presetsFilePath();
}

// Gives the bytes the property list writer makes of a dictionary. They pass through a temporary
// file, which is read back before its directory is removed at the end of the function.
QByteArray xmlOf(const PlistDict& dict)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.plist"));
    platform::writePropertyList(file, PlistValue(dict));
    return readAll(file);
}

// Twenty good presets and one whose "Antes" is a level short.
QByteArray twentyAndOneBroken()
{
    QList<LevelDataContainer> good;
    // "Good 5", for example, has the small blinds 5, 10 and 15.
    for (int k = 1; k <= 20; ++k)
        good.append(structure(QStringLiteral("Good %1").arg(k), {k, 2 * k, 3 * k}));
    PlistDict dict = presets::dictionaryFromPresets(good);
    LevelDataContainer broken = structure(QStringLiteral("Short Antes"), {5, 10, 20});
    PlistDict brokenDict = broken.packagedDict();
    // Replaces the packed antes by two values against three small blinds. The change is made in
    // the dictionary, after packing, so that the lengths can disagree.
    brokenDict.insert(LevelDataContainer::AntesKey, PlistArray{0, 0});
    dict.insert(QStringLiteral("Short Antes"), brokenDict);
    return xmlOf(dict);
}

// The usual start: A has three levels and B two, so the row count alone tells which one is shown,
// and A's first small blind is 1 until a test saves something else.
void plantTwoPresets()
{
    writePresetsFile(presetsFile(), {structure("A", {1, 2, 3}), structure("B", {10, 20})});
}

// The copies kept beside the presets file, by their kind ("unreadable" or "other").
QStringList keptCopies(const QString& kind)
{
    return QDir(platform::preferencesDirectory())
        .entryList({PresetsName + QStringLiteral(".") + kind + QStringLiteral("-*")}, QDir::Files);
}

// Gives a path only if there is exactly one copy of the kind. None or several yield an empty
// string, so two copies are not taken for one.
QString keptCopy(const QString& kind)
{
    const QStringList copies = keptCopies(kind);
    return copies.size() == 1 ? QDir(platform::preferencesDirectory()).filePath(copies.first()) : QString();
}

// Takes its own copy of the list, so the caller's keeps its order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList alertTitles()
{
    QStringList titles;
    for (const platform::AlertRecord& alert : AlertScript::shown())
        titles.append(alert.title);
    return titles;
}

// A structure exported earlier, to be imported.
QString importFile()
{
    return QDir(platform::preferencesDirectory()).filePath(QStringLiteral("exported structure"));
}

// The bytes last put on disk, shared by a row's plant, drive and check steps, which have no other
// common state. init() empties them before each row.
QByteArray& planted()
{
    static QByteArray bytes;
    return bytes;
}
} // namespace

// Needed for values of these types to be stored in test columns. Check is another name for Drive
// and so needs no declaration of its own.
Q_DECLARE_METATYPE(Plant)
Q_DECLARE_METATYPE(Drive)

class TestNothingLost : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void faults_data();
    void faults();
    void changedOnDiskByAnotherApp_data();
    void changedOnDiskByAnotherApp();
    void ctrlQAsksLikeTheCloseBox();
    void soundsSurviveAMove();
    void othersKeysSurviveMoneyPreferencesAndQuit();
    void soundThatCannotBePlayedIsSaidOnce();
    void filesBesideThePresetsAreLeftAlone();
    void exportOverThePresetsFileIsRefused();

private:
    // Made in init() and destroyed in cleanup(). The apps are local to the test functions, so they
    // are gone before the seams are.
    std::unique_ptr<ScriptedSeams> m_seams;
};

void TestNothingLost::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// Qt Test calls this before every test and every data row, so each starts with new seams and
// without bytes from the row before.
void TestNothingLost::init()
{
    m_seams = std::make_unique<ScriptedSeams>();
    QVERIFY(m_seams->isValid());
    planted().clear();
}

void TestNothingLost::cleanup()
{
    // Some tests switch this on. Undoing it here also covers a test that stopped at a failed
    // check.
    platform::SoundRecorder::lookAtFiles(false);
    m_seams.reset();
}

void TestNothingLost::faults_data()
{
    QTest::addColumn<Plant>("plant");
    // Answers are used up in order. For a Yes/No question 1 is Yes and 0 is No; when quitting, 1
    // is Save, 0 Discard and -1 Cancel; for a presets file changed by others, 0 is Keep Mine and 1
    // is Reload.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<Drive>("drive");
    QTest::addColumn<QStringList>("inFile"); // the presets the file holds afterwards
    QTest::addColumn<QString>("kept");       // the kind of copy kept beside it, if any
    QTest::addColumn<Check>("check");

    // Remembers the exact bytes as well as writing them, so a check can compare the kept copy with
    // them byte for byte.
    const Plant broken = [] {
        planted() = twentyAndOneBroken();
        QVERIFY(writeBytes(presetsFile(), planted()));
    };
    QStringList twenty;
    for (int k = 1; k <= 20; ++k)
        twenty.append(QStringLiteral("Good %1").arg(k));
    // Captures the names by value, since the check runs after this function has returned.
    // planted() is read only then, when the row's plant step has filled it.
    const Check copyHoldsTheTwenty = [twenty](const App&) {
        const QString copy = keptCopy(QStringLiteral("unreadable"));
        QCOMPARE(readAll(copy), planted());
        const QList<platform::AlertRecord> alerts = AlertScript::shown();
        // The start's question names the preset and its problem in its details.
        QCOMPARE(alerts.first().title, QString("Invalid presets file"));
        QCOMPARE(alerts.first().buttons, (QStringList{"Yes", "No"}));
        QVERIFY2(alerts.first().details.contains("Short Antes"), qPrintable(alerts.first().details));
        QVERIFY(alerts.first().details.contains("length of level data in Short Antes does not match"));
        // A following message says where the old presets are.
        QCOMPARE(alerts.last().title, QString("Unreadable presets kept"));
        QVERIFY2(alerts.last().message.contains(copy), qPrintable(alerts.last().message));
        // Both messages must give the same details, so the one about the copy still says what was
        // wrong with the file.
        QCOMPARE(alerts.last().details, alerts.first().details);
        // Nothing of the twenty is lost: the copy reads back once the short array is mended.
        QCOMPARE(readAll(copy).count("<key>Good "), twenty.size());
    };

    // The 0 says No to the question at the start. The 1 closes the message about the kept copy,
    // which comes when the first write replaces the broken file.
    QTest::newRow("1 broken file, No, then a new preset") << broken << QList<int>{0, 1} << Drive([](const App& app) {
        QCOMPARE(app.rows(), 0);
        app.preset(0);
        app.addLevel();
        app.name("Mine");
    }) << QStringList{"Mine"} << "unreadable" << copyHoldsTheTwenty;
    // Here Yes writes the built-in presets at the start, so both alerts come without any step by
    // the user.
    QTest::newRow("1 broken file, Yes") << broken << QList<int>{1, 1} << Drive([](const App&) {})
                                        << QStringList{"Builtin 25/50 Blinds", "Builtin T1000 Blinds"} << "unreadable"
                                        << copyHoldsTheTwenty;
    // With nothing written there is no copy and no second alert, hence the single answer. The
    // empty name list makes faults() skip its comparison of names; the check compares the bytes of
    // the file instead.
    QTest::newRow("1 broken file, No, nothing written")
        << broken << QList<int>{0} << Drive([](const App& app) { app.quit(); }) << QStringList{} << ""
        << Check([](const App&) { QCOMPARE(readAll(presetsFile()), planted()); });

    // The 0 answers the question New raises about the edited A. The 7 is thereby dropped, so
    // moving on to B must not ask again, and A in the file must still be as planted.
    QTest::newRow("2 New, No, Cancel, choose another, Yes")
        << Plant(plantTwoPresets) << QList<int>{0} << Drive([](const App& app) {
               app.setCell(0, Column::SmallBlindTableColumn, 7);
               app.preset(0); // "Save Altered Levels?" No
               app.cancelName();
               app.choose(1); // nothing unsaved any more: no question
           })
        << QStringList{"A", "B"} << "" << Check([](const App& app) {
               QCOMPARE(describe(presetInFile(presetsFile(), "A")), describe(structure("A", {1, 2, 3})));
               QCOMPARE(app.rows(), 2);
           });
    // The only question comes when B is chosen. If the cancelled New had left A detached, the
    // added level could not reach it; A must end with 3 + 1 = 4 levels.
    QTest::newRow("2 New, Cancel, add levels, choose another, Yes")
        << Plant(plantTwoPresets) << QList<int>{1} << Drive([](const App& app) {
               app.preset(0);
               app.cancelName(); // New made nothing: A is shown again
               app.addLevel();
               app.choose(1); // Yes: the added level goes into A
           })
        << QStringList{"A", "B"} << "" << Check([](const App& app) {
               QCOMPARE(presetInFile(presetsFile(), "A").numberOfLevels(), 4);
               QCOMPARE(child<QComboBox>(app.page(), "PresetLevelSelector")->currentText(), QString("B"));
           });

    // No answers are queued, as no alert is expected: levels made after New belong to no preset,
    // so Save opens the name panel.
    QTest::newRow("3 New, add levels, Save") << Plant(plantTwoPresets) << QList<int>{} << Drive([](const App& app) {
        app.preset(0);
        app.addLevel();
        app.addLevel();
        app.preset(1); // Save asks for a name as Save As does
        QCOMPARE(app.setup().presetPanel().HiddenRenameOrAdd(), int(PresetNamePanel::SaveAs));
        // Checked while the panel is still open, so that Save cannot have written the new levels
        // over A before a name is given.
        QCOMPARE(describe(presetInFile(presetsFile(), "A")), describe(structure("A", {1, 2, 3})));
        app.name("C");
    }) << QStringList{"A", "B", "C"} << "" << Check([](const App&) {
        QCOMPARE(describe(presetInFile(presetsFile(), "A")), describe(structure("A", {1, 2, 3})));
        QCOMPARE(presetInFile(presetsFile(), "C").numberOfLevels(), 2);
    });

    QTest::newRow("4 delete every preset, import, Save") << Plant([] {
        writePresetsFile(presetsFile(), {structure("Only", {4})});
    }) << QList<int>{1} << Drive([](const App& app) {
        // Deleting the only preset leaves an empty table and no current preset, the state from
        // which the import has to work.
        app.preset(4); // Delete: Yes
        QCOMPARE(app.rows(), 0);
        const QString imported = importFile();
        writePresetsFile(imported, {structure("Imported", {50, 100, 200})});
        // The file dialog takes its answer from the script, so the path must be queued before
        // importPreset() is called.
        FileDialogScript::answer({imported});
        app.setup().importPreset();
        QCOMPARE(child<QComboBox>(app.page(), "PresetLevelSelector")->currentText(), QString("Imported"));
        QCOMPARE(app.rows(), 3);
        // Save asks for no name here, because the imported preset is current and brought its own.
        app.preset(1);
    }) << QStringList{"Imported"} << "" << Check([](const App&) {
        QCOMPARE(describe(presetInFile(presetsFile(), "Imported")), describe(structure("I", {50, 100, 200})));
    });

    // Shared by three rows that differ only in the answer to the question on quitting. The check
    // in the middle makes sure there is something unsaved to ask about.
    const Drive editThenQuit = [](const App& app) {
        app.setCell(0, Column::SmallBlindTableColumn, 7);
        QVERIFY(app.v.mainWindow().isWindowModified());
        app.quit();
    };
    // Cancel must leave everything as it was: window open, still marked as modified, and 1 as the
    // first small blind in the file.
    QTest::newRow("5 quit with changes, Cancel")
        << Plant(plantTwoPresets) << QList<int>{-1} << editThenQuit << QStringList{"A", "B"} << ""
        << Check([](const App& app) {
               QCOMPARE(AlertScript::shown().last().buttons, (QStringList{"Save", "Discard", "Cancel"}));
               QVERIFY(app.v.mainWindow().isVisible());
               QVERIFY(app.v.mainWindow().isWindowModified());
               QCOMPARE(presetInFile(presetsFile(), "A").getSmallBlindAt(0), 1);
           });
    QTest::newRow("5 quit with changes, Save") << Plant(plantTwoPresets) << QList<int>{1} << editThenQuit
                                               << QStringList{"A", "B"} << "" << Check([](const App& app) {
                                                      QVERIFY(!app.v.mainWindow().isVisible());
                                                      QVERIFY(!app.v.mainWindow().isWindowModified());
                                                      QCOMPARE(presetInFile(presetsFile(), "A").getSmallBlindAt(0), 7);
                                                  });
    QTest::newRow("5 quit with changes, Discard")
        << Plant(plantTwoPresets) << QList<int>{0} << editThenQuit << QStringList{"A", "B"} << ""
        << Check([](const App& app) {
               QVERIFY(!app.v.mainWindow().isVisible());
               QCOMPARE(presetInFile(presetsFile(), "A").getSmallBlindAt(0), 1);
           });
    // Answering Save cannot finish at once, as the levels have no name yet, so the window stays
    // open behind the name panel. Once named they are saved, and the second attempt to quit asks
    // nothing.
    QTest::newRow("5 quit after New with levels, Save asks for a name")
        << Plant(plantTwoPresets) << QList<int>{1} << Drive([](const App& app) {
               app.preset(0);
               app.addLevel();
               app.v.mainWindow().close();
               QVERIFY(app.v.mainWindow().isVisible());
               app.name("Kept");
               QVERIFY(!app.v.mainWindow().isWindowModified());
               app.quit();
           })
        << QStringList{"A", "B", "Kept"} << ""
        << Check([](const App& app) { QVERIFY(!app.v.mainWindow().isVisible()); });
    // The question must be asked even though the index does not change; otherwise reloading A from
    // the list would drop the 9.
    QTest::newRow("5 the current preset chosen again, Yes")
        << Plant(plantTwoPresets) << QList<int>{1} << Drive([](const App& app) {
               app.setCell(1, Column::SmallBlindTableColumn, 9);
               app.choose(0);
           })
        << QStringList{"A", "B"} << "" << Check([](const App& app) {
               QCOMPARE(alertTitles(), QStringList{"Save Altered Levels?"});
               QCOMPARE(presetInFile(presetsFile(), "A").getSmallBlindAt(1), 9);
               QVERIFY(!app.v.mainWindow().isWindowModified());
           });
    // Levels taken over from the assistant count as a change just like typed ones. A was planted
    // with three levels, so more than three in the file shows that the suggestion was saved.
    QTest::newRow("5 an accepted suggestion, then another preset, Yes")
        << Plant(plantTwoPresets) << QList<int>{1} << Drive([](const App& app) {
               LevelAssistant& assistant = app.setup().levelAssistant();
               assistant.suggestBlindLevels();
               assistant.panel()->findChild<QPushButton*>("acceptSuggestLevelsButton")->click();
               QCOMPARE(app.setup().presetsAltered(), 1);
               QVERIFY(app.v.mainWindow().isWindowModified());
               app.choose(1);
           })
        << QStringList{"A", "B"} << "" << Check([](const App&) {
               QCOMPARE(alertTitles(), QStringList{"Save Altered Levels?"});
               QVERIFY(presetInFile(presetsFile(), "A").numberOfLevels() > 3);
           });

    // The file is rewritten while the app runs, with "Theirs" in place of B. Keep Mine writes the
    // app's own list, so "Theirs" survives only in the copy, whose bytes are compared with those
    // remembered here.
    QTest::newRow("6 another program changed the file, Keep Mine")
        << Plant(plantTwoPresets) << QList<int>{0} << Drive([](const App& app) {
               writePresetsFile(presetsFile(), {structure("A", {1, 2, 3}), structure("Theirs", {8})});
               planted() = readAll(presetsFile());
               app.preset(0);
               app.name("Mine");
           })
        << QStringList{"A", "B", "Mine"} << "other" << Check([](const App&) {
               const QString copy = keptCopy(QStringLiteral("other"));
               QCOMPARE(readAll(copy), planted());
               QCOMPARE(AlertScript::shown().last().title, QString("Presets file changed"));
               QVERIFY(AlertScript::shown().last().message.contains(copy));
           });
    // Reload leaves the other program's file in place, so nothing is overwritten and no copy is
    // kept.
    QTest::newRow("6 another program changed the file, Reload")
        << Plant(plantTwoPresets) << QList<int>{1} << Drive([](const App& app) {
               writePresetsFile(presetsFile(), {structure("A", {1, 2, 3}), structure("Theirs", {8})});
               app.preset(0);
               app.addLevel();
               app.name("Mine");
               // Their list is shown; the new levels stay in the table, unsaved and guarded.
               QCOMPARE(child<QComboBox>(app.page(), "PresetLevelSelector")->count(), 2);
               QCOMPARE(app.rows(), 1);
               QCOMPARE(app.setup().presetsAltered(), 1);
               // The levels in the table belong to none of the reloaded presets.
               QVERIFY(!app.setup().currentHasPreset());
           })
        << QStringList{"A", "Theirs"} << "" << Check([](const App&) {});

    QTest::newRow("7 File > Quit without changes closes at once")
        << Plant(plantTwoPresets) << QList<int>{} << Drive([](const App& app) { app.quit(); }) << QStringList{"A", "B"}
        << "" << Check([](const App& app) {
               QVERIFY(!app.v.mainWindow().isVisible());
               QVERIFY(AlertScript::shown().isEmpty());
           });
}

// Runs one row. The file is planted and the answers are queued before the app is made, as its
// start reads the one and may use up the other.
void TestNothingLost::faults()
{
    QFETCH(Plant, plant);
    QFETCH(QList<int>, answers);
    QFETCH(Drive, drive);
    QFETCH(QStringList, inFile);
    QFETCH(QString, kept);
    QFETCH(Check, check);

    plant();
    AlertScript::answer(answers);
    Varnello varnello;
    varnello.mainWindow().show();
    const App app{varnello};
    drive(app);
    if (QTest::currentTestFailed())
        return;

    // An answer left over means that an expected question was not asked.
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    // Compared in sorted order, because the order of presets in the file is not the point here. An
    // empty list means the row makes its own check.
    if (!inFile.isEmpty())
        QCOMPARE(sorted(presetNamesInFile(presetsFile())), sorted(inFile));
    // Also holds for rows that name no kind: there, neither sort of copy may exist.
    QCOMPARE(keptCopies(QStringLiteral("unreadable")).size(), kept == "unreadable" ? 1 : 0);
    QCOMPARE(keptCopies(QStringLiteral("other")).size(), kept == "other" ? 1 : 0);
    check(app);
}

void TestNothingLost::changedOnDiskByAnotherApp_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Keep Mine") << 0;
    QTest::newRow("Reload") << 1;
}

// Two apps in one process read the same file before either writes. The second saves first and
// meets no question; the first then finds a file that differs from the one it read.
void TestNothingLost::changedOnDiskByAnotherApp()
{
    QFETCH(int, answer);
    plantTwoPresets();
    Varnello first;
    Varnello second;
    const App one{first};
    const App two{second};
    two.preset(0);
    two.name("From the second");
    const QByteArray theirs = readAll(presetsFile());
    QVERIFY(AlertScript::shown().isEmpty());

    AlertScript::answer({answer});
    one.preset(0);
    one.addLevel();
    one.name("From the first");
    QCOMPARE(alertTitles(), QStringList{"Presets file changed"});
    if (answer == 0) {
        // Keep Mine drops "From the second" from the file, so the copy must hold exactly the bytes
        // the second app wrote.
        QCOMPARE(sorted(presetNamesInFile(presetsFile())), (QStringList{"A", "B", "From the first"}));
        QCOMPARE(readAll(keptCopy(QStringLiteral("other"))), theirs);
        QVERIFY(AlertScript::shown().first().message.contains(keptCopy(QStringLiteral("other"))));
    } else {
        QCOMPARE(readAll(presetsFile()), theirs);
        QVERIFY(keptCopies(QStringLiteral("other")).isEmpty());
        // The reloaded list is A, B and "From the second".
        QCOMPARE(child<QComboBox>(one.page(), "PresetLevelSelector")->count(), 3);
        // The first app's new levels are still there, waiting to be saved.
        QCOMPARE(one.rows(), 1);
        QCOMPARE(one.setup().presetsAltered(), 1);
        // The 1 is Save. The levels have no name yet, so the name panel opens, and the file ends
        // up with the presets of both apps.
        AlertScript::answer({1});
        one.quit();
        QVERIFY(one.setup().presetPanel().isVisible());
        one.name("From the first");
        QCOMPARE(sorted(presetNamesInFile(presetsFile())),
                 (QStringList{"A", "B", "From the first", "From the second"}));
    }
    QCOMPARE(AlertScript::pendingAnswers(), 0);
}

void TestNothingLost::ctrlQAsksLikeTheCloseBox()
{
    plantTwoPresets();
    Varnello varnello;
    MainWindow& window = varnello.mainWindow();
    window.show();
    window.activateWindow();
    // A shortcut works only in an active window, so the key press must wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const App app{varnello};
    QCOMPARE(window.findChild<QAction*>("actionQuit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    app.setCell(0, Column::SmallBlindTableColumn, 7);

    // One Cancel for the shortcut and one for the close box. Cancelling the first keeps the window
    // open for the second, and both must show the same message.
    AlertScript::answer({-1, -1});
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    window.close();
    const QList<platform::AlertRecord> alerts = AlertScript::shown();
    QCOMPARE(alerts.size(), 2);
    QCOMPARE(alerts[0].title, QString("Save changes before quitting?"));
    QCOMPARE(alerts[0].message, QString("The levels of A have changes that are not saved.  Save them before "
                                        "Varnello quits?"));
    QCOMPARE(alerts[1].message, alerts[0].message);
    QVERIFY(window.isVisible());
    // The "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unreplaced,
    // and setWindowModified() has no visible effect without it.
    QVERIFY(window.windowTitle().endsWith("[*]"));
    QVERIFY(window.isWindowModified());
}

void TestNothingLost::soundsSurviveAMove()
{
    // One sound is stored as a full path that no longer exists, the other as a bare file name.
    // Only the first may cause a complaint, and both must lead to the app's present sounds
    // directory.
    const QString gone = QStringLiteral("/gone/checkout/build/share/varnello/sounds/Glass.wav");
    PlistDict stored = settings::defaults();
    stored.insert(settings::RoundSound, gone);
    stored.insert(settings::BreakSound, QStringLiteral("Blow.wav"));
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(stored)).ok);
    // Switched on before the app is made, because the stored sounds are looked up while it starts.
    platform::SoundRecorder::lookAtFiles(true);

    LogCapture log;
    {
        Varnello varnello;
        const Settings& settings = varnello.setupController().settings();
        QCOMPARE(settings.roundSound, platform::defaultSoundPath("Glass"));
        QCOMPARE(settings.breakSound, platform::defaultSoundPath("Blow"));
        const QString line =
            QStringLiteral("Cannot play the sound %1: the file does not exist; Glass is used instead").arg(gone);
        // Compares the whole log, so a second line, about Blow for instance, would fail too.
        QCOMPARE(log.lines(), QStringList{line});
        PreferencesController& prefs = varnello.setupController().preferences();
        prefs.editPrefs();
        QVERIFY(child<QGroupBox>(prefs.prefsPanel(), "soundProblemBox")->isVisible());
        QVERIFY(child<QLabel>(prefs.prefsPanel(), "soundProblemText")->text().contains(line));
        prefs.prefsPanel()->close();
    }
    const auto written = platform::readDictionary(platform::settingsFilePath());
    QVERIFY(written);
    // Closing the preferences stores the bare name and not the path found today, so the setting
    // still works after another move.
    QCOMPARE(written->find(settings::RoundSound)->toString(), QString("Glass.wav"));
    QCOMPARE(written->find(settings::BreakSound)->toString(), QString("Blow.wav"));

    // Read back by name from wherever the app now is, and nothing to say.
    Varnello again;
    QCOMPARE(again.setupController().settings().roundSound, platform::defaultSoundPath("Glass"));
    // Still the one line from the first start: the second adds none.
    QCOMPARE(log.lines().size(), 1);
    // The panel is not open here, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the box would show if the panel did.
    QVERIFY(!child<QGroupBox>(again.setupController().preferences().prefsPanel(), "soundProblemBox")
                 ->isVisibleTo(again.setupController().preferences().prefsPanel()));
}

// A settings file shared with another program: its keys, of every type, survive a money edit on the setup
// tab, closing the preferences and quitting. A load-time stand-in (a break length of 0, a sound on a disk
// that is not there) is not written until the preferences close.
void TestNothingLost::othersKeysSurviveMoneyPreferencesAndQuit()
{
    PlistDict window;
    // Mixes an integer, a real, a boolean and a nested array, so a writer that turns 1.0 into 1 or
    // flattens the nesting can be noticed.
    window.insert(QStringLiteral("Frame"), platform::PlistArray{10, 20.5, platform::PlistArray{true, 1.0}});
    window.insert(QStringLiteral("Opened"), PlistValue::date(-978307200.0));
    PlistDict others;
    others.insert(QStringLiteral("org.example.LastRun"), PlistValue::date(788918400.0));
    // The length of 7 is given because the first byte is zero and would otherwise end the text.
    // The rest includes line ends and characters that XML has to escape.
    others.insert(QStringLiteral("org.example.Bookmark"), PlistValue::data(QByteArray("\x00\xff\r\n<&>", 7)));
    others.insert(QStringLiteral("org.example.Archive"), PlistValue::uid(42));
    others.insert(QStringLiteral("org.example.Ratio"), 0.1);
    others.insert(QStringLiteral("org.example.Enabled"), false);
    others.insert(QStringLiteral("org.example.Window"), window);
    others.insert(QStringLiteral("org.example.Empty"), platform::PlistArray{});
    const QString unmounted = QStringLiteral("/media/usb-stick/Fanfare.wav");
    PlistDict file = settings::defaults();
    file.insert(settings::BreakLength, QStringLiteral("0"));
    file.insert(settings::RoundSound, unmounted);
    for (const auto& [key, value] : others.entries())
        file.insert(key, value);
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(file)).ok);
    platform::SoundRecorder::lookAtFiles(true);
    // Looks for each foreign key before comparing its value, since a missing key leaves nothing to
    // dereference. Keys of the app's own are ignored.
    const auto othersIntact = [&others](const PlistDict& written) {
        for (const auto& [key, value] : others.entries())
            if (!written.contains(key) || !(*written.find(key) == value))
                return false;
        return true;
    };

    {
        Varnello app;
        QCOMPARE(app.settings().settings().breakLength, 5);
        QCOMPARE(app.settings().settings().roundSound, platform::defaultSoundPath("Glass"));
        // Setting the spin box saves the money at once; the file is read straight afterwards, with
        // the app still running.
        app.setupPage().findChild<QSpinBox*>("buyIn")->setValue(25);
        auto written = platform::readDictionary(platform::settingsFilePath());
        QVERIFY(written);
        QVERIFY(othersIntact(*written));
        // The app works with 5 and Glass, but the file must keep the user's 0 and the path on the
        // absent disk, so that the sound is found again when the disk returns.
        QCOMPARE(written->find(settings::BreakLength)->toString(), QStringLiteral("0"));
        QCOMPARE(written->find(settings::RoundSound)->toString(), unmounted);
        QCOMPARE(TournamentMoney::fromDictionary(written->find(settings::TournamentMoney)->toDict()).buyIn, 25);

        PreferencesController& prefs = app.setupController().preferences();
        // Closing the panel is the moment the values it shows replace the stored ones, including
        // those put in while loading.
        prefs.editPrefs();
        prefs.prefsPanel()->close();
        written = platform::readDictionary(platform::settingsFilePath());
        QVERIFY(othersIntact(*written));
        QCOMPARE(written->find(settings::BreakLength)->toString(), QStringLiteral("5"));
        QCOMPARE(written->find(settings::RoundSound)->toString(), QStringLiteral("Glass.wav"));

        // Quitting with the panel open keeps what it shows.
        prefs.editPrefs();
        // The panel is left open on purpose: the 7 must reach the file through quitting alone.
        child<QLineEdit>(prefs.prefsPanel(), "breakLength")->setText(QStringLiteral("7"));
        app.mainWindow().findChild<QAction*>("actionQuit")->trigger();
    }
    const auto written = platform::readDictionary(platform::settingsFilePath());
    QVERIFY(written);
    QVERIFY(othersIntact(*written));
    QCOMPARE(written->find(settings::BreakLength)->toString(), QStringLiteral("7"));
    QCOMPARE(TournamentMoney::fromDictionary(written->find(settings::TournamentMoney)->toDict()).buyIn, 25);
    // For a look with another reader.
    if (const QString copy = qEnvironmentVariable("VARNELLO_SETTINGS_COPY"); !copy.isEmpty()) {
        // QFile::copy() does not overwrite an existing file, so an older copy has to go first.
        QFile::remove(copy);
        QVERIFY(QFile::copy(platform::settingsFilePath(), copy));
    }
}

void TestNothingLost::soundThatCannotBePlayedIsSaidOnce()
{
    const QString notASound = m_seams->filePath(QStringLiteral("Broken.wav"));
    // This file exists, so only trying to play it shows that it is no sound. The missing one is
    // not created at all.
    QVERIFY(writeBytes(notASound, QByteArray(4096, 'x')));
    const QString missing = m_seams->filePath(QStringLiteral("Missing.wav"));
    LogCapture log;
    SettingsStore store(platform::settingsFilePath());
    PreferencesController prefs(store, nullptr);
    prefs.loadPrefs();
    // Two dialogs will open, and the answers go in that order: the broken file to the rounds, the
    // missing one to the breaks.
    FileDialogScript::answer({notASound, missing});
    child<QPushButton>(prefs.prefsPanel(), "soundForRoundsButton")->click();
    child<QPushButton>(prefs.prefsPanel(), "soundForBreaksButton")->click();

    // The real player tries the file that is no sound; the missing one is known at once.
    platform::SoundRecorder::disable();
    // Each preview is pressed twice, yet each file may be reported only once.
    for (int k = 0; k < 2; ++k) {
        child<QPushButton>(prefs.prefsPanel(), "previewRoundButton")->click();
        child<QPushButton>(prefs.prefsPanel(), "previewBreakButton")->click();
    }
    // Where no audio output is there at all, that is said too, once, beside the two files.
    const auto fileLines = [&log] { return log.lines().filter(QStringLiteral("Cannot play the sound ")).size(); };
    // The player reports an unplayable file some time after the click, so the count is awaited and
    // not read at once.
    QTRY_COMPARE(fileLines(), 2);
    QTest::qWait(300); // the second try of the same file has had its time to be reported too
    QCOMPARE(fileLines(), 2);
    // At most one, as it depends on whether the machine running the test has an audio output.
    QVERIFY(log.lines().filter(QStringLiteral("Sounds cannot be played on this computer")).size() <= 1);
    QCOMPARE(log.lines().filter(QStringLiteral("Cannot play the sound %1: ").arg(notASound)).size(), 1);
    QCOMPARE(
        log.lines().filter(QStringLiteral("Cannot play the sound %1: the file does not exist").arg(missing)).size(), 1);
    QVERIFY(child<QLabel>(prefs.prefsPanel(), "soundProblemText")->text().contains(notASound));
    QVERIFY(child<QLabel>(prefs.prefsPanel(), "soundProblemText")->text().contains(missing));
}

void TestNothingLost::filesBesideThePresetsAreLeftAlone()
{
    // Names of the same shape as a save's temporary are the user's own copies: a start never removes them.
    plantTwoPresets();
    // The copies are made to look an hour old, so that clearing away by age would catch them as
    // well as clearing away by name.
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const QStringList planted = {QStringLiteral("Varnello.Levels.plist.backup"), QStringLiteral("Varnello.plist.before"),
                                 QStringLiteral("Varnello.Levels.plist.old123"), QStringLiteral("Varnello.plist.Zz9Yy8"),
                                 QStringLiteral("Varnello.Levels.plist.unreadable-2026-01-01T00-00-00")};
    for (const QString& name : planted) {
        const QString path = m_seams->filePath(name);
        QVERIFY(writeBytes(path, "the user's own"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is set after the content, because writing would renew it, and setFileTime()
        // needs the file to be open.
        QVERIFY(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }

    LogCapture log;
    Varnello varnello;
    const QStringList left = QDir(m_seams->path()).entryList(QDir::Files);
    for (const QString& name : planted) {
        QVERIFY2(left.contains(name), qPrintable(name));
        // Existing is not enough: the content must also be unchanged. The presets themselves must
        // still load beside these files, both of them.
        QCOMPARE(readAll(m_seams->filePath(name)), QByteArray("the user's own"));
    }
    QCOMPARE(varnello.setupController().presets().size(), 2);
}

// The file dialog returns the presets file itself as the target. Writing the export there would
// replace the whole list by a single preset, so the file must keep its bytes; the queued 1 closes
// the message.
void TestNothingLost::exportOverThePresetsFileIsRefused()
{
    plantTwoPresets();
    const QByteArray before = readAll(presetsFile());
    Varnello varnello;
    FileDialogScript::answer({presetsFile()});
    AlertScript::answer({1});
    varnello.setupController().exportPreset();
    QCOMPARE(alertTitles(), QStringList{"Preset not exported"});
    QCOMPARE(readAll(presetsFile()), before);
}

// Makes the application object and runs the slots. The .moc file has to follow because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestNothingLost)
#include "tst_NothingLost.moc"
