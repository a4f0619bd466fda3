/*
 * Drives the level table of a structure editor with Qt Test and compares what its model shows with
 * what the controller holds. Apart from the Tab test, each test loads a small structure, acts on
 * it through cell edits, clicks or keys, and then checks cells, levels and presetsAltered().
 * init() and cleanup() run around every data row, so each row works on a newly built Editor and
 * its own ScriptedSeams. Levels are compared as text from describe(): one group per level,
 * separated by spaces, with small blind, big blind and ante first and the minutes last.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>

#include <memory>

#include "Alerts.h"
#include "Children.h"
#include "EditorFixture.h"
#include "LevelTableModel.h"
#include "ScriptedSeams.h"

using platform::AlertScript;
using Column = LevelTableModel::Column;

class TestLevelTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addingToAnEmptyStructure();
    void elapsedTimes_data();
    void elapsedTimes();
    void smallBlindEdit_data();
    void smallBlindEdit();
    void anteEdit_data();
    void anteEdit();
    void timeEdit_data();
    void timeEdit();
    void equalValueMarksNothing_data();
    void equalValueMarksNothing();
    void breakCheckBoxClick();
    void deletingLevels_data();
    void deletingLevels();
    void tabLeavesTheTable_data();
    void tabLeavesTheTable();

private:
    // Declared before m_editor so that, if both are still set when the test object dies, the
    // editor is destroyed first. cleanup() keeps the same order by hand.
    std::unique_ptr<ScriptedSeams> m_dir;
    std::unique_ptr<Editor> m_editor;
};

void TestLevelTable::initTestCase()
{
    // Anything that formats or parses with the default locale now gives the same text on every
    // machine, whatever its regional settings.
    QLocale::setDefault(QLocale::c());
}

void TestLevelTable::init()
{
    // The seams must be in place before the Editor is built. A failed check here makes Qt Test
    // skip the test function, which would otherwise use a null m_editor.
    m_dir = std::make_unique<ScriptedSeams>();
    QVERIFY(m_dir->isValid());
    m_editor = std::make_unique<Editor>();
}

void TestLevelTable::cleanup()
{
    m_editor.reset();
    // A scripted answer left over means that an alert the test counted on was not shown. Checking
    // it here covers every test, and keeps an unused answer from going unnoticed into the next
    // row.
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    m_dir.reset();
}

void TestLevelTable::addingToAnEmptyStructure()
{
    // With no level to continue from, the first added level is all zeros, minutes included. The
    // second click has a single level to build on, and since its blinds are 0 the result is zeros
    // again.
    m_editor->load(LevelDataContainer());
    m_editor->clickLevelSegment(0);
    QCOMPARE(m_editor->model().rowCount(), 1);
    QCOMPARE(describe(m_editor->controller().getMyLevels()), QString("0/0/0/0/0"));
    QCOMPARE(m_editor->cell(0, Column::LevelTableColumn), 1);
    QCOMPARE(m_editor->elapsed(0), QString("0:00"));
    QCOMPARE(m_editor->model().data(m_editor->model().index(0, Column::BreakTableColumn), Qt::CheckStateRole),
             QVariant(Qt::Unchecked));
    QCOMPARE(m_editor->controller().presetsAltered(), 1);

    m_editor->clickLevelSegment(0);
    QCOMPARE(describe(m_editor->controller().getMyLevels()), QString("0/0/0/0/0 0/0/0/0/0"));
    QCOMPARE(m_editor->cell(1, Column::LevelTableColumn), 2);
}

void TestLevelTable::elapsedTimes_data()
{
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<int>("breakAt");
    QTest::addColumn<QStringList>("expected");
    // Each entry is the running total at the end of its level: 15, 30, 50 and 125 minutes, the
    // last shown as 2:05. A breakAt of -1 means that no level is flagged as a break.
    QTest::newRow("mixed durations") << QList<int>{15, 15, 20, 75} << -1 << QStringList{"0:15", "0:30", "0:50", "2:05"};
    QTest::newRow("a break changes nothing")
        << QList<int>{15, 15, 20, 75} << 1 << QStringList{"0:15", "0:30", "0:50", "2:05"};
    QStringList eighteen;
    // The expected text is worked out with integer arithmetic: for k = 5, 75 minutes give 75 / 60
    // = 1 and 75 % 60 = 15, hence "1:15".
    for (int k = 1; k <= 18; ++k)
        eighteen << QString::asprintf("%d:%02d", k * 15 / 60, k * 15 % 60);
    QTest::newRow("18 levels of 15") << QList<int>(18, 15) << -1 << eighteen;
}

void TestLevelTable::elapsedTimes()
{
    QFETCH(QList<int>, times);
    QFETCH(int, breakAt);
    QFETCH(QStringList, expected);
    // The round brackets matter: QList<int>(n, 10) is n entries of 10, while braces would make a
    // list of the two numbers. The blinds are only filler, as this test looks at times alone.
    m_editor->load(structure("Times", QList<int>(times.size(), 10), times));
    if (breakAt >= 0)
        QVERIFY(m_editor->model().setData(m_editor->model().index(breakAt, Column::BreakTableColumn), Qt::Checked,
                                          Qt::CheckStateRole));
    QStringList shown;
    for (int row = 0; row < m_editor->model().rowCount(); ++row)
        shown << m_editor->elapsed(row);
    QCOMPARE(shown, expected);
}

void TestLevelTable::smallBlindEdit_data()
{
    QTest::addColumn<bool>("cascade");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    // Cascading carries the new step downwards: 50 is 30 above the 20 of level 2, so the levels
    // after it become 80 and 110. Without the cascade they keep 40 and 60.
    QTest::newRow("level 3, cascading") << true << 2 << 50
                                        << "10/20/0/0/15 20/40/0/0/15 50/100/0/0/15 80/160/0/0/15 110/220/0/0/15";
    QTest::newRow("level 3, not cascading")
        << false << 2 << 50 << "10/20/0/0/15 20/40/0/0/15 50/100/0/0/15 40/80/0/0/15 60/120/0/0/15";
    // Level 1 has no level above it to take a step from, so even with the box ticked only its own
    // blinds change.
    QTest::newRow("level 1, cascading") << true << 0 << 15
                                        << "15/30/0/0/15 20/40/0/0/15 30/60/0/0/15 40/80/0/0/15 60/120/0/0/15";
}

void TestLevelTable::smallBlindEdit()
{
    QFETCH(bool, cascade);
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QString, expected);
    m_editor->load(structure("Blinds", {10, 20, 30, 40, 60}));
    child<QCheckBox>(m_editor->page(), "cascadingBlindUpdates")->setChecked(cascade);
    m_editor->setCell(row, Column::SmallBlindTableColumn, value);
    QCOMPARE(describe(m_editor->controller().getMyLevels()), expected);
    // Editing the small blind also rewrites the big blind of the same row to twice its value,
    // whether or not the edit cascades.
    QCOMPARE(m_editor->cell(row, Column::BigBlindTableColumn), 2 * value);
    QCOMPARE(m_editor->controller().presetsAltered(), 1);
}

void TestLevelTable::anteEdit_data()
{
    QTest::addColumn<bool>("cascade");
    QTest::addColumn<QList<int>>("expected");
    // An ante is copied unchanged to every level below the edited one, and the three levels above
    // it keep 0. Blinds differ here, as they cascade by a step.
    QTest::newRow("cascading") << true << QList<int>{0, 0, 0, 25, 25, 25, 25, 25, 25, 25};
    QTest::newRow("not cascading") << false << QList<int>{0, 0, 0, 25, 0, 0, 0, 0, 0, 0};
}

void TestLevelTable::anteEdit()
{
    QFETCH(bool, cascade);
    QFETCH(QList<int>, expected);
    m_editor->load(structure("Antes", {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
    child<QCheckBox>(m_editor->page(), "cascadingAnteUpdates")->setChecked(cascade);
    m_editor->setCell(3, Column::AnteTableColumn, 25);
    QList<int> antes;
    for (int row = 0; row < 10; ++row)
        antes << m_editor->cell(row, Column::AnteTableColumn);
    QCOMPARE(antes, expected);
}

void TestLevelTable::timeEdit_data()
{
    QTest::addColumn<bool>("cascade");
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QStringList>("elapsed");
    // The edited row is the last of four, so the 20s above it show that a time cascade reaches
    // every level and not just the later ones. The 15s in the other row are what structure() gives
    // when no times are passed.
    QTest::newRow("cascading") << true << QList<int>{20, 20, 20, 20} << QStringList{"0:20", "0:40", "1:00", "1:20"};
    QTest::newRow("not cascading") << false << QList<int>{15, 15, 15, 20}
                                   << QStringList{"0:15", "0:30", "0:45", "1:05"};
}

void TestLevelTable::timeEdit()
{
    QFETCH(bool, cascade);
    QFETCH(QList<int>, times);
    QFETCH(QStringList, elapsed);
    m_editor->load(structure("Times", {10, 20, 30, 40}));
    child<QCheckBox>(m_editor->page(), "cascadingTimeUpdates")->setChecked(cascade);
    m_editor->setCell(3, Column::LevelTimeTableColumn, 20);
    QList<int> shownTimes;
    QStringList shownElapsed;
    for (int row = 0; row < 4; ++row) {
        shownTimes << m_editor->cell(row, Column::LevelTimeTableColumn);
        shownElapsed << m_editor->elapsed(row);
    }
    QCOMPARE(shownTimes, times);
    QCOMPARE(shownElapsed, elapsed);
}

void TestLevelTable::equalValueMarksNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    // These are the values that level 2 of the loaded structure already holds: 20, its double 40,
    // no ante, 15 minutes, no break. The int casts are needed because a value streamed into a row
    // must have exactly the type of its column, not the enum's.
    QTest::newRow("small blind") << int(Column::SmallBlindTableColumn) << int(Qt::EditRole) << QVariant(20);
    QTest::newRow("big blind") << int(Column::BigBlindTableColumn) << int(Qt::EditRole) << QVariant(40);
    QTest::newRow("ante") << int(Column::AnteTableColumn) << int(Qt::EditRole) << QVariant(0);
    QTest::newRow("minutes") << int(Column::LevelTimeTableColumn) << int(Qt::EditRole) << QVariant(15);
    QTest::newRow("break") << int(Column::BreakTableColumn) << int(Qt::CheckStateRole) << QVariant(Qt::Unchecked);
}

void TestLevelTable::equalValueMarksNothing()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    m_editor->load(structure("Same", {10, 20, 30}));
    // Every box on: an unchanged value must not cascade either.
    child<QCheckBox>(m_editor->page(), "cascadingBlindUpdates")->setChecked(true);
    child<QCheckBox>(m_editor->page(), "cascadingAnteUpdates")->setChecked(true);
    child<QCheckBox>(m_editor->page(), "cascadingTimeUpdates")->setChecked(true);
    const QString before = describe(m_editor->controller().getMyLevels());
    // setData() has to return false for an unchanged value. The edit roles then go through
    // setCell() as well, which takes an int and so has no counterpart for the check state.
    QVERIFY(!m_editor->model().setData(m_editor->model().index(1, column), value, role));
    if (role == Qt::EditRole)
        m_editor->setCell(1, column, value.toInt());
    QCOMPARE(describe(m_editor->controller().getMyLevels()), before);
    QCOMPARE(m_editor->controller().presetsAltered(), 0);
}

void TestLevelTable::breakCheckBoxClick()
{
    m_editor->load(structure("Breaks", {10, 20, 30}));
    QTableView* table = child<QTableView>(m_editor->page(), "LevelTable");
    // The click positions are taken from the laid-out cell, so an invalid rectangle would send the
    // mouse events to a meaningless spot.
    const QRect cell = table->visualRect(m_editor->model().index(1, Column::BreakTableColumn));
    QVERIFY(cell.isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_editor->controller().getMyLevels().getBreakAt(1), 1);
    QCOMPARE(m_editor->controller().presetsAltered(), 1);
    // Beside the box, a click selects the row and leaves the flag alone.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 2, cell.center().y()));
    QCOMPARE(m_editor->controller().getMyLevels().getBreakAt(1), 1);
    // A second click on the box clears the flag again, which shows that the box toggles and does
    // not merely set it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_editor->controller().getMyLevels().getBreakAt(1), 0);
}

void TestLevelTable::deletingLevels_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("prompted");
    QTest::addColumn<QList<int>>("smallBlinds");
    QTest::addColumn<int>("altered");
    QTest::addColumn<bool>("byKey");
    // Selected rows count from 0, so {1, 4} is levels 2 and 5. In the scripted answers 1 is Yes
    // and 0 is No; they are not positions in the button list, where Yes comes first. Only a
    // deletion of several levels asks, so the other rows script no answer.
    QTest::newRow("levels 2 and 5, Yes") << QList<int>{1, 4} << QList<int>{1} << true << QList<int>{10, 30, 40, 60} << 1
                                         << false;
    QTest::newRow("levels 2 and 5, No") << QList<int>{1, 4} << QList<int>{0} << true
                                        << QList<int>{10, 20, 30, 40, 50, 60} << 0 << false;
    QTest::newRow("one level") << QList<int>{2} << QList<int>{} << false << QList<int>{10, 20, 40, 50, 60} << 1
                               << false;
    QTest::newRow("one level, Delete key")
        << QList<int>{2} << QList<int>{} << false << QList<int>{10, 20, 40, 50, 60} << 1 << true;
    QTest::newRow("nothing selected") << QList<int>{} << QList<int>{} << false << QList<int>{10, 20, 30, 40, 50, 60}
                                      << 1 << false;
}

void TestLevelTable::deletingLevels()
{
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, answers);
    QFETCH(bool, prompted);
    QFETCH(QList<int>, smallBlinds);
    QFETCH(int, altered);
    QFETCH(bool, byKey);
    m_editor->load(structure("Delete", {10, 20, 30, 40, 50, 60}, {10, 15, 20, 25, 30, 35}));
    m_editor->selectRows(selected);
    // The answers are queued before the click or key press, because the alert is raised and
    // answered while that event is being handled.
    AlertScript::answer(answers);
    if (byKey) {
        QTableView* table = child<QTableView>(m_editor->page(), "LevelTable");
        table->activateWindow();
        table->setFocus();
        // Keyboard focus takes effect only in the active window, so the key press waits for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(table->window()));
        QTest::keyClick(table, Qt::Key_Delete);
    } else {
        m_editor->clickLevelSegment(1);
    }

    QCOMPARE(AlertScript::shown().size(), prompted ? 1 : 0);
    if (prompted) {
        QCOMPARE(AlertScript::shown().first().title, QString("Delete Multiple Levels"));
        QCOMPARE(AlertScript::shown().first().message, QString("Are you sure you want to delete multiple levels?"));
        QCOMPARE(AlertScript::shown().first().buttons, (QStringList{"Yes", "No"}));
    }
    const LevelDataContainer& levels = m_editor->controller().getMyLevels();
    QList<int> shownSmall;
    QList<int> shownNumbers;
    int minutes = 0;
    for (int row = 0; row < m_editor->model().rowCount(); ++row) {
        shownSmall << m_editor->cell(row, Column::SmallBlindTableColumn);
        shownNumbers << m_editor->cell(row, Column::LevelTableColumn);
        // The running total is rebuilt from the minutes the levels still hold. After levels 2 and
        // 5 go, 10, 20, 25 and 35 remain, so the table must show 0:10, 0:30, 0:55 and 1:30.
        minutes += levels.getTimeAt(row);
        QCOMPARE(m_editor->elapsed(row), QString::asprintf("%d:%02d", minutes / 60, minutes % 60));
    }
    QCOMPARE(shownSmall, smallBlinds);
    QList<int> expectedNumbers;
    // Level numbers must close up to 1, 2, 3 and so on after a deletion, with no gap where a level
    // was.
    for (int k = 1; k <= smallBlinds.size(); ++k)
        expectedNumbers << k;
    QCOMPARE(shownNumbers, expectedNumbers);
    QCOMPARE(m_editor->controller().presetsAltered(), altered);
}


void TestLevelTable::tabLeavesTheTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("editing");
    QTest::newRow("tab") << int(Qt::Key_Tab) << false;
    QTest::newRow("shift tab") << int(Qt::Key_Backtab) << false;
    QTest::newRow("tab while editing a cell") << int(Qt::Key_Tab) << true;
    QTest::newRow("shift tab while editing a cell") << int(Qt::Key_Backtab) << true;
}

// Tab moved from cell to cell through every level, so a keyboard could not get past the table.
void TestLevelTable::tabLeavesTheTable()
{
    QFETCH(int, key);
    QFETCH(bool, editing);
    auto* table = child<QTableView>(m_editor->page(), "LevelTable");
    QWidget* window = table->window();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    table->setFocus();
    // No structure is loaded here, so the test relies on the new Editor already having at least
    // four levels and an editable number in this column.
    const QModelIndex cell = table->model()->index(3, 1);
    table->setCurrentIndex(cell);
    if (editing) {
        table->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "77");
    }
    // The key goes to whichever widget has the focus: the open cell editor when editing, otherwise
    // the table. Shift is passed along with Backtab, as a real keyboard would send it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QWidget* focus = QApplication::focusWidget();
    // Focus must have left the table altogether. A cell editor or the viewport is a descendant of
    // the table, so landing on one of those counts as still being inside.
    QVERIFY2(focus && focus != table && !table->isAncestorOf(focus),
             qPrintable(focus ? focus->metaObject()->className() : "nothing"));
    // What was typed into the cell is kept.
    if (editing)
        QCOMPARE(table->model()->data(cell, Qt::EditRole).toInt(), 77);
}

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The .moc file is
// included because the class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TestLevelTable)
#include "tst_leveltable.moc"
