/*
 * Drives the level editor as a user would, choosing, creating, saving, renaming and deleting
 * presets, and compares the selector, the level table, the controller's preset list and the
 * presets file afterwards. Before a test, init() makes a fresh ScriptedSeams directory; the test
 * may then write a presets file of its own and calls start(), which builds an Editor that reads
 * it. Alerts are answered from a script, so an answer has to be queued before the click that
 * raises the question. Destroying the editor and calling start() again stands for a restart.
 * cleanup() fails a test that queued an answer no alert took.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>

#include "Alerts.h"
#include "Children.h"
#include "EditorFixture.h"
#include "FileBytes.h"
#include "LevelTableModel.h"
#include "LogCapture.h"
#include "Paths.h"
#include "PresetNamePanel.h"
#include "PropertyList.h"
#include "ScriptedSeams.h"

using platform::AlertScript;
using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;
using Column = LevelTableModel::Column;

// Lets a PlistValue be a column of a data-driven test: addColumn and QFETCH carry their values
// through Qt's meta-type system.
Q_DECLARE_METATYPE(platform::PlistValue)

namespace {
// The two presets a first start creates, in selector order: this one is index 0 and T1000 is index
// 1. Tests that call choosePreset(1) rely on that order.
const QString B2550 = QStringLiteral("Builtin 25/50 Blinds");
const QString T1000 = QStringLiteral("Builtin T1000 Blinds");
// A name full of placeholders. Passed as a format string, or through a second arg() call, it would
// come out altered, so finding it intact shows that names are treated as plain text.
const QString FormatName = QStringLiteral("50% %1 %@ %d");
} // namespace

class TestPresets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStart();
    void unusableFileAnsweredNo();
    void choosingAnotherPresetAfterAChange_data();
    void choosingAnotherPresetAfterAChange();
    void choosingTheSamePresetAgain_data();
    void choosingTheSamePresetAgain();
    void newWithUnsavedChanges_data();
    void newWithUnsavedChanges();
    void newThenCancelOnTheNamePanel_data();
    void newThenCancelOnTheNamePanel();
    void saveAfterNewAndCancelAsksForAName();
    void saveAsAfterAChange();
    void rename_data();
    void rename();
    void deleteCurrentPreset_data();
    void deleteCurrentPreset();
    void deleteTheOnlyPreset();
    void newYesWithNoPreset();
    void renameAfterEveryPresetWasDeleted();
    void selectorMismatchIsLogged();
    void currentStructureIsOneObject();
    void valuesChangedOnReadingAreSaid_data();
    void valuesChangedOnReadingAreSaid();
    void marksGoOnceTheFileHoldsWhatIsShown();

private:
    // Reads whatever the presets file holds at that moment, so a test that needs special contents
    // writes them first.
    std::unique_ptr<Editor> start();
    QString presetsFile() const { return platform::presetsFilePath(); }
    // Leaves the editor with one unsaved change. The value must differ from the stored one, or
    // there would be no change to flag.
    void editFirstSmallBlind(Editor& editor, int value);

    // Has to outlive the editor, which works on files in this directory. Tests keep their editor
    // in a local variable, so it is gone before cleanup() runs.
    std::unique_ptr<ScriptedSeams> m_dir;
};

void TestPresets::initTestCase()
{
    // Fixes how numbers are turned into text, so that the expected strings don't depend on the
    // language settings of the machine.
    QLocale::setDefault(QLocale::c());
}

void TestPresets::init()
{
    m_dir = std::make_unique<ScriptedSeams>();
    // A failure here makes Qt Test skip the test function, so no test runs without its directory.
    QVERIFY(m_dir->isValid());
}

void TestPresets::cleanup()
{
    // An answer left over means that an expected question was not asked. Without this check such a
    // test could still pass, because the missing alert leaves no other trace.
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    m_dir.reset();
}

std::unique_ptr<Editor> TestPresets::start()
{
    return std::make_unique<Editor>();
}

void TestPresets::editFirstSmallBlind(Editor& editor, int value)
{
    editor.setCell(0, Column::SmallBlindTableColumn, value);
    // A failed QCOMPARE returns from this helper alone; the calling test carries on, though it is
    // already marked as failed.
    QCOMPARE(editor.controller().presetsAltered(), 1);
}

void TestPresets::firstStart()
{
    // No presets file exists yet, so the editor supplies the two built-in presets, writes them out
    // and loads the first, all without asking anything.
    auto editor = start();
    QCOMPARE(AlertScript::shown().size(), 0);
    QCOMPARE(editor->selectorItems(), (QStringList{B2550, T1000}));
    QCOMPARE(child<QComboBox>(editor->page(), "PresetLevelSelector")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(editor->page(), "PresetLevelSelector")->currentText(), B2550);
    QCOMPARE(editor->model().rowCount(), 18);
    // Row 17 is the last of the 18 levels, so this value and the elapsed time below cover the far
    // end of the table.
    QCOMPARE(editor->cell(17, Column::SmallBlindTableColumn), 4000);
    QCOMPARE(editor->elapsed(17), QString("4:30"));
    QCOMPARE(editor->controller().getMyLevels().getName(), B2550);
    QVERIFY(QFile::exists(presetsFile()));
    QCOMPARE(presetNamesInFile(presetsFile()).size(), 2);
    // describe() gives a form of the whole structure that can be compared, so one check covers
    // what was written for the preset and not just its name.
    QCOMPARE(describe(presetInFile(presetsFile(), T1000)), describe(LevelDataContainer::builtinT1000()));

    // After a restart the presets are read back as they were written.
    editor.reset();
    // The old editor was destroyed first on purpose: the assignment alone would build the second
    // one while the first was still alive.
    editor = start();
    QCOMPARE(AlertScript::shown().size(), 0);
    QCOMPARE(editor->controller().presets().size(), 2);
    QCOMPARE(editor->model().rowCount(), 18);
}

void TestPresets::unusableFileAnsweredNo()
{
    QVERIFY(writeBytes(presetsFile(), "this is no property list"));
    // The question comes up while the editor is being built, so the answer must be waiting before
    // start(). In these scripts 1 is Yes or Ok, 0 is No and -1 is Cancel.
    AlertScript::answer({0});
    auto editor = start();
    QCOMPARE(AlertScript::shown().size(), 1);
    // After No the editor runs without presets; it does not fall back to the built-in ones.
    QCOMPARE(editor->selectorItems(), QStringList());
    QCOMPARE(editor->model().rowCount(), 0);

    // Save, Save As, Rename and Delete have nothing to work on.
    for (int segment = 1; segment <= 4; ++segment) {
        editor->clickPresetSegment(segment);
        QVERIFY(!editor->panelVisible());
    }
    // The segments run from 0 to 4, so 5 matches no action. It has to be ignored: no further
    // alert, no panel.
    editor->controller().addDeletePresets(5);
    QCOMPARE(AlertScript::shown().size(), 1);
    QVERIFY(!editor->panelVisible());
    // Nothing done so far may touch the file the user declined to replace. It is set aside at the
    // first real write, further down.
    QCOMPARE(readAll(presetsFile()), QByteArray("this is no property list"));

    // Segment 0 is New, which needs no current preset and so still works here.
    editor->clickPresetSegment(0);
    QVERIFY(editor->panelVisible());
    editor->typePresetName(FormatName);
    // The first write keeps the unreadable file beside the new one and says where.
    AlertScript::answer({1});
    editor->clickPanelOk();
    QCOMPARE(AlertScript::shown().size(), 2);
    QCOMPARE(AlertScript::shown().last().title, QString("Unreadable presets kept"));
    // The kept file has a varying ending, so it is looked up by pattern. Exactly one match also
    // shows that a single write leaves a single copy.
    const QStringList kept =
        QDir(m_dir->path()).entryList({QStringLiteral("Varnello.Levels.plist.unreadable-*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readAll(m_dir->filePath(kept.first())), QByteArray("this is no property list"));
    QVERIFY(AlertScript::shown().last().message.contains(m_dir->filePath(kept.first())));
    QVERIFY(!editor->panelVisible());
    QCOMPARE(editor->selectorItems(), QStringList{FormatName});
    QCOMPARE(child<QComboBox>(editor->page(), "PresetLevelSelector")->currentIndex(), 0);
    // The remembered index has to follow the selector, because it tells which preset an unsaved
    // change belongs to when another one is chosen.
    QCOMPARE(editor->controller().previousSelectedItemIndex(), 0);
    QCOMPARE(presetNamesInFile(presetsFile()), QStringList{FormatName});

    // A taken name is refused, and the name shows unchanged in the message.
    editor->clickPresetSegment(2);
    editor->typePresetName(FormatName);
    AlertScript::answer({1});
    editor->clickPanelOk();
    QCOMPARE(AlertScript::shown().last().title, QString("Name already exists"));
    // The expected text is spelled out because the name contains its own %1, which one
    // substitution too many would replace.
    QCOMPARE(AlertScript::shown().last().message,
             QString("The name 50% %1 %@ %d already exists, please provide a unique identifier"));
    QCOMPARE(AlertScript::shown().last().buttons, QStringList{"Ok"});
    // After a refusal the panel stays open with the typed text, so the user can correct the name.
    // Cancel, below, closes it and empties the field.
    QVERIFY(editor->panelVisible());
    QCOMPARE(editor->controller().presetPanel().PresetNameTitle()->text(), FormatName);
    QCOMPARE(editor->controller().presets().size(), 1);
    editor->clickPanelCancel();
    QVERIFY(!editor->panelVisible());
    QCOMPARE(editor->controller().presetPanel().PresetNameTitle()->text(), QString());
}

void TestPresets::choosingAnotherPresetAfterAChange_data()
{
    QTest::addColumn<int>("answer");
    // The numbers are the scripted answers, which the test also uses to work out what should be
    // stored.
    QTest::newRow("Yes stores the change") << 1;
    QTest::newRow("No drops it") << 0;
}

void TestPresets::choosingAnotherPresetAfterAChange()
{
    QFETCH(int, answer);
    auto editor = start();
    editFirstSmallBlind(*editor, 30);
    AlertScript::answer({answer});
    editor->choosePreset(1);

    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown().first().title, QString("Save Altered Levels?"));
    QCOMPARE(AlertScript::shown().first().message,
             QString("You have altered the current level.  Save before changing?"));
    QCOMPARE(AlertScript::shown().first().buttons, (QStringList{"Yes", "No"}));
    // 10 is the first small blind of T1000. The new preset is loaded after either answer; the
    // answer decides just what happens to the old one.
    QCOMPARE(editor->cell(0, Column::SmallBlindTableColumn), 10);
    QCOMPARE(editor->controller().getMyLevels().getName(), T1000);
    QCOMPARE(editor->controller().presetsAltered(), 0);
    QCOMPARE(editor->controller().previousSelectedItemIndex(), 1);

    // The edit went from 25 to 30. Yes stores 30, No leaves 25, and the list in memory must agree
    // with the file.
    const int storedSmall = answer == 1 ? 30 : 25;
    QCOMPARE(editor->controller().presets()[0].getSmallBlindAt(0), storedSmall);
    // The big blind follows the small one: storing 30 gives 60, while dropping the change leaves
    // 50.
    QCOMPARE(editor->controller().presets()[0].getBigBlindAt(0), 2 * storedSmall);
    QCOMPARE(presetInFile(presetsFile(), B2550).getSmallBlindAt(0), storedSmall);
    // Storing one preset rewrites the file, so the other preset is checked for having come through
    // unchanged.
    QCOMPARE(describe(presetInFile(presetsFile(), T1000)), describe(LevelDataContainer::builtinT1000()));
}

void TestPresets::choosingTheSamePresetAgain_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes stores the change") << 1;
    QTest::newRow("No brings the stored levels back") << 0;
}

void TestPresets::choosingTheSamePresetAgain()
{
    QFETCH(int, answer);
    auto editor = start();
    editFirstSmallBlind(*editor, 30);
    AlertScript::answer({answer});
    // Index 0 is already current. Choosing it again still counts as leaving the altered levels, so
    // the question comes up and No reloads the stored 25 over the edited 30.
    editor->choosePreset(0);
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown().first().title, QString("Save Altered Levels?"));
    const int stored = answer == 1 ? 30 : 25;
    QCOMPARE(editor->cell(0, Column::SmallBlindTableColumn), stored);
    QCOMPARE(presetInFile(presetsFile(), B2550).getSmallBlindAt(0), stored);
    QCOMPARE(editor->controller().presetsAltered(), 0);
}

void TestPresets::newWithUnsavedChanges_data()
{
    QTest::addColumn<int>("answer");
    // New offers a third button that choosing another preset does not: Cancel, which calls off the
    // whole action.
    QTest::newRow("Cancel") << -1;
    QTest::newRow("No") << 0;
    QTest::newRow("Yes") << 1;
}

void TestPresets::newWithUnsavedChanges()
{
    QFETCH(int, answer);
    auto editor = start();
    editFirstSmallBlind(*editor, 30);
    AlertScript::answer({answer});
    editor->clickPresetSegment(0);

    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown().first().title, QString("Save Altered Levels?"));
    QCOMPARE(AlertScript::shown().first().buttons, (QStringList{"Yes", "No", "Cancel"}));
    // The selector keeps showing the old preset while the new one has no name, which gives Cancel
    // on the name panel something to go back to.
    QCOMPARE(child<QComboBox>(editor->page(), "PresetLevelSelector")->currentText(), B2550);
    QCOMPARE(editor->controller().previousSelectedItemIndex(), 0);
    // Cancel leaves everything as it was before the click: the table holds the edited 30, the
    // stored preset still has 25, and the change stays flagged as unsaved.
    if (answer == -1) {
        QVERIFY(!editor->panelVisible());
        QCOMPARE(editor->model().rowCount(), 18);
        QCOMPARE(editor->cell(0, Column::SmallBlindTableColumn), 30);
        QCOMPARE(editor->controller().presetsAltered(), 1);
        QCOMPARE(editor->controller().presets()[0].getSmallBlindAt(0), 25);
        return;
    }
    QVERIFY(editor->panelVisible());
    // The levels are cleared as soon as the question is answered, before a name is given.
    QCOMPARE(editor->model().rowCount(), 0);
    QCOMPARE(editor->controller().getMyLevels().getName(), QString());
    const int stored = answer == 1 ? 30 : 25;
    QCOMPARE(editor->controller().presets()[0].getSmallBlindAt(0), stored);
    QCOMPARE(presetInFile(presetsFile(), B2550).getSmallBlindAt(0), stored);
    // The dropped changes are gone with the levels; the empty structure has nothing to lose.
    QCOMPARE(editor->controller().presetsAltered(), 0);
    // Until the name panel is confirmed, the current structure belongs to no preset, although the
    // selector still shows one.
    QVERIFY(!editor->controller().currentHasPreset());

    editor->typePresetName("Evening");
    editor->clickPanelOk();
    QCOMPARE(editor->selectorItems(), (QStringList{B2550, T1000, "Evening"}));
    // The new preset goes to the end of the list, after indexes 0 and 1, and becomes the selected
    // one.
    QCOMPARE(child<QComboBox>(editor->page(), "PresetLevelSelector")->currentIndex(), 2);
    QCOMPARE(editor->controller().previousSelectedItemIndex(), 2);
    QCOMPARE(editor->controller().getMyLevels().getName(), QString("Evening"));
    // Naming stores the empty structure, not the levels that were on screen before New.
    QCOMPARE(editor->controller().presets()[2].numberOfLevels(), 0);
    QCOMPARE(editor->controller().presetsAltered(), 0);
    QCOMPARE(presetNamesInFile(presetsFile()).size(), 3);
}

void TestPresets::newThenCancelOnTheNamePanel_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("stored levels") << false;
    QTest::newRow("unsaved changes, not saved at New") << true;
}

void TestPresets::newThenCancelOnTheNamePanel()
{
    QFETCH(bool, edited);
    auto editor = start();
    if (edited) {
        editFirstSmallBlind(*editor, 30);
        // Queued just for the edited row. Unchanged levels raise no question, and a spare answer
        // would fail cleanup().
        AlertScript::answer({0});
    }
    editor->clickPresetSegment(0);
    QVERIFY(editor->panelVisible());
    QCOMPARE(editor->model().rowCount(), 0);
    editor->typePresetName("Discarded");
    editor->clickPanelCancel();
    QVERIFY(!editor->panelVisible());
    // Cancel makes nothing: the shown preset's levels come back, less the changes New's question dropped.
    QCOMPARE(child<QComboBox>(editor->page(), "PresetLevelSelector")->currentText(), B2550);
    QCOMPARE(editor->model().rowCount(), 18);
    QCOMPARE(editor->cell(0, Column::SmallBlindTableColumn), 25);
    QCOMPARE(editor->controller().presetsAltered(), 0);
    // Tells a real return to the preset from a table that merely looks the same: a later Save must
    // go to this preset again.
    QVERIFY(editor->controller().currentHasPreset());
    QCOMPARE(editor->controller().presets().size(), 2);
    QCOMPARE(describe(editor->controller().presets()[0]), describe(LevelDataContainer::builtin2550()));
    QCOMPARE(describe(presetInFile(presetsFile(), B2550)), describe(LevelDataContainer::builtin2550()));
}

void TestPresets::saveAfterNewAndCancelAsksForAName()
{
    auto editor = start();
    // Levels of no preset (the last preset deleted) stay so after New and Cancel: Save asks for a name.
    while (!editor->controller().presets().isEmpty()) {
        // Each round uses one confirmation and removes one preset, so the two built-in presets
        // take two rounds.
        AlertScript::answer({1});
        editor->clickPresetSegment(4);
    }
    // Adds one level to the empty table. That alone is an unsaved change, which is why New asks
    // and needs the answer 0.
    editor->clickLevelSegment(0);
    AlertScript::answer({0});
    editor->clickPresetSegment(0);
    editor->clickPanelCancel();
    // With no preset behind the levels, Cancel has nothing to reload and the table stays empty.
    QCOMPARE(editor->model().rowCount(), 0);
    editor->clickLevelSegment(0);
    editor->clickPresetSegment(1);
    QVERIFY(editor->panelVisible());
    // Save turns into Save As when there is no preset to write to. The panel's mode shows which
    // action Ok will carry out.
    QCOMPARE(editor->controller().presetPanel().HiddenRenameOrAdd(), int(PresetNamePanel::SaveAs));
    editor->typePresetName("Late Game");
    editor->clickPanelOk();
    QCOMPARE(editor->selectorItems(), QStringList{"Late Game"});
    QCOMPARE(presetInFile(presetsFile(), "Late Game").numberOfLevels(), 1);
    QCOMPARE(editor->controller().presetsAltered(), 0);
}

void TestPresets::saveAsAfterAChange()
{
    auto editor = start();
    editFirstSmallBlind(*editor, 30);
    // Save As is the way to keep an edit without touching the preset it was made on: the 30 goes
    // into the copy and the original keeps its 25.
    editor->clickPresetSegment(2);
    QVERIFY(editor->panelVisible());
    editor->typePresetName("Friday Night");
    editor->clickPanelOk();

    QVERIFY(!editor->panelVisible());
    QCOMPARE(editor->selectorItems(), (QStringList{B2550, T1000, "Friday Night"}));
    QCOMPARE(child<QComboBox>(editor->page(), "PresetLevelSelector")->currentIndex(), 2);
    // The copy becomes the current preset, so later edits and questions concern it and no longer
    // the original.
    QCOMPARE(editor->controller().previousSelectedItemIndex(), 2);
    QCOMPARE(editor->controller().presetsAltered(), 0);
    QCOMPARE(editor->controller().getMyLevels().getName(), QString("Friday Night"));
    QCOMPARE(editor->controller().presets()[2].getSmallBlindAt(0), 30);
    QCOMPARE(describe(editor->controller().presets()[0]), describe(LevelDataContainer::builtin2550()));
    QCOMPARE(presetInFile(presetsFile(), "Friday Night").getSmallBlindAt(0), 30);
    QCOMPARE(describe(presetInFile(presetsFile(), B2550)), describe(LevelDataContainer::builtin2550()));

    editor.reset();
    editor = start();
    QCOMPARE(editor->controller().presets().size(), 3);
    // After reading the file back, the test asks for the name's presence and makes no demand on
    // its position.
    QVERIFY(editor->selectorItems().contains("Friday Night"));
}

void TestPresets::rename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // A preset's own name counts as taken, too. The comparison is exact, so the same words in
    // other letter case pass as a new name.
    QTest::newRow("its own name") << B2550 << false;
    QTest::newRow("another preset's name") << T1000 << false;
    QTest::newRow("differs only in case") << "builtin 25/50 blinds" << true;
    QTest::newRow("format characters") << FormatName << true;
}

void TestPresets::rename()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    auto editor = start();
    // Made before the rename so that the test can tell storing a name from storing levels.
    editFirstSmallBlind(*editor, 30);
    editor->clickPresetSegment(3);
    QVERIFY(editor->panelVisible());
    editor->typePresetName(name);
    if (!accepted)
        AlertScript::answer({1});
    editor->clickPanelOk();

    if (!accepted) {
        QCOMPARE(AlertScript::shown().size(), 1);
        QCOMPARE(AlertScript::shown().first().title, QString("Name already exists"));
        QCOMPARE(AlertScript::shown().first().message,
                 QString("The name %1 already exists, please provide a unique identifier").arg(name));
        QVERIFY(editor->panelVisible());
        QCOMPARE(editor->selectorItems(), (QStringList{B2550, T1000}));
        // A refused rename must not lose the pending edit or its flag.
        QCOMPARE(editor->controller().presetsAltered(), 1);
        QCOMPARE(presetNamesInFile(presetsFile()).size(), 2);
        return;
    }
    QCOMPARE(AlertScript::shown().size(), 0);
    QVERIFY(!editor->panelVisible());
    QCOMPARE(editor->selectorItems(), (QStringList{name, T1000}));
    QCOMPARE(child<QComboBox>(editor->page(), "PresetLevelSelector")->currentIndex(), 0);
    QCOMPARE(editor->controller().getMyLevels().getName(), name);
    // Rename stores the name only: the changed level stays unsaved and still guarded.
    QCOMPARE(editor->cell(0, Column::SmallBlindTableColumn), 30);
    // The table shows 30 while the stored preset still has 25, even though the rename has just
    // written the file.
    QCOMPARE(editor->controller().presets()[0].getSmallBlindAt(0), 25);
    QCOMPARE(editor->controller().presetsAltered(), 1);
    QVERIFY(presetNamesInFile(presetsFile()).contains(name));
    QVERIFY(!presetNamesInFile(presetsFile()).contains(B2550));
    // Yes must now store the pending levels under the new name. Had the old name been kept for
    // saving, the edit would miss its preset or bring the old name back.
    AlertScript::answer({1});
    editor->choosePreset(1);
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown().first().title, QString("Save Altered Levels?"));
    QCOMPARE(editor->controller().presets()[0].getName(), name);
    QCOMPARE(presetInFile(presetsFile(), name).getSmallBlindAt(0), 30);
}

void TestPresets::deleteCurrentPreset_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("loaded");
    // After a delete, the preset that moves up into the freed index is loaded. Deleting index 1 of
    // A, B, C brings C to index 1; deleting index 2 leaves no such index, so the last one, B, is
    // loaded.
    QTest::newRow("in the middle") << 1 << 1 << QStringList{"A", "C"} << "C";
    QTest::newRow("at the end") << 2 << 1 << QStringList{"A", "B"} << "B";
    QTest::newRow("at the start") << 0 << 1 << QStringList{"B", "C"} << "B";
    QTest::newRow("answered No") << 1 << 0 << QStringList{"A", "B", "C"} << "B";
}

void TestPresets::deleteCurrentPreset()
{
    QFETCH(int, current);
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    QFETCH(QString, loaded);
    // The three structures differ in both length and values, so loading the wrong one can't go
    // unnoticed.
    writePresetsFile(presetsFile(), {structure("A", {1, 2}), structure("B", {10, 20, 30}), structure("C", {100})});
    auto editor = start();
    QCOMPARE(editor->selectorItems(), (QStringList{"A", "B", "C"}));
    editor->choosePreset(current);
    // No stored level has the value 7, so finding it later proves that the edit survived.
    editFirstSmallBlind(*editor, 7);
    AlertScript::answer({answer});
    editor->clickPresetSegment(4);

    // One alert in total: Delete asks for its own confirmation and does not ask about the unsaved
    // change as well.
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown().first().title, QString("Delete Preset"));
    QCOMPARE(AlertScript::shown().first().message, QString("Are you sure you want to delete the selected preset?"));
    QCOMPARE(editor->selectorItems(), left);
    QCOMPARE(presetNamesInFile(presetsFile()).size(), left.size());
    QCOMPARE(child<QComboBox>(editor->page(), "PresetLevelSelector")->currentText(), loaded);
    QCOMPARE(editor->controller().getMyLevels().getName(), loaded);
    // After No, the preset and the edit on it both remain, still unsaved.
    if (answer == 0) {
        QCOMPARE(editor->cell(0, Column::SmallBlindTableColumn), 7);
        QCOMPARE(editor->controller().presetsAltered(), 1);
        return;
    }
    // The unsaved change goes with the deleted preset.
    QCOMPARE(
        describe(editor->controller().getMyLevels()),
        describe(
            editor->controller().presets()[child<QComboBox>(editor->page(), "PresetLevelSelector")->currentIndex()]));
    QCOMPARE(editor->controller().presetsAltered(), 0);
}

void TestPresets::deleteTheOnlyPreset()
{
    writePresetsFile(presetsFile(), {structure("Only", {5, 10})});
    auto editor = start();
    // Created after start(), so that it captures what the delete logs and nothing from the loading
    // before it.
    LogCapture log;
    AlertScript::answer({1});
    editor->clickPresetSegment(4);
    QCOMPARE(editor->selectorItems(), QStringList());
    QCOMPARE(child<QComboBox>(editor->page(), "PresetLevelSelector")->currentIndex(), -1);
    QCOMPARE(editor->model().rowCount(), 0);
    QCOMPARE(log.lines(), QStringList{"Preset Level Selector Problem!!"});
    // Deleting the last preset leaves a readable file without presets instead of removing it. A
    // missing file would bring the built-in presets back at the next start.
    QVERIFY(QFile::exists(presetsFile()));
    QCOMPARE(presetNamesInFile(presetsFile()), QStringList());
}

void TestPresets::newYesWithNoPreset()
{
    QVERIFY(writeBytes(presetsFile(), "garbage"));
    AlertScript::answer({0});
    auto editor = start();
    // One level added to an empty table counts as an unsaved change even though no preset is
    // current.
    editor->clickLevelSegment(0);
    QCOMPARE(editor->controller().presetsAltered(), 1);
    AlertScript::answer({1});
    editor->clickPresetSegment(0);
    // The count includes the alert from the start, so New has added exactly one.
    QCOMPARE(AlertScript::shown().size(), 2);
    // With no preset to store into, "Yes" asks for a name for the levels instead of dropping them.
    QVERIFY(editor->panelVisible());
    QCOMPARE(editor->controller().presets().size(), 0);
    QCOMPARE(editor->model().rowCount(), 1);
    editor->typePresetName("First");
    // Confirming the name causes the first write, and with it the notice that the unreadable file
    // was kept.
    AlertScript::answer({1});
    editor->clickPanelOk();
    QCOMPARE(AlertScript::shown().last().title, QString("Unreadable presets kept"));
    QCOMPARE(editor->selectorItems(), QStringList{"First"});
    QCOMPARE(presetNamesInFile(presetsFile()), QStringList{"First"});
    QCOMPARE(presetInFile(presetsFile(), "First").numberOfLevels(), 1);
}

void TestPresets::renameAfterEveryPresetWasDeleted()
{
    writePresetsFile(presetsFile(), {structure("Only", {5, 10})});
    auto editor = start();
    editor->clickPresetSegment(3);
    // The rename panel is left open on purpose while the preset it was opened for is deleted
    // underneath it.
    QVERIFY(editor->panelVisible());
    AlertScript::answer({1});
    editor->clickPresetSegment(4);
    QCOMPARE(editor->controller().presets().size(), 0);
    QVERIFY(editor->panelVisible());

    editor->typePresetName("Renamed");
    // Ok finds nothing to rename. It closes the panel and clears the field, but creates no preset
    // and gives the current levels no name.
    editor->clickPanelOk();
    QVERIFY(!editor->panelVisible());
    QCOMPARE(editor->controller().presetPanel().PresetNameTitle()->text(), QString());
    QCOMPARE(editor->controller().presets().size(), 0);
    QCOMPARE(editor->selectorItems(), QStringList());
    QCOMPARE(editor->controller().getMyLevels().getName(), QString());
    QCOMPARE(presetNamesInFile(presetsFile()), QStringList());
}

void TestPresets::selectorMismatchIsLogged()
{
    auto editor = start();
    editFirstSmallBlind(*editor, 30);
    // Changes the text in the selector alone, so that entry 1 no longer agrees with the preset at
    // index 1 in the list.
    child<QComboBox>(editor->page(), "PresetLevelSelector")->setItemText(1, FormatName);
    LogCapture log;
    editor->choosePreset(1);
    // The mismatch comes first, followed by two lines per index: the selector's text, then the
    // preset's name. They agree at index 0 and differ at index 1.
    QCOMPARE(log.lines(), (QStringList{
                              "The preset selector string 50% %1 %@ %d & the data file string Builtin T1000 Blinds "
                              "don't match!!",
                              "0 (1) - Builtin 25/50 Blinds",
                              "0 (1) - Builtin 25/50 Blinds",
                              "1 (1) - 50% %1 %@ %d",
                              "1 (1) - Builtin T1000 Blinds",
                          }));
    // The choice is given up before the question about unsaved changes, so the edit, its flag and
    // the remembered index all stay as they were.
    QCOMPARE(AlertScript::shown().size(), 0);
    QCOMPARE(editor->cell(0, Column::SmallBlindTableColumn), 30);
    QCOMPARE(editor->controller().presetsAltered(), 1);
    QCOMPARE(editor->controller().previousSelectedItemIndex(), 0);
}

void TestPresets::currentStructureIsOneObject()
{
    auto editor = start();
    // Code that holds on to this address must see every later structure through it. Loading,
    // saving and deleting therefore have to change the object's contents and not put another
    // object in its place.
    const LevelDataContainer* current = &editor->controller().getMyLevels();
    editor->choosePreset(1);
    editor->clickPresetSegment(2);
    editor->typePresetName("Copy");
    editor->clickPanelOk();
    AlertScript::answer({1});
    editor->clickPresetSegment(4);
    QCOMPARE(&editor->controller().getMyLevels(), current);
    // An edit made in the table is in the object the clock holds at once.
    editor->setCell(2, Column::LevelTimeTableColumn, 40);
    QCOMPARE(current->getTimeAt(2), 40);
}

namespace {
// A presets file of one preset "Odd" of two levels (25/50, 50/100, 15 minutes), one value written as given.
void writeOddPreset(const QString& path, const QString& key, const PlistValue& second)
{
    // The value is swapped in the packaged dictionary, not in the container, so that the file can
    // hold numbers the container could not, such as 15.5 minutes.
    LevelDataContainer odd = structure(QStringLiteral("Odd"), {25, 50}, {15, 15});
    PlistDict preset = odd.packagedDict();
    // The key must be one that packagedDict() writes, as the lookup result is used without a
    // check. The array is changed as a copy and then put back.
    PlistArray values = preset.find(key)->toArray();
    // Index 1 is what the alert calls level 2. Level 1 stays normal and serves as the comparison.
    values[1] = second;
    preset.insert(key, values);
    PlistDict file;
    file.insert(QStringLiteral("Odd"), preset);
    QVERIFY(platform::writePropertyList(path, PlistValue(file)).ok);
}
} // namespace

void TestPresets::valuesChangedOnReadingAreSaid_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<PlistValue>("written");
    QTest::addColumn<QString>("said"); // as the alert lists it
    QTest::addColumn<int>("kept");
    // The fraction is cut off: 15.5 becomes 15, where rounding would give 16.
    QTest::newRow("fraction of a minute") << "Times" << int(Column::LevelTimeTableColumn) << PlistValue(15.5)
                                          << "\"Odd\", level 2, Times: 15.5 is read as 15" << 15;
    // Values too large for 32 bits stop at the limit. Keeping just the low 32 bits would turn
    // 99999999999 into 1215752191, which looks like an ordinary number.
    QTest::newRow("small blind beyond 32 bits")
        << "Small Blinds" << int(Column::SmallBlindTableColumn) << PlistValue(qint64(99999999999))
        << "\"Odd\", level 2, Small Blinds: 99999999999 is read as 2147483647" << 2147483647;
    // The lower limit is written as a subtraction because 2147483648 does not fit an int; the
    // plain literal would have a wider type than the int column.
    QTest::newRow("negative beyond 32 bits") << "Antes" << int(Column::AnteTableColumn)
                                             << PlistValue(qint64(-5000000000))
                                             << "\"Odd\", level 2, Antes: -5000000000 is read as -2147483648"
                                             << -2147483647 - 1;
    // A real number needs its own row: C++ does not define converting an out-of-range double to
    // int, so the limit has to be applied before the conversion.
    QTest::newRow("real beyond 32 bits") << "Big Blinds" << int(Column::BigBlindTableColumn) << PlistValue(1e12)
                                         << "\"Odd\", level 2, Big Blinds: 1e+12 is read as 2147483647"
                                         << 2147483647;
}

void TestPresets::valuesChangedOnReadingAreSaid()
{
    QFETCH(QString, key);
    QFETCH(int, column);
    QFETCH(PlistValue, written);
    QFETCH(QString, said);
    QFETCH(int, kept);
    writeOddPreset(presetsFile(), key, written);
    // Taken before the start and compared afterwards, to show that reading changes the values in
    // memory and leaves the file alone.
    const QByteArray before = readAll(presetsFile());
    auto editor = start();

    // Once, when the file is read: which value, what it was and what it is now.
    QCOMPARE(AlertScript::shown().size(), 1);
    const platform::AlertRecord alert = AlertScript::shown()[0];
    QCOMPARE(alert.title, QStringLiteral("Presets read with changes"));
    QVERIFY2(alert.message.contains(said), qPrintable(alert.message));
    QVERIFY(alert.message.contains(presetsFile()));
    QCOMPARE(readAll(presetsFile()), before);

    // In the table: the cell holds what is used, says what the file held, and stands out; the line under
    // the table says that the preset has such cells.
    QCOMPARE(editor->cell(1, column), kept);
    const QModelIndex cell = editor->model().index(1, column);
    const QString tip = cell.data(Qt::ToolTipRole).toString();
    // Picks the original number out of the alert text: the part after the colon is "15.5 is read
    // as 15", and its first word is 15.5, so the tip must say "held 15.5 here".
    QVERIFY2(tip.contains(QStringLiteral("held %1 here").arg(said.section(QStringLiteral(": "), 1).section(' ', 0, 0))),
             qPrintable(tip));
    QVERIFY(cell.data(Qt::BackgroundRole).isValid());
    // The same column one row up was read unchanged, so it must carry no mark.
    QVERIFY(!editor->model().index(0, column).data(Qt::ToolTipRole).isValid());
    QVERIFY(!editor->model().index(0, column).data(Qt::BackgroundRole).isValid());
    // isVisibleTo() asks whether the label would show once its parent does, so the result doesn't
    // depend on the window being on screen.
    QVERIFY(child<QLabel>(editor->page(), "levelTableStatus")
                ->isVisibleTo(child<QTableView>(editor->page(), "LevelTable")->parentWidget()));
    QVERIFY2(
        child<QLabel>(editor->page(), "levelTableStatus")->text().contains(QStringLiteral("One value of this preset")),
        qPrintable(child<QLabel>(editor->page(), "levelTableStatus")->text()));

    // A restart without a save says it again: the file still holds the value.
    AlertScript::clear();
    editor.reset();
    editor = start();
    QCOMPARE(AlertScript::shown().size(), 1);
}

void TestPresets::marksGoOnceTheFileHoldsWhatIsShown()
{
    writeOddPreset(presetsFile(), QStringLiteral("Times"), PlistValue(15.5));
    auto editor = start();
    AlertScript::clear();
    // The same index is used for the checks up to the save, which works because editing and saving
    // leave the rows in place. It belongs to the first editor's model and must not be used after
    // that editor is destroyed.
    const QModelIndex minutes = editor->model().index(1, Column::LevelTimeTableColumn);
    QVERIFY(minutes.data(Qt::ToolTipRole).isValid());

    // Edited, the cell no longer speaks of the file's value.
    editor->setCell(1, Column::LevelTimeTableColumn, 20);
    QVERIFY(!minutes.data(Qt::ToolTipRole).isValid());
    // Going back to 15 restores the value that was read, while the file still holds 15.5, so the
    // mark has to come back.
    editor->setCell(1, Column::LevelTimeTableColumn, 15);
    QVERIFY(minutes.data(Qt::ToolTipRole).isValid());

    // Saved, the file holds what the table shows: no mark, no word, and no alert at the next start.
    editor->clickPresetSegment(1);
    QCOMPARE(presetInFile(presetsFile(), QStringLiteral("Odd")).getTimeAt(1), 15);
    QVERIFY(!minutes.data(Qt::ToolTipRole).isValid());
    QVERIFY(!minutes.data(Qt::BackgroundRole).isValid());
    QVERIFY(child<QLabel>(editor->page(), "levelTableStatus")->text().isEmpty());
    editor.reset();
    editor = start();
    QVERIFY(AlertScript::shown().isEmpty());
}

// Supplies main() for this test program. The moc file is included after it because a class with
// Q_OBJECT declared in a source file needs its generated code in the same file.
QTEST_MAIN(TestPresets)
#include "tst_presets.moc"
