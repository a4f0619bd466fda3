/*
 * Types extreme, malformed and ordinary numbers into the level table and the player and stack
 * fields, and checks what is kept, shown and said about them. Two outcomes run through the tests:
 * a whole number too large for a cell is held at 2147483647, the largest 32-bit int, while text
 * that is not a whole number is refused and leaves the level unchanged. init() gives every data
 * row a new Editor with three levels, which some tests replace with their own structure. Cells are
 * edited through openCell(), which returns the live line edit, so the key presses take the same
 * path as a user's.
 */
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>

#include "Alerts.h"
#include "Children.h"
#include "EditorFixture.h"
#include "LevelTableModel.h"
#include "ScriptedSeams.h"
#include "WholeNumberField.h"

using platform::AlertScript;
using Column = LevelTableModel::Column;

// Extreme and unusable numbers typed into the real level table and fields: the figures shown must
// stay whole and true, never wrap around or come from a misread text.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cellsReadAsTheRoomWritesThem_data();
    void cellsReadAsTheRoomWritesThem();
    void typedCell_data();
    void typedCell();
    void refusedCellLeftByFocusSaysWhatItKept();
    void newLevelAndCascadeHoldAtTheLargestBlind_data();
    void newLevelAndCascadeHoldAtTheLargestBlind();
    void elapsedTimesOfHugeDurations();
    void playersAndStackFields_data();
    void playersAndStackFields();
    void deletingManyLevelsIsOneOperation();

private:
    // Returns null when no line edit opened for the cell, so callers check the result before
    // typing. The view owns the editor, and the pointer is good only until the view closes it.
    QLineEdit* openCell(int row, int column);

    // Has to outlive m_editor, hence the order of these two members and of the resets in
    // cleanup().
    std::unique_ptr<ScriptedSeams> m_dir;
    std::unique_ptr<Editor> m_editor;
};

void TestNumbers::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestNumbers::init()
{
    m_dir = std::make_unique<ScriptedSeams>();
    QVERIFY(m_dir->isValid());
    m_editor = std::make_unique<Editor>();
    // The starting point for every expected text below: blinds 25/50, 50/100 and 75/150, no antes,
    // 15 minutes each. Tests that type into row 1 are changing level 2.
    m_editor->load(structure(QStringLiteral("Numbers"), {25, 50, 75}, {15, 15, 15}));
}

void TestNumbers::cleanup()
{
    m_editor.reset();
    // Catches a scripted answer that no alert used up, which would mean an expected question was
    // never asked.
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    m_dir.reset();
}

QLineEdit* TestNumbers::openCell(int row, int column)
{
    QTableView* table = child<QTableView>(m_editor->page(), "LevelTable");
    const QModelIndex index = m_editor->model().index(row, column);
    table->setCurrentIndex(index);
    table->edit(index);
    // While a cell is being edited, indexWidget() gives its editor, and null once the editor is
    // gone. The tests below use that to tell whether a cell is still open.
    return qobject_cast<QLineEdit*>(table->indexWidget(index));
}

void TestNumbers::cellsReadAsTheRoomWritesThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("shown"); // the small blinds 1500, 25000, 1000000
    QTest::newRow("C") << "C" << QStringList{"1500", "25000", "1000000"};
    QTest::newRow("English") << "en_US" << QStringList{"1,500", "25,000", "1,000,000"};
    QTest::newRow("German") << "de_DE" << QStringList{"1.500", "25.000", "1.000.000"};
}

