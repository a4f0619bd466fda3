/*
 * Drives the level suggestion panel through its real widgets and checks what it shows and what it
 * changes in the tournament setup. Each test builds a fresh editor, opens the panel with the
 * page's button, types into its fields and reads the result from the suggestion table. Accepting
 * or closing the panel is then judged by the controller's levels and the page's fields. Alerts are
 * scripted rather than answered by a person, so tests count the alerts shown and queue an answer
 * before the click that needs one. Data-driven tests keep their examples in the matching _data
 * function.
 */
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <memory>

#include "Alerts.h"
#include "Children.h"
#include "EditorFixture.h"
#include "LevelAssistant.h"
#include "LevelTableModel.h"
#include "ScriptedSeams.h"
#include "SuggestTableModel.h"
#include "WholeNumberField.h"

using platform::AlertScript;

// Qt Test runs init() and cleanup() around each data row as well as each plain test, so no row
// sees fields, levels or alerts left by another. A slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestAssistant : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void suggestion_data();
    void suggestion();
    void tooSmallStackWarnsWhenFinishedAndKeepsSuggestion();
    void switchingModeRecomputesAndSwapsEditableFields();
    void acceptReplacesLevelsWithFieldDurationNow_data();
    void acceptReplacesLevelsWithFieldDurationNow();
    void acceptingEmptySuggestionKeepsTheLevels_data();
    void acceptingEmptySuggestionKeepsTheLevels();
    void closingKeepsStructureAndReopeningKeepsInputs();
    void degenerateInputsStayBounded_data();
    void degenerateInputsStayBounded();
    void unusableFieldsAreMarkedAndNotUsed_data();
    void unusableFieldsAreMarkedAndNotUsed();

private:
    SetupController& controller() const { return m_editor->controller(); }
    QDialog* panel() const { return controller().levelAssistant().panel(); }
    // Looks a widget up by object name anywhere below the panel, so the names in these tests must
    // match those set on the widgets. The assert stops a debug build at a wrong name or a wrong
    // widget type.
    template <typename T> T* field(const char* name) const
    {
        T* widget = panel()->findChild<T*>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    QLineEdit* line(const char* name) const { return field<QLineEdit>(name); }
    // Goes through the page's own button, the route a user takes, so whatever the click copies
    // from the page into the panel is tested too.
    void open() const { child<QPushButton>(m_editor->page(), "suggestLevelsButton")->click(); }
    void chooseMode(int mode) const;
    // Enters text as the user does, key by key, replacing what the field held.
    static void type(QLineEdit* edit, const QString& text);
    QStringList column(int column) const;

    // The editor is declared after the seams, so it is also destroyed before them if the test
    // object goes away without cleanup().
    std::unique_ptr<ScriptedSeams> m_seams;
    std::unique_ptr<Editor> m_editor;
};

void TestAssistant::initTestCase()
{
    // Default-constructed QLocale objects now follow the C locale, which keeps number handling
    // that relies on them independent of the machine's regional settings.
    QLocale::setDefault(QLocale::c());
}

void TestAssistant::init()
{
    // The seams must be in place before the editor is built, and the validity check comes first so
    // that no editor is created on a failed setup.
    m_seams = std::make_unique<ScriptedSeams>();
    QVERIFY(m_seams->isValid());
    m_editor = std::make_unique<Editor>();
}

void TestAssistant::cleanup()
{
    // The editor goes first, while the seams still exist.
    m_editor.reset();
    // An answer still queued here means that an expected alert never appeared, so the test fails
    // even if its own checks passed.
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    m_seams.reset();
}

// Mode 1 works from a given stack; another value picks the button that suggests the stack, for
// which the tests pass 2. It clicks the radio button rather than setting its state, so the panel
// reacts as it does to a user.
void TestAssistant::chooseMode(int mode) const
{
    field<QRadioButton>(mode == 1 ? "levelsAssistantFromStack" : "levelsAssistantSuggestStack")->click();
}

