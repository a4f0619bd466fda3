/*
 * Drives the chips table and the plan panel of a real setup page and reads the outcome from the
 * status line, the level model and the controller. A test types its chips into an editor that
 * already holds six levels, 40 players and a stack of 10000, and the setup takes up a cell change
 * without a further step. The plan test then goes from those chips through the panel back into the
 * levels. The seams hold the scripted answers and the preferences directory, so they are made
 * before the editor and released after it.
 */
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "Alerts.h"
#include "ChipsGroup.h"
#include "Children.h"
#include "EditorFixture.h"
#include "LevelTableModel.h"
#include "PlanChart.h"
#include "PlanPanel.h"
#include "ScriptedSeams.h"

using platform::AlertScript;

namespace {
// The order is that of the table's columns, as the names are passed as column indexes. typeCase()
// fills columns 0 to 4 in the same order and leaves ColourUpAfter empty.
enum ChipColumn { Value, Colour, Name, InCase, PerPlayer, ColourUpAfter };
} // namespace

// The Chips group and the plan, driven through the real setup page.
class TestChipsSetup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    void cleanup();

    void typedChipsGoIntoThePresetAndMarkLevels();
    void badChipsSayWhatToDo_data();
    void badChipsSayWhatToDo();
    void noChipsAsToday();
    void planReplacesTheLevels();
    void planTooShortSaysWhatItCanDo();

private:
    QTableWidget* chipTable() const { return child<QTableWidget>(m_editor->page(), "chipTable"); }
    QString status() const { return child<QLabel>(m_editor->page(), "chipsStatus")->text(); }
    void setChipCell(int row, int column, const QString& text) const;
    // The room's case: 25s, 100s and 500s, a stack of 10,000 of 8, 18 and 16.
    void typeCase() const;

    // Declared before the editor, so that the editor is also destroyed first if cleanup() did not
    // get that far.
    std::unique_ptr<ScriptedSeams> m_seams;
    std::unique_ptr<Editor> m_editor;
};

void TestChipsSetup::init()
{
    m_seams = std::make_unique<ScriptedSeams>();
    QVERIFY(m_seams->isValid());
    m_editor = std::make_unique<Editor>();
    // The big blinds are twice the small ones. Only 75/150 and 150/300, levels 3 and 5, cannot be
    // paid with 100s and 500s alone, which the marking test relies on.
    m_editor->load(structure(QStringLiteral("Test"), {25, 50, 75, 100, 150, 200}));
    child<QLineEdit>(m_editor->page(), "numberOfPlayers")->setText(QStringLiteral("40"));
    child<QLineEdit>(m_editor->page(), "initialStack")->setText(QStringLiteral("10000"));
}

void TestChipsSetup::cleanup()
{
    m_editor.reset();
    // An answer still waiting means that an alert the test counted on did not come. The editor is
    // gone by now, so alerts from its closing are counted too.
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    m_seams.reset();
}

void TestChipsSetup::setChipCell(int row, int column, const QString& text) const
{
    QTableWidgetItem* item = chipTable()->item(row, column);
    // A failed check returns from this helper only; the calling test is marked as failed but runs
    // on.
    QVERIFY(item);
    item->setText(text);
}

void TestChipsSetup::typeCase() const
{
    // A stack is 8 × 25 + 18 × 100 + 16 × 500 = 200 + 1800 + 8000 = 10000. The case serves 400 / 8
    // = 50, 1000 / 18 = 55 and 700 / 16 = 43 players, so the purple chips set the limit of 43 that
    // the status names.
    const QList<QStringList> rows = {{"25", "#2e7d32", "green", "400", "8"},
                                     {"100", "#111111", "black", "1000", "18"},
                                     {"500", "#6a1b9a", "purple", "700", "16"}};
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // The row has to exist before its cells are filled, since setChipCell() needs an item in
        // the cell.
        child<QPushButton>(m_editor->page(), "addChipButton")->click();
        for (int column = 0; column < rows[row].size(); ++column)
            setChipCell(int(row), column, rows[row][column]);
    }
}

void TestChipsSetup::typedChipsGoIntoThePresetAndMarkLevels()
{
    typeCase();
    const LevelDataContainer& levels = m_editor->controller().getMyLevels();
    QCOMPARE(levels.chipSet().denominations(), (QList<int>{25, 100, 500}));
    QCOMPARE(levels.chipSet().chips()[0].name, QStringLiteral("green"));
    QVERIFY(m_editor->controller().presetsAltered());
    QVERIFY2(status().contains(QStringLiteral("The case holds enough chips for 43 players.")), qPrintable(status()));

    // The director moves the 25s to after level 2: levels 3 and 5 (75/150, 150/300) need them.
    setChipCell(0, ColourUpAfter, QStringLiteral("2"));
    const LevelTableModel& model = m_editor->model();
    const QString tip = model.data(model.index(2, LevelTableModel::SmallBlindTableColumn), Qt::ToolTipRole).toString();
    QVERIFY2(tip.startsWith(QStringLiteral("Small blind 75 needs 25s, raced off after level 2")), qPrintable(tip));
    // Row 2 is level 3, whose big blind of 150 is no multiple of 100. Row 3 is level 4 with
    // 100/200 and must stay unmarked.
    QVERIFY(model.data(model.index(2, LevelTableModel::BigBlindTableColumn), Qt::BackgroundRole).isValid());
    QVERIFY(!model.data(model.index(3, LevelTableModel::BigBlindTableColumn), Qt::BackgroundRole).isValid());
    QVERIFY2(status().contains(QStringLiteral("cannot pay level 3, 5")), qPrintable(status()));

    // Back to the proposal: nothing marked; the proposal shows in brackets.
    setChipCell(0, ColourUpAfter, QString());
    QVERIFY(model.data(model.index(2, LevelTableModel::SmallBlindTableColumn), Qt::ToolTipRole).isNull());
    QVERIFY(!status().contains(QStringLiteral("cannot pay")));
}