void TestNumbers::cellsReadAsTheRoomWritesThem()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, shown);
    // Set before the load, so that the structure is shown under the locale being tested.
    QLocale::setDefault(QLocale(locale));
    m_editor->load(structure(QStringLiteral("Large"), {1500, 25000, 1000000}, {15, 15, 15}));
    QTableView* table = child<QTableView>(m_editor->page(), "LevelTable");
    // Item views hand their delegates the locale without group separators.
    QLocale asViewsPassIt = table->locale();
    // Passing the locale in this form shows that the delegate puts the separators back itself. If
    // it merely used the locale it is given, the English row would read 1500 and not 1,500.
    asViewsPassIt.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList texts;
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = m_editor->model().index(row, Column::SmallBlindTableColumn);
        const auto* delegate = qobject_cast<QStyledItemDelegate*>(table->itemDelegateForIndex(index));
        QVERIFY(delegate);
        texts << delegate->displayText(index.data(Qt::DisplayRole), asViewsPassIt);
    }
    // The default locale is shared by the whole process and initTestCase() sets it only once. It
    // is put back before the comparison, because a failed QCOMPARE leaves the function at once and
    // later rows would run under the wrong locale.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(texts, shown);
    // The cell is edited as digits alone.
    QLineEdit* editor = openCell(1, Column::SmallBlindTableColumn);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("25000"));
}

void TestNumbers::typedCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cascade");
    QTest::addColumn<QString>("shown"); // the three levels afterwards; empty: the text is refused
    QTest::addColumn<QString>("said");  // under the table afterwards; empty: nothing

    const int small = Column::SmallBlindTableColumn;
    // Doubling 2147483647 would give 4294967294, so the big blind is held at the same limit as the
    // small one. No message is expected, since the typed number itself fitted.
    QTest::newRow("largest small blind") << small << "2147483647" << false
                                         << "25/50/0/0/15 2147483647/2147483647/0/0/15 75/150/0/0/15" << QString();
    QTest::newRow("small blind beyond the range")
        << small << "99999999999" << false << "25/50/0/0/15 2147483647/2147483647/0/0/15 75/150/0/0/15" << QStringLiteral("Level 2, Small Blind: 99999999999 is more than a cell can hold, so it holds 2147483647");
    // The largest small blind whose double still fits: 2 * 1073741823 = 2147483646, one below the
    // limit.
    QTest::newRow("half the largest, doubled exactly")
        << small << "1073741823" << false << "25/50/0/0/15 1073741823/2147483646/0/0/15 75/150/0/0/15" << QString();
    QTest::newRow("group separator") << small << "1,500" << false << "25/50/0/0/15 1500/3000/0/0/15 75/150/0/0/15" << QString();
    // The step from level 1 is 2000000000 - 25 = 1999999975, so level 3 would come to 3999999975
    // and is held at the limit, as are both doubled big blinds.
    QTest::newRow("cascade beyond the range")
        << small << "2000000000" << true << "25/50/0/0/15 2000000000/2147483647/0/0/15 2147483647/2147483647/0/0/15" << QString();
    QTest::newRow("fraction") << small << "12.7" << false << "" << QStringLiteral("is not a whole number of 0 or more: type digits only");
    QTest::newRow("negative") << small << "-50" << false << "" << QStringLiteral("is not a whole number of 0 or more: type digits only");
    QTest::newRow("exponent") << small << "1e3" << false << "" << QStringLiteral("is not a whole number of 0 or more: type digits only");
    // A comma is accepted only where it groups three digits, so 1,500 is read as 1500 above while
    // 1,50 is refused and not taken as 150.
    QTest::newRow("misplaced separator") << small << "1,50" << false << "" << QStringLiteral("is not a whole number of 0 or more: type digits only");
    // An edited big blind stands alone: the small blind of that level stays at 50 and is not
    // halved to match.
    QTest::newRow("largest big blind") << int(Column::BigBlindTableColumn) << "2147483647" << false
                                       << "25/50/0/0/15 50/2147483647/0/0/15 75/150/0/0/15" << QString();
    QTest::newRow("ante as text") << int(Column::AnteTableColumn) << "abc" << false << "" << QStringLiteral("is not a whole number of 0 or more: type digits only");
    QTest::newRow("largest ante, cascaded") << int(Column::AnteTableColumn) << "2147483647" << true
                                            << "25/50/0/0/15 50/100/2147483647/0/15 75/150/2147483647/0/15" << QString();
    QTest::newRow("minutes with a unit") << int(Column::LevelTimeTableColumn) << "10 min" << false << "" << QStringLiteral("is not a whole number of 0 or more: type digits only");
    // Zero is a valid entry in a cell, unlike in the players and stack fields further down.
    QTest::newRow("zero minutes") << int(Column::LevelTimeTableColumn) << "0" << false
                                  << "25/50/0/0/15 50/100/0/0/0 75/150/0/0/15" << QString();
}