void TestAssistant::type(QLineEdit* edit, const QString& text)
{
    // With everything selected, the first key replaces the old content instead of adding to it.
    edit->selectAll();
    // keyClicks() with an empty string sends no key at all and would leave the old text in place,
    // so clearing the field takes a Backspace on the selection.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Reads the display text of one column from top to bottom, so comparisons cover the formatting the
// user sees and not just the numbers. An empty suggestion gives an empty list.
QStringList TestAssistant::column(int column) const
{
    const QAbstractItemModel* model = field<QTableView>("suggestTable")->model();
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, column).data().toString();
    return texts;
}

// Turns expected values into text so they can be compared with column(). Comparing whole lists
// lets QCOMPARE report the first index that differs.
static QStringList numbers(const QList<int>& values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts;
}

// One example: the inputs (the stack is typed in mode 1 only) and the suggestion they give.
static void addSuggestionRow(const char* name, int mode, const char* chip, const char* duration, const char* hours,
                             const char* stack, const QList<int>& smallBlinds, const char* stackAfter,
                             const char* firstTime, const char* lastTime)
{
    // The values must be streamed in the order in which suggestion_data() adds its columns, as Qt
    // Test matches them by position and type.
    QTest::newRow(name) << mode << QString(chip) << QString(duration) << QString(hours) << QString(stack) << smallBlinds
                        << QString(stackAfter) << QString(firstTime) << QString(lastTime);
}

void TestAssistant::suggestion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("stack"); // typed in mode 1
    QTest::addColumn<QList<int>>("smallBlinds");
    QTest::addColumn<QString>("stackAfter");
    QTest::addColumn<QString>("firstTime");
    QTest::addColumn<QString>("lastTime");

    // Four hours hold 12 levels of 20 minutes. The suggested stack, 2625, equals the small blind
    // of the 12th level; two further levels follow, so the table ends at 14 x 20 = 280 minutes, or
    // 4:40.
    addSuggestionRow("schedule 25/20 min/4 h", 2, "25", "20", "4", "",
                     {25, 50, 75, 125, 225, 325, 425, 625, 1125, 1625, 2125, 2625, 3125, 3625}, "2625", "0:20", "4:40");
    // Gives the same levels as 10000 typed plainly, and the field keeps the text as typed instead
    // of being reformatted.
    addSuggestionRow("stack typed with a group separator", 1, "25", "20", "4", "10,000",
                     {25, 50, 75, 100, 150, 200, 250, 300, 350, 450, 550, 650}, "10,000", "0:20", "4:00");
    addSuggestionRow("schedule 10/15 min/3 h", 2, "10", "15", "3", "",
                     {10, 20, 30, 50, 90, 130, 170, 250, 450, 650, 850, 1050, 1250, 1450}, "1050", "0:15", "3:30");
    // Four levels fill the hour and the fourth has the small blind 1125, which becomes the stack.
    // Two more levels bring the end to 6 x 15 minutes, or 1:30.
    addSuggestionRow("schedule 1 h of 15 min", 2, "25", "15", "1", "", {25, 125, 625, 1125, 1625, 2125}, "1125", "0:15",
                     "1:30");
    addSuggestionRow("schedule 1 h of 60 min", 2, "25", "60", "1", "", {500, 1000, 1500}, "500", "1:00", "3:00");
    // Only one whole level of 45 minutes fits into the hour, and here no further levels follow it.
    addSuggestionRow("schedule 1 h of 45 min", 2, "25", "45", "1", "", {500}, "500", "0:45", "0:45");
    // 61 minutes do not fit into 60, so there are no levels and the suggested stack falls to 0.
    addSuggestionRow("schedule level longer than length", 2, "25", "61", "1", "", {}, "0", "", "");
    addSuggestionRow("schedule duration 0", 2, "25", "0", "4", "", {}, "0", "", "");
    addSuggestionRow("schedule duration empty", 2, "25", "", "4", "", {}, "0", "", "");
    // The step between small blinds starts at the chip value, 25, and doubles at levels 5 and 10:
    // 100 to 150 is a step of 50, and 350 to 450 a step of 100. Unlike the schedule rows, the
    // table stops exactly at the tournament length, 12 x 20 minutes.
    addSuggestionRow("stack 10000, 20 min, 4 h: period 5", 1, "25", "20", "4", "10000",
                     {25, 50, 75, 100, 150, 200, 250, 300, 350, 450, 550, 650}, "10000", "0:20", "4:00");
    // 50 x 25 = 1250 is the smallest stack accepted without a warning. With period 3 the step
    // becomes 50 at level 3 and 100 at level 6.
    addSuggestionRow("stack of exactly 50 chips, 15 min, 2 h: period 3", 1, "25", "15", "2", "1250",
                     {25, 50, 100, 150, 200, 300, 400, 500}, "1250", "0:15", "2:00");
    // With a given stack, an empty suggestion leaves the typed number alone, whereas the schedule
    // rows above put 0 into the field.
    addSuggestionRow("stack with duration 0 keeps the stack", 1, "25", "0", "4", "10000", {}, "10000", "", "");
}