void TestChipsSetup::badChipsSayWhatToDo_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");

    // The message counts rows from one, so index 1 is row 2.
    QTest::newRow("a chip of 0") << 1 << int(Value) << "0"
                                 << "The chip in row 2 has no value: give it one above 0, or remove it.";
    // Typed in capitals while the green of the 25s is in small letters: the colours are compared
    // as colours, not as text.
    QTest::newRow("a colour twice") << 2 << int(Colour) << "#2E7D32"
                                    << "The 25s and the 500s have the same colour (green)";
    // One 500 fewer: 200 + 1800 + 15 × 500 = 9500.
    QTest::newRow("a make-up short") << 2 << int(PerPlayer) << "15"
                                     << "The chips of a starting stack add up to 9500, not 10000";
}

void TestChipsSetup::badChipsSayWhatToDo()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    typeCase();
    setChipCell(row, column, typed);
    QVERIFY2(status().contains(said), qPrintable(status()));
    // The structure stays usable: its levels are as they were.
    QCOMPARE(m_editor->controller().getMyLevels().numberOfLevels(), 6);
}

void TestChipsSetup::noChipsAsToday()
{
    QVERIFY(m_editor->controller().getMyLevels().chipSet().isEmpty());
    QVERIFY2(status().startsWith(QStringLiteral("No chips: the levels are not checked")), qPrintable(status()));
    QVERIFY(status().contains(QStringLiteral("Expected length for 40 players: about")));
    const LevelTableModel& model = m_editor->model();
    for (int row = 0; row < model.rowCount(); ++row)
        QVERIFY(model.data(model.index(row, LevelTableModel::SmallBlindTableColumn), Qt::ToolTipRole).isNull());
    // Loading the levels and filling in players and stack in init() does not count as a change to
    // the presets.
    QVERIFY(!m_editor->controller().presetsAltered());
}

void TestChipsSetup::planReplacesTheLevels()
{
    typeCase();
    m_editor->controller().openPlan();
    PlanPanel* panel = m_editor->controller().planPanel();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(child<QSpinBox>(panel, "planPlayers")->value(), 40);
    QCOMPARE(child<QSpinBox>(panel, "planStack")->value(), 10000);
    // Computes the plan here and now, so that the checks below read a result for the players and
    // stack just compared.
    panel->recompute();
    QVERIFY2(panel->plan().fits, qPrintable(panel->summary()));
    QVERIFY2(panel->summary().startsWith(QStringLiteral("Expected length about")), qPrintable(panel->summary()));
    QVERIFY(!child<PlanChart>(panel, "planChart")->steps().isEmpty());
    // Kept before the click, as the number the editor must show afterwards. Using the plan
    // replaces the levels; the preset's name and its chips stay.
    const int planned = panel->plan().levels.numberOfLevels();
    QCOMPARE(child<QTableWidget>(panel, "planTable")->rowCount(), planned);

    child<QPushButton>(panel, "usePlanButton")->click();
    const LevelDataContainer& levels = m_editor->controller().getMyLevels();
    QCOMPARE(levels.numberOfLevels(), planned);
    QCOMPARE(levels.getName(), QStringLiteral("Test"));
    QCOMPARE(levels.chipSet().denominations(), (QList<int>{25, 100, 500}));
    QCOMPARE(m_editor->model().rowCount(), planned);
    QVERIFY(m_editor->controller().presetsAltered());
    QVERIFY2(!status().contains(QStringLiteral("cannot pay")), qPrintable(status()));
}

void TestChipsSetup::planTooShortSaysWhatItCanDo()
{
    typeCase();
    m_editor->controller().openPlan();
    PlanPanel* panel = m_editor->controller().planPanel();
    child<QDoubleSpinBox>(panel, "planHours")->setValue(1.0);
    panel->recompute();
    QVERIFY(!panel->plan().fits);
    QVERIFY2(panel->summary().contains(QStringLiteral("1:00 is too short for 40 players")), qPrintable(panel->summary()));
    // What it can do instead can still be used.
    QVERIFY(child<QPushButton>(panel, "usePlanButton")->isEnabled());
    // Closes the panel without taking the plan over.
    panel->reject();
}

QTEST_MAIN(TestChipsSetup)
#include "tst_ChipsSetup.moc"