void TestNumbers::typedCell()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, cascade);
    QFETCH(QString, shown);
    QFETCH(QString, said);

    const QWidget* page = &m_editor->page();
    child<QCheckBox>(page, "cascadingBlindUpdates")->setChecked(cascade);
    child<QCheckBox>(page, "cascadingAnteUpdates")->setChecked(cascade);
    const QString before = describe(m_editor->controller().getMyLevels());

    QLineEdit* editor = openCell(1, column);
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QTableView* table = child<QTableView>(page, "LevelTable");
    const QModelIndex index = m_editor->model().index(1, column);
    if (shown.isEmpty()) {
        // The editor stays open and marked, saying what it wants; Escape leaves the level as it was.
        QTest::qWait(0);
        QCOMPARE(table->indexWidget(index), editor);
        QVERIFY(!numberField::value(editor).has_value());
        QVERIFY(editor->styleSheet().contains(QStringLiteral("background-color")));
        // And in words under the table, naming what was typed.
        const QString status = child<QLabel>(page, "levelTableStatus")->text();
        QVERIFY2(status.startsWith(QStringLiteral("\"%1\" ").arg(typed)) && status.contains(said), qPrintable(status));
        QVERIFY(!child<QLabel>(page, "levelTableStatus")->isHidden());
        QCOMPARE(editor->toolTip(), QStringLiteral("Type a whole number, 0 or more, such as 1500."));
        QTest::keyClick(editor, Qt::Key_Escape);
        // Closing may finish only when events are processed, so the check is repeated until the
        // editor is gone or the time runs out.
        QTRY_VERIFY(!table->indexWidget(index));
        QCOMPARE(describe(m_editor->controller().getMyLevels()), before);
        QCOMPARE(m_editor->controller().presetsAltered(), 0);
        return;
    }
    QTRY_VERIFY(!table->indexWidget(index));
    QCOMPARE(describe(m_editor->controller().getMyLevels()), shown);
    // For a refused text the message was matched in two parts, the quoted input and the reason.
    // Here it must begin with the whole expected sentence, or be empty when the number was taken
    // as typed.
    QVERIFY2(said.isEmpty() ? child<QLabel>(page, "levelTableStatus")->text().isEmpty()
                            : child<QLabel>(page, "levelTableStatus")->text().startsWith(said),
             qPrintable(child<QLabel>(page, "levelTableStatus")->text()));
    // A value held at the end of the range says so where it stands, too.
    const QVariant tip = index.data(Qt::ToolTipRole);
    QCOMPARE(tip.toString(), said.isEmpty() ? QString()
                                            : QStringLiteral("You typed %1; the largest number a cell holds is "
                                                             "2147483647.")
                                                  .arg(typed));
    // What the table shows is what the structure holds.
    const QStringList levels = shown.split(u' ');
    for (int row = 0; row < levels.size(); ++row) {
        const QStringList values = levels[row].split(u'/');
        QCOMPARE(m_editor->model().data(m_editor->model().index(row, Column::SmallBlindTableColumn)).toString(),
                 values[0]);
        QCOMPARE(m_editor->model().data(m_editor->model().index(row, Column::BigBlindTableColumn)).toString(),
                 values[1]);
    }
}

void TestNumbers::refusedCellLeftByFocusSaysWhatItKept()
{
    const QWidget* page = &m_editor->page();
    QLineEdit* editor = openCell(1, Column::AnteTableColumn);
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12.7"));
    // Another cell chosen: the view hands the text over and closes the editor.
    child<QTableView>(page, "LevelTable")->setCurrentIndex(m_editor->model().index(2, Column::SmallBlindTableColumn));
    QTRY_VERIFY(
        !child<QTableView>(page, "LevelTable")->indexWidget(m_editor->model().index(1, Column::AnteTableColumn)));
    // Unlike Escape, leaving the cell closes it without the user having dropped the text, so the
    // message names the level, the column and the value that stays, here the ante of 0.
    QCOMPARE(child<QLabel>(page, "levelTableStatus")->text(),
             QStringLiteral("Level 2, Ante: \"12.7\" is not a whole number of 0 or more, so the cell keeps 0. Type "
                            "digits only, such as 1500."));
    QCOMPARE(m_editor->controller().presetsAltered(), false);
}