void TestAssistant::suggestion()
{
    QFETCH(int, mode);
    QFETCH(QString, chip);
    QFETCH(QString, duration);
    QFETCH(QString, hours);
    QFETCH(QString, stack);
    QFETCH(QList<int>, smallBlinds);
    QFETCH(QString, stackAfter);
    QFETCH(QString, firstTime);
    QFETCH(QString, lastTime);

    open();
    QVERIFY(panel()->isVisible());
    chooseMode(mode);
    type(line("levelAssistantChipValue"), chip);
    type(line("suggestLevelDuration"), duration);
    type(line("suggestTourneyLength"), hours);
    // The stack is an input in mode 1 only; in the other mode the field is read-only and holds a
    // result.
    if (mode == 1)
        type(line("suggestStack"), stack);
    // Return finishes the edit, so checks that wait for a finished field have run before the
    // results are read.
    QTest::keyClick(line("suggestTourneyLength"), Qt::Key_Return);

    QList<int> levelNumbers;
    QList<int> bigBlinds;
    // Level numbers count from 1, and each big blind must be exactly twice its small blind, so the
    // rows list only the small ones.
    for (int k = 0; k < smallBlinds.size(); ++k) {
        levelNumbers << k + 1;
        bigBlinds << 2 * smallBlinds[k];
    }
    QCOMPARE(column(SuggestTableModel::suggestLevelColumn), numbers(levelNumbers));
    QCOMPARE(column(SuggestTableModel::suggestSmallColumn), numbers(smallBlinds));
    QCOMPARE(column(SuggestTableModel::suggestBigColumn), numbers(bigBlinds));
    const QStringList times = column(SuggestTableModel::suggestDurationColumn);
    QCOMPARE(times.size(), smallBlinds.size());
    // last() and first() must not be called on an empty list, so an empty suggestion is compared
    // as empty text, which is what its data rows hold.
    QCOMPARE(times.isEmpty() ? QString() : times.last(), lastTime);
    QCOMPARE(times.isEmpty() ? QString() : times.first(), firstTime);
    QCOMPARE(line("suggestStack")->text(), stackAfter);
    QCOMPARE(AlertScript::shown().size(), 0);
}

void TestAssistant::tooSmallStackWarnsWhenFinishedAndKeepsSuggestion()
{
    open();
    chooseMode(1);
    type(line("suggestLevelDuration"), "15");
    type(line("suggestTourneyLength"), "2");
    // The chip value is left as the panel opened with it. It is 25, as the first small blind
    // shows, so 1250 sits exactly on the limit of 50 chips.
    type(line("suggestStack"), "1250");
    const QStringList before = column(SuggestTableModel::suggestSmallColumn);
    QCOMPARE(before, numbers({25, 50, 100, 150, 200, 300, 400, 500}));

    // No warning while the number is being typed.
    type(line("suggestStack"), "1249");
    QCOMPARE(AlertScript::shown().size(), 0);
    QCOMPARE(column(SuggestTableModel::suggestSmallColumn), before);

    // Finishing the edit triggers the check: 1249 is one below 50 x 25. The warning must leave
    // both the typed number and the previous levels in place.
    QTest::keyClick(line("suggestStack"), Qt::Key_Return);
    QCOMPARE(AlertScript::shown().size(), 1);
    const platform::AlertRecord alert = AlertScript::shown().first();
    QCOMPARE(alert.title, QStringLiteral("Initial Stack"));
    QCOMPARE(
        alert.message,
        QStringLiteral("Your initial stack is too small.  Please set it to at least 50 times the smallest chip value"));
    QCOMPARE(alert.buttons, QStringList{"Ok"});
    QCOMPARE(column(SuggestTableModel::suggestSmallColumn), before);
    QCOMPARE(line("suggestStack")->text(), QStringLiteral("1249"));
    QCOMPARE(column(SuggestTableModel::suggestDurationColumn).last(), QStringLiteral("2:00"));
}