void TestNumbers::newLevelAndCascadeHoldAtTheLargestBlind_data()
{
    QTest::addColumn<QList<int>>("smallBlinds");
    QTest::addColumn<QString>("added");

    // A new level continues the last step: 2000000000 + 1000000000 would be 3000000000 and is held
    // at the limit. With a single level there is no step, so its blind is doubled, and 4000000000
    // is held too.
    QTest::newRow("step past the range") << QList<int>{1000000000, 2000000000} << "2147483647/2147483647";
    QTest::newRow("single level doubled past the range") << QList<int>{2000000000} << "2147483647/2147483647";
    // The lower end is held as well: the step is -4000000000, which would lead to -6000000000, so
    // both blinds stop at -2147483648.
    QTest::newRow("step below the range") << QList<int>{2000000000, -2000000000} << "-2147483648/-2147483648";
    QTest::newRow("largest repeated") << QList<int>{2147483647, 2147483647} << "2147483647/2147483647";
    QTest::newRow("ordinary") << QList<int>{10, 20} << "30/60";
}

void TestNumbers::newLevelAndCascadeHoldAtTheLargestBlind()
{
    QFETCH(QList<int>, smallBlinds);
    QFETCH(QString, added);
    m_editor->load(structure(QStringLiteral("Growing"), smallBlinds));
    m_editor->clickLevelSegment(0);
    // The new level is appended, so its row index equals the number of levels there were before.
    const int last = smallBlinds.size();
    QCOMPARE(QStringLiteral("%1/%2")
                 .arg(m_editor->cell(last, Column::SmallBlindTableColumn))
                 .arg(m_editor->cell(last, Column::BigBlindTableColumn)),
             added);
}

void TestNumbers::elapsedTimesOfHugeDurations()
{
    m_editor->load(structure(QStringLiteral("Long"), {25, 50, 75}, {2147483647, 2147483647, 2147483647}));
    // 2147483647 minutes are 35791394 hours and 7 minutes. The total after two levels no longer
    // fits a signed 32-bit int, and after three, at 6442450941, not an unsigned one either, so
    // these texts come out right only if the sum is kept in a wider type.
    QCOMPARE(m_editor->elapsed(0), QStringLiteral("35791394:07"));
    QCOMPARE(m_editor->elapsed(1), QStringLiteral("71582788:14"));
    QCOMPARE(m_editor->elapsed(2), QStringLiteral("107374182:21"));
}

void TestNumbers::playersAndStackFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterLeaving"); // the stack's; empty: the text cannot be used and stays marked
    QTest::addColumn<QString>("playersAfterLeaving");

    QTest::newRow("whole number") << "120"
                                  << "120"
                                  << "120";
    QTest::newRow("group separator") << "1,500"
                                     << "1500"
                                     << "1500";
    // No tournament has more players than the clock counts.
    QTest::newRow("the most players") << "1000000"
                                      << "1000000"
                                      << "1000000";
    QTest::newRow("one player more than the most") << "1000001"
                                                   << "1000001"
                                                   << "";
    // The two fields part ways here: the stack is held at the largest int, while the players field
    // has a limit of its own and refuses the number instead of lowering it.
    QTest::newRow("beyond the range") << "99999999999"
                                      << "2147483647"
                                      << "";
    QTest::newRow("text") << "abc"
                          << ""
                          << "";
    QTest::newRow("exponent") << "1e3"
                              << ""
                              << "";
    QTest::newRow("negative") << "-3"
                              << ""
                              << "";
    QTest::newRow("zero") << "0"
                          << ""
                          << "";
    QTest::newRow("nothing") << ""
                             << ""
                             << "";
}

void TestNumbers::playersAndStackFields()
{
    QFETCH(QString, typed);
    QFETCH(QString, afterLeaving);
    QFETCH(QString, playersAfterLeaving);
    const QWidget* page = &m_editor->page();
    for (QLineEdit* field : {child<QLineEdit>(page, "numberOfPlayers"), child<QLineEdit>(page, "initialStack")}) {
        const QString expected =
            field == child<QLineEdit>(page, "numberOfPlayers") ? playersAfterLeaving : afterLeaving;
        // Taken while the field is still unmarked, to tell later whether marking it replaced the
        // tool tip. That works because every row starts with a new Editor.
        const QString toolTip = field->toolTip();
        field->setFocus();
        field->selectAll();
        // Clears the field by key press, so the row that types nothing really leaves it empty.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        // The marking is checked while the text is still being typed, before Return. A usable
        // number has a value, no background colour and its old tool tip; an unusable one has the
        // opposite of all three.
        QCOMPARE(numberField::value(field).has_value(), !expected.isEmpty());
        QCOMPARE(field->styleSheet().contains(QStringLiteral("background-color")), expected.isEmpty());
        QCOMPARE(field->toolTip() != toolTip, expected.isEmpty());
        if (expected.isEmpty() && field == child<QLineEdit>(page, "numberOfPlayers"))
            QCOMPARE(field->toolTip(),
                     QStringLiteral("Type the number of players as a whole number from 1 to 1000000."));
        QTest::keyClick(field, Qt::Key_Return);
        // Return rewrites a usable number as plain digits, so 1,500 becomes 1500. An unusable text
        // stays exactly as typed, for the user to correct.
        QCOMPARE(field->text(), expected.isEmpty() ? typed : expected);
    }
    // The marked fields, to look at.
    if (const QString dir = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR"); !dir.isEmpty() && afterLeaving.isEmpty())
        child<QLineEdit>(page, "numberOfPlayers")
            ->window()
            ->grab()
            .save(QDir(dir).filePath(QStringLiteral("marked-fields-%1.png").arg(QTest::currentDataTag())));
}

void TestNumbers::deletingManyLevelsIsOneOperation()
{
    QList<int> smallBlinds;
    for (int i = 0; i < 10000; ++i)
        smallBlinds << i + 1;
    m_editor->load(structure(QStringLiteral("Many"), smallBlinds));
    // Every other level, selected in one go as a drag with Ctrl would.
    QItemSelection everyOther;
    // Builds 5000 separate one-row ranges and applies them in a single select() call. Rows 0, 2, 4
    // and so on hold the odd small blinds, so the even ones are left after the deletion.
    for (int row = 0; row < 10000; row += 2)
        everyOther.select(m_editor->model().index(row, 0), m_editor->model().index(row, Column::ColumnCount - 1));
    child<QTableView>(m_editor->page(), "LevelTable")
        ->selectionModel()
        ->select(everyOther, QItemSelectionModel::ClearAndSelect);

    // The spies are created after the load and the selection, so they count only what the deletion
    // itself emits.
    QSignalSpy resets(&m_editor->model(), &QAbstractItemModel::modelReset);
    QSignalSpy removals(&m_editor->model(), &QAbstractItemModel::rowsRemoved);
    AlertScript::answer({1});
    m_editor->clickLevelSegment(1);
    // The model must announce the whole deletion by a reset. Removing the scattered rows one range
    // at a time would make the view process thousands of separate signals.
    QCOMPARE(removals.count(), 0);
    QVERIFY(resets.count() >= 1);
    const LevelDataContainer& levels = m_editor->controller().getMyLevels();
    QCOMPARE(levels.numberOfLevels(), 5000);
    // The survivors are 2, 4, 6 up to 10000, renumbered 1 to 5000. At 15 minutes each they last
    // 75000 minutes, which is 1250:00.
    QCOMPARE(levels.getSmallBlindAt(0), 2);
    QCOMPARE(levels.getSmallBlindAt(4999), 10000);
    QCOMPARE(m_editor->cell(4999, Column::LevelTableColumn), 5000);
    QCOMPARE(m_editor->elapsed(4999), QStringLiteral("1250:00"));
}

QTEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