void TestAssistant::switchingModeRecomputesAndSwapsEditableFields()
{
    // The panel opens in the mode that suggests a stack, so the stack is the read-only result and
    // the number of players can be edited.
    open();
    QVERIFY(line("suggestStack")->isReadOnly());
    QVERIFY(!line("levelAssistantNumPlayers")->isReadOnly());
    QCOMPARE(column(SuggestTableModel::suggestLevelColumn).size(), 14);
    QCOMPARE(line("suggestStack")->text(), QStringLiteral("2625"));

    // The suggested 2625 becomes the given stack: the increment doubles every 4 levels.
    chooseMode(1);
    QVERIFY(!line("suggestStack")->isReadOnly());
    QVERIFY(line("levelAssistantNumPlayers")->isReadOnly());
    QCOMPARE(column(SuggestTableModel::suggestSmallColumn),
             numbers({25, 50, 75, 125, 175, 225, 275, 375, 475, 575, 675, 875}));

    // Going back restores the 14 levels of the schedule in place of the 12 worked out from the
    // stack. 2625 is above the limit of 1250, so neither switch may raise an alert.
    chooseMode(2);
    QVERIFY(line("suggestStack")->isReadOnly());
    QVERIFY(!line("levelAssistantNumPlayers")->isReadOnly());
    QCOMPARE(column(SuggestTableModel::suggestLevelColumn).size(), 14);
    QCOMPARE(AlertScript::shown().size(), 0);
}

void TestAssistant::acceptReplacesLevelsWithFieldDurationNow_data()
{
    QTest::addColumn<bool>("editedBefore");
    QTest::newRow("structure unaltered") << false;
    QTest::newRow("structure altered in the table") << true;
}

void TestAssistant::acceptReplacesLevelsWithFieldDurationNow()
{
    QFETCH(bool, editedBefore);
    const QWidget* page = &m_editor->page();
    // The ante of 5 is a trace of the old structure: the later check that every ante is 0 would
    // catch levels that were merged instead of replaced.
    if (editedBefore)
        m_editor->setCell(0, LevelTableModel::AnteTableColumn, 5);
    QCOMPARE(controller().presetsAltered(), editedBefore ? 1 : 0);
    child<QLineEdit>(page, "numberOfPlayers")->setText(QStringLiteral("42"));
    child<QComboBox>(page, "PresetLevelSelector")->setCurrentIndex(1);
    // The name is read from the selector rather than written here, so the test does not depend on
    // what the second preset is called.
    const QString presetName = child<QComboBox>(page, "PresetLevelSelector")->currentText();
    QVERIFY(!presetName.isEmpty());

    open();
    // Opening the panel copies the player count from the page; the count travels back only when
    // the suggestion is accepted.
    QCOMPARE(line("levelAssistantNumPlayers")->text(), QStringLiteral("42"));
    type(line("levelAssistantNumPlayers"), "27");
    const QStringList shownSmall = column(SuggestTableModel::suggestSmallColumn);
    const QStringList shownBig = column(SuggestTableModel::suggestBigColumn);
    QCOMPARE(shownSmall.size(), 14);

    // A value put into the field without an edit does not recompute; accepting still takes it.
    line("suggestLevelDuration")->setText(QStringLiteral("30"));
    field<QPushButton>("acceptSuggestLevelsButton")->click();

    // Fetched after the click, so it refers to the levels as they stand once the suggestion has
    // been accepted.
    const LevelDataContainer& levels = controller().getMyLevels();
    QCOMPARE(levels.numberOfLevels(), 14);
    for (int k = 0; k < levels.numberOfLevels(); ++k) {
        QCOMPARE(QString::number(levels.getSmallBlindAt(k)), shownSmall[k]);
        QCOMPARE(QString::number(levels.getBigBlindAt(k)), shownBig[k]);
        QCOMPARE(levels.getAnteAt(k), 0);
        QCOMPARE(levels.getBreakAt(k), 0);
        // Blinds come from the table as shown, but the level length comes from the field at the
        // moment of the click.
        QCOMPARE(levels.getTimeAt(k), 30);
    }
    QCOMPARE(levels.getName(), presetName);
    QCOMPARE(child<QLineEdit>(page, "numberOfPlayers")->text(), QStringLiteral("27"));
    // The stack the levels were suggested for goes with them, as the players do.
    QVERIFY(line("suggestStack")->text().toInt() > 0);
    QCOMPARE(child<QLineEdit>(page, "initialStack")->text(), line("suggestStack")->text());
    // The suggestion is not stored anywhere yet: it is guarded like any other change.
    QCOMPARE(controller().presetsAltered(), 1);
    QVERIFY(!panel()->isVisible());

    // The level table shows the new levels with their elapsed times.
    QCOMPARE(child<QTableView>(page, "LevelTable")->model()->rowCount(), 14);
    QCOMPARE(m_editor->cell(13, LevelTableModel::SmallBlindTableColumn), 3625);
    QCOMPARE(m_editor->elapsed(0), QStringLiteral("0:30"));
    // 14 levels of 30 minutes make 420 minutes, or 7:00, so the table's elapsed times follow the
    // accepted length.
    QCOMPARE(m_editor->elapsed(13), QStringLiteral("7:00"));
}

void TestAssistant::acceptingEmptySuggestionKeepsTheLevels_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("reason");
    // Each row breaks one condition: a level must fit into the tournament, have a length, and have
    // a tournament with time to fill. The reason is matched as part of a longer text, both in the
    // panel and in the alert.
    QTest::newRow("level longer than the tournament")
        << "61" << "1" << "a level of 61 minutes is longer than the tournament of 1 hours";
    QTest::newRow("level of 0 minutes") << "0" << "4" << "a level of 0 minutes has no length";
    QTest::newRow("tournament of 0 hours") << "20" << "0" << "a tournament of 0 hours has no time";
}

// "Use These Levels" with nothing suggested cleared the table.
void TestAssistant::acceptingEmptySuggestionKeepsTheLevels()
{
    QFETCH(QString, minutes);
    QFETCH(QString, hours);
    QFETCH(QString, reason);
    const QString before = describe(controller().getMyLevels());
    QVERIFY(controller().getMyLevels().numberOfLevels() > 0);
    const QString stack = child<QLineEdit>(m_editor->page(), "initialStack")->text();
    open();
    type(line("suggestTourneyLength"), hours);
    type(line("suggestLevelDuration"), minutes);
    QCOMPARE(column(SuggestTableModel::suggestLevelColumn).size(), 0);
    // The panel says why it suggests nothing.
    const QLabel* problem = field<QLabel>("suggestionProblem");
    // isVisibleTo() asks whether the label would show along with the panel, so the result depends
    // on the label's own state and not on the panel being on screen.
    QVERIFY(problem->isVisibleTo(panel()));
    QVERIFY2(problem->text().contains(reason), qPrintable(problem->text()));

    // The answer must be queued before the click, because the alert is raised and answered while
    // the click is being handled. cleanup() later confirms that it was used.
    AlertScript::answer({1});
    field<QPushButton>("acceptSuggestLevelsButton")->click();
    QCOMPARE(AlertScript::shown().last().title, QString("Suggestion Not Used"));
    QVERIFY(AlertScript::shown().last().message.contains(reason));
    // A refused suggestion must leave no trace: the levels, the altered flag and the page's stack
    // are all as they were before the panel opened.
    QCOMPARE(describe(controller().getMyLevels()), before);
    QCOMPARE(controller().presetsAltered(), 0);
    QCOMPARE(child<QLineEdit>(m_editor->page(), "initialStack")->text(), stack);

    // A suggestion that fits again hides the problem.
    type(line("suggestLevelDuration"), "20");
    type(line("suggestTourneyLength"), "4");
    QVERIFY(!problem->isVisibleTo(panel()));
}

void TestAssistant::closingKeepsStructureAndReopeningKeepsInputs()
{
    // Taken as a copy, since a reference would follow the controller's levels and the later
    // comparison would prove nothing.
    const LevelDataContainer before = controller().getMyLevels();
    open();
    chooseMode(1);
    type(line("suggestStack"), "1250");
    type(line("suggestLevelDuration"), "15");
    type(line("suggestTourneyLength"), "2");
    field<QPushButton>("closeSuggestPanelButton")->click();
    QVERIFY(!panel()->isVisible());
    QCOMPARE(controller().getMyLevels().packagedDict(), LevelDataContainer(before).packagedDict());
    QCOMPARE(controller().getMyLevels().getName(), before.getName());

    // Changed while the panel is closed, to tell the two kinds of input apart: on reopening, the
    // player count is read afresh from the page, while the mode, stack and times are the ones last
    // entered.
    child<QLineEdit>(m_editor->page(), "numberOfPlayers")->setText(QStringLiteral("63"));
    open();
    QVERIFY(panel()->isVisible());
    QVERIFY(field<QRadioButton>("levelsAssistantFromStack")->isChecked());
    QCOMPARE(line("suggestStack")->text(), QStringLiteral("1250"));
    QCOMPARE(line("levelAssistantNumPlayers")->text(), QStringLiteral("63"));
    QCOMPARE(column(SuggestTableModel::suggestSmallColumn), numbers({25, 50, 100, 150, 200, 300, 400, 500}));
}

static void addBoundedRow(const char* name, int mode, const char* chip, const char* duration, const char* hours,
                          const char* stack, int levels)
{
    QTest::newRow(name) << mode << QString(chip) << QString(duration) << QString(hours) << QString(stack) << levels;
}

void TestAssistant::degenerateInputsStayBounded_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<int>("levels");

    // The length is the largest 32-bit int, so turning hours into minutes by multiplying by 60 no
    // longer fits that type. The result is cut off at 10000 levels instead of growing with the
    // input.
    addBoundedRow("schedule over a huge length is capped", 2, "25", "1", "2147483647", "", 10000);
    addBoundedRow("stack over a huge length is capped", 1, "25", "1", "2147483647", "10000", 10000);
    // 50 times a chip of 0 is 0, so a stack of 0 is not too small here, and the 12 levels that fit
    // into four hours still appear.
    addBoundedRow("chip 0 from stack never doubles", 1, "0", "20", "4", "0", 12);
    // 24 hours hold 1440 levels of one minute, and the schedule mode adds its two further levels.
    addBoundedRow("blinds beyond whole chips", 2, "2147483647", "1", "24", "", 1442);
    addBoundedRow("doubling beyond float range", 1, "1", "1", "100000", "2147483647", 10000);
}

void TestAssistant::degenerateInputsStayBounded()
{
    QFETCH(int, mode);
    QFETCH(QString, chip);
    QFETCH(QString, duration);
    QFETCH(QString, hours);
    QFETCH(QString, stack);
    QFETCH(int, levels);

    open();
    chooseMode(mode);
    // The stack is typed before the chip value, so it can be below the limit for a while, as 0 is
    // against the chip value the panel opened with. No alert may come of it, because only the
    // finished inputs count.
    if (mode == 1)
        type(line("suggestStack"), stack);
    type(line("levelAssistantChipValue"), chip);
    type(line("suggestLevelDuration"), duration);
    type(line("suggestTourneyLength"), hours);
    QTest::keyClick(line("suggestTourneyLength"), Qt::Key_Return);
    QCOMPARE(AlertScript::shown().size(), 0);

    // The stored arrays are checked as well as the table, since they must stay equally long for a
    // row to have all its values.
    const SuggestTableModel::Suggestion& s = controller().levelAssistant().suggestTableModel().suggestion();
    QCOMPARE(s.suggestLevelArray.size(), levels);
    QCOMPARE(s.suggestSmallArray.size(), levels);
    QCOMPARE(s.suggestDurationArray.size(), levels);
    QCOMPARE(column(SuggestTableModel::suggestBigColumn).size(), levels);

    // Accepting must carry over all the levels, including a suggestion cut off at 10000.
    field<QPushButton>("acceptSuggestLevelsButton")->click();
    QCOMPARE(controller().getMyLevels().numberOfLevels(), levels);
}

void TestAssistant::unusableFieldsAreMarkedAndNotUsed_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");

    QTest::newRow("chip with a word") << 2 << "levelAssistantChipValue"
                                      << "25 chips";
    QTest::newRow("minutes with a unit") << 2 << "suggestLevelDuration"
                                         << "20min";
    QTest::newRow("negative duration") << 2 << "suggestLevelDuration"
                                       << "-15";
    // This is the smallest 32-bit int, so it would parse as a number; it has to be refused for its
    // sign, not for its size.
    QTest::newRow("negative length") << 2 << "suggestTourneyLength"
                                     << "-2147483648";
    QTest::newRow("fraction of an hour") << 2 << "suggestTourneyLength"
                                         << "2.5";
    QTest::newRow("negative chip") << 1 << "levelAssistantChipValue"
                                   << "-10";
    // A floating-point parser would read this as 10000, but the field takes plain whole numbers
    // only.
    QTest::newRow("stack in exponent form") << 1 << "suggestStack"
                                            << "1e4";
    QTest::newRow("empty stack") << 1 << "suggestStack"
                                 << "";
}

void TestAssistant::unusableFieldsAreMarkedAndNotUsed()
{
    QFETCH(int, mode);
    QFETCH(QString, fieldName);
    QFETCH(QString, text);

    open();
    chooseMode(mode);
    // Mode 1 needs a usable stack first, so that the field under test is the only reason for the
    // suggestion to disappear.
    if (mode == 1)
        type(line("suggestStack"), QStringLiteral("10000"));
    // Without levels to begin with, the empty table expected further down would prove nothing.
    QVERIFY(column(SuggestTableModel::suggestLevelColumn).size() > 0);
    const QString before = describe(controller().getMyLevels());

    QLineEdit* edit = line(qPrintable(fieldName));
    type(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // The unusable text stays in the field but yields no value. The tooltip says what to type, and
    // the style sheet marks the field.
    QVERIFY(!numberField::value(edit).has_value());
    QVERIFY2(edit->toolTip().startsWith(QStringLiteral("Type ")), qPrintable(edit->toolTip()));
    QVERIFY(edit->styleSheet().contains(QStringLiteral("background-color")));
    // No suggestion from numbers other than those shown, and no alert while typing.
    QCOMPARE(column(SuggestTableModel::suggestLevelColumn), QStringList());
    QCOMPARE(AlertScript::shown().size(), 0);

    // Typing must stay quiet, so the one alert comes from trying to accept. It is answered here in
    // advance, and the panel must remain open so that the input can be corrected.
    AlertScript::answer({1});
    field<QPushButton>("acceptSuggestLevelsButton")->click();
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown().first().title, QStringLiteral("Suggestion Not Used"));
    QCOMPARE(describe(controller().getMyLevels()), before);
    QVERIFY(panel()->isVisible());

    // Correcting the field clears its mark and brings the suggestion back.
    type(edit, fieldName == QLatin1String("suggestStack") ? QStringLiteral("10000") : QStringLiteral("15"));
    QVERIFY(numberField::value(edit).has_value());
    QVERIFY(!edit->styleSheet().contains(QStringLiteral("background-color")));
    QVERIFY(column(SuggestTableModel::suggestLevelColumn).size() > 0);
}

// Supplies main() with the application object that widgets need before they can be created. The
// moc include has to follow the class, because the class is declared in this source file and not
// in a header.
QTEST_MAIN(TestAssistant)
#include "tst_assistant.moc"
