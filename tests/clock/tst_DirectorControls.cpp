/*
 * Runs the application against a fake clock and checks that what the director presses, types or
 * answers shows in the right figures on the clock page and on the room's displays. Tests start
 * from ten players with 1000 chips and three levels, begin a tournament where they need one, move
 * time second by second with steps(), press buttons or menu items, and read the labels back
 * through field(). Questions are answered from a script, so an answer has to be queued with
 * AlertScript before the press that asks; shown() then tells what was asked.
 */
#include <QAction>
#include <QToolButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "Alerts.h"
#include "Children.h"
#include "ChromeHider.h"
#include "ClockFixture.h"
#include "ClockFullScreen.h"
#include "ClockBoard.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "DisplayWindows.h"
#include "FitLabel.h"
#include "LevelAssistant.h"
#include "LevelDataContainer.h"
#include "LevelTableModel.h"
#include "MainWindow.h"
#include "PreferencesController.h"
#include "Resources.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Urgency.h"
#include "Varnello.h"

using platform::AlertScript;
using namespace std::chrono_literals;

namespace {
// QIcon has no comparison of its content, so both are drawn at 32 pixels and the pictures
// compared. Two icons loaded separately from the same image are then equal.
bool sameImage(const QIcon& a, const QIcon& b)
{
    return a.pixmap(32).toImage() == b.pixmap(32).toImage();
}

// Three levels of 15 minutes, a break of 5 minutes after the second.
QList<TestLevel> threeLevels()
{
    // The fourth figure marks a break after the level, so the clock goes through four elements:
    // round 1, round 2, the break, round 3. Two skips from the start therefore reach the break,
    // and three the last level.
    return {{100, 200, 0, 0, 15}, {200, 400, 25, 1, 15}, {300, 600, 50, 0, 15}};
}

// What the controls of the clock page can do right now, as enabled buttons and menu items.
struct Controls {
    QList<QToolButton*> buttons;
    QList<QAction*> actions;
};

// Buttons and menu items stand in the same order, for the same seven actions. The play button is
// left out because it has to stay enabled after an end. findChild() gives null for a name it does
// not find, so a control renamed in the application has to be renamed here too.
Controls actingControls(ClockFixture& f)
{
    return {{f.clockPage().findChild<QToolButton*>("prevRound"), f.clockPage().findChild<QToolButton*>("skipRound"), f.clockPage().findChild<QToolButton*>("knockoutButton"), f.clockPage().findChild<QToolButton*>("undoKnockoutButton"),
             f.clockPage().findChild<QToolButton*>("addEntryButton"), f.clockPage().findChild<QToolButton*>("plusMinuteButton"), f.clockPage().findChild<QToolButton*>("minusMinuteButton")},
            {f.app().mainWindow().findChild<QAction*>("actionPreviousLevel"), f.app().mainWindow().findChild<QAction*>("actionNextLevel"), f.app().mainWindow().findChild<QAction*>("actionKnockOut"), f.app().mainWindow().findChild<QAction*>("actionUndoKnockout"),
             f.app().mainWindow().findChild<QAction*>("actionAddEntry"), f.app().mainWindow().findChild<QAction*>("actionAddMinute"), f.app().mainWindow().findChild<QAction*>("actionTakeMinute")}};
}
} // namespace

// Qt Test runs init() and cleanup() around each row of a _data function, so no row sees the
// tournament or the levels of the one before.
class TestDirectorControls : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void endedStateSaysSo_data();
    void endedStateSaysSo();
    void nextLevelAtTheLastLevelCancelledGoesOn();
    void playBeginsATournament_data();
    void playBeginsATournament();
    void players_data();
    void players();
    void playersFieldCountsWhenEditingIsFinished_data();
    void playersFieldCountsWhenEditingIsFinished();
    void aMinuteMoreOrLess_data();
    void aMinuteMoreOrLess();
    void nextBreak_data();
    void nextBreak();
    void replacingTheLevelsAsksFirst_data();
    void replacingTheLevelsAsksFirst();
    void editedLevelShowsAtOnce();
    void levelsOfARunningTournamentAreNeverEmptied_data();
    void levelsOfARunningTournamentAreNeverEmptied();
    void quittingDuringATournamentAsks_data();
    void quittingDuringATournamentAsks();
    void displayBeforeATournamentShowsTheFirstLevel();
    void wholeTournamentFromTheKeyboard();

private:
    std::unique_ptr<ClockFixture> f;
};

// Ten players of 1000 chips put 10000 in play, the sum behind the average stacks in
// players_data(). No tournament begins here; a test that needs one begins it itself.
void TestDirectorControls::init()
{
    f = std::make_unique<ClockFixture>();
    f->setPlayers(10, 1000);
    f->setLevels(threeLevels());
}

// Runs after a failed test as well, so the fixture does not outlive its row.
void TestDirectorControls::cleanup()
{
    f.reset();
}

// endedAfterMinutes leaves out the 40 seconds that the test lets pass before it ends the
// tournament. A last level that runs out is over 15 minutes after the start, as the skips before
// it take no time.
void TestDirectorControls::endedStateSaysSo_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("endedAfterMinutes");
    QTest::newRow("End confirmed") << "end" << 0;
    QTest::newRow("last level ran out") << "run out" << 15;
    // Going past the last level ends it there and then.
    QTest::newRow("Next Level at the last level") << "next" << 0;
}

// An ended tournament must not look like a running one.
void TestDirectorControls::endedStateSaysSo()
{
    QFETCH(QString, how);
    QFETCH(int, endedAfterMinutes);
    const QDateTime begun = f->time().wallNowUtc();
    f->begin();
    // "end" stays in round 1; the other two ways need the last level, three skips on.
    if (how == "run out" || how == "next") {
        f->clock().skipLevel();
        f->clock().skipLevel(); // the break
        f->clock().skipLevel();
    }
    f->engine().knockoutPlayer();
    f->steps(40);
    // Answer 1 confirms. When the level runs out nothing is asked, and the answer stays unused.
    AlertScript::answer({1});
    if (how == "end")
        f->clockPage().findChild<QToolButton*>("beginTournamentButton")->click();
    else if (how == "next")
        f->clockPage().findChild<QToolButton*>("skipRound")->click();
    else
        f->steps(15 * 60);
    QVERIFY(!f->engine().tourneyInSession());
    QCOMPARE(AlertScript::shown().size(), how == "run out" ? 0 : 1);
    if (how != "run out") {
        QCOMPARE(AlertScript::shown()[0].title, "End Tournament");
        // Space, which pauses the clock, must not answer Yes.
        QCOMPARE(AlertScript::shown()[0].keyboardDefault, "Cancel");
    }

    QCOMPARE(f->field("tabRoundInfo"), "Tournament Over");
    // When it ended, not a time left that no longer counts.
    const QString ended =
        "Ended " + begun.addSecs(endedAfterMinutes * 60 + (how == "run out" ? 0 : 40)).toLocalTime().toString("HH:mm");
    // For "run out" 40 steps and then 900 more are taken, but the level is over after 900 in all,
    // so the label shows the start plus 15 minutes and not the moment the steps stopped. The other
    // two ways end 40 seconds after the start.
    QCOMPARE(f->field("tabTimeTextField"), ended);
    QCOMPARE(f->field("tabNextBlinds"), "\u2014");
    QCOMPARE(f->field("tabPlayersRemaining"), "9/10");
    const Controls controls = actingControls(*f);
    for (QToolButton* button : controls.buttons)
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    for (QAction* action : controls.actions)
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    // Play begins the next tournament; it shows as play, not as a pause.
    QVERIFY(f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->isEnabled());
    QVERIFY(sameImage(f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->icon(), resources::imageNamed("play")));
    QCOMPARE(f->clockPage().findChild<QToolButton*>("beginTournamentButton")->text(), "Begin Tournament");
    // Dimmed, as when paused.
    QCOMPARE(f->clockPage().board().shownUrgency(), Urgency::Over);
    QCOMPARE(urgencyColor(Urgency::Over), urgencyColor(Urgency::Paused));

    // The figures of the last level stay, and do not count.
    f->steps(5);
    QCOMPARE(f->field("tabTimeTextField"), ended);
    // click() on a disabled button does nothing, so the final count has to stay as it is.
    f->clockPage().findChild<QToolButton*>("knockoutButton")->click();
    QCOMPARE(f->field("tabPlayersRemaining"), "9/10");
}

void TestDirectorControls::nextLevelAtTheLastLevelCancelledGoesOn()
{
    f->begin();
    for (int i = 0; i < 3; ++i)
        f->clock().skipLevel();
    QCOMPARE(f->field("tabRoundInfo"), "Round 3 Time Remaining");
    f->steps(10);
    // Answer 0 cancels. The level then goes on from where it was: 15:00 less the 10 seconds passed
    // is 14:50.
    AlertScript::answer({0});
    f->app().mainWindow().findChild<QAction*>("actionNextLevel")->trigger();
    QCOMPARE(AlertScript::shown().size(), 1);
    QVERIFY(f->engine().tourneyInSession());
    QCOMPARE(f->field("tabRoundInfo"), "Round 3 Time Remaining");
    QCOMPARE(f->field("tabTimeTextField"), "14:50");
    // Before the last level, Next Level asks nothing.
    f->engine().previousRoundClick();
    // The clock was taken one step back, so this skip starts before the last level. The count
    // below still includes the one question cancelled above.
    f->clock().skipLevel();
    QCOMPARE(AlertScript::shown().size(), 1);
}

void TestDirectorControls::playBeginsATournament_data()
{
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("afterAnEnd");
    QTest::addColumn<int>("answer");
    QTest::newRow("button") << false << false << 1;
    QTest::newRow("menu item") << true << false << 1;
    QTest::newRow("button after an end") << false << true << 1;
    QTest::newRow("button, cancelled") << false << false << 0;
    QTest::newRow("menu item after an end, cancelled") << true << true << 0;
}

// Play on a clock with no tournament asks first: a stray Space on the focused button wiped the final
// figures of the tournament that had just ended.
void TestDirectorControls::playBeginsATournament()
{
    QFETCH(bool, menu);
    QFETCH(bool, afterAnEnd);
    QFETCH(int, answer);
    if (afterAnEnd) {
        f->begin();
        f->steps(30);
        // With a tournament running this call ends it, and Immediately spares the question, so no
        // answer has to be queued.
        f->clock().beginTournament(EndMode::Immediately);
    }
    const QString shownBefore = f->field("tabTimeTextField");
    QVERIFY(f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->isEnabled());
    QCOMPARE(f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->toolTip(),
             "Begin a new tournament (asks first)");
    // What was shown so far is forgotten before the answer is queued, so that the count of one
    // below belongs to this press alone.
    AlertScript::clear();
    AlertScript::answer({answer});
    if (menu)
        f->app().mainWindow().findChild<QAction*>("actionPauseResume")->trigger();
    else
        f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->click();
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown()[0].title, "Begin a New Tournament?");
    QCOMPARE(AlertScript::shown()[0].keyboardDefault, "Cancel");
    // Cancelled, the clock has no tournament and the label reads as before, which after an end
    // means the final figures.
    if (answer != 1) {
        QVERIFY(!f->engine().tourneyInSession());
        QCOMPARE(f->field("tabTimeTextField"), shownBefore);
        return;
    }
    QVERIFY(f->engine().tourneyInSession());
    QVERIFY(f->engine().isRunning());
    QCOMPARE(f->field("tabRoundInfo"), "Round 1 Time Remaining");
    QCOMPARE(f->field("tabTimeTextField"), "15:00");
    // Once running it pauses, without a question.
    f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->click();
    QVERIFY(f->engine().tourneyInSession());
    QVERIFY(!f->engine().isRunning());
    // The count stays at one: the same button asks only while there is no tournament.
    QCOMPARE(AlertScript::shown().size(), 1);
}

// The average stack is the chips in play over the players left, cut to a whole number. One
// knock-out of ten gives 10000 / 9 = 1111. An entry brings 1000 more chips: K then A leaves 10
// players with 11000, so 1100.
void TestDirectorControls::players_data()
{
    QTest::addColumn<QString>("presses"); // K knock out, U undo, A add entry
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("shownPlayers");
    QTest::addColumn<QString>("shownStack");
    QTest::addColumn<bool>("undoEnabled");

    for (bool paused : {false, true}) {
        const char* state = paused ? ", paused" : "";
        QTest::addRow("knock out%s", state) << "K" << paused << "9/10"
                                            << "1111" << true;
        QTest::addRow("knock out, undo%s", state) << "KKU" << paused << "9/10"
                                                  << "1111" << true;
        QTest::addRow("undo to the start%s", state) << "KU" << paused << "10/10"
                                                    << "1000" << false;
        QTest::addRow("nothing to undo%s", state) << "U" << paused << "10/10"
                                                  << "1000" << false;
        QTest::addRow("late entry%s", state) << "A" << paused << "11/11"
                                             << "1000" << false;
        QTest::addRow("re-entry after a knock-out%s", state) << "KA" << paused << "10/11"
                                                             << "1100" << true;
        // Undo takes back a knock-out, not the entry made after it: KKAU goes from 10 to 9, 8, 9
        // and back to 10 players left, of 11 entered. One knock-out remains, so undo stays
        // enabled.
        QTest::addRow("undo after an entry%s", state) << "KKAU" << paused << "10/11"
                                                      << "1100" << true;
    }
}

// Every press shows at once, paused or not: a second press for a change not yet seen is a wrong count.
void TestDirectorControls::players()
{
    QFETCH(QString, presses);
    QFETCH(bool, paused);
    f->begin();
    f->steps(3);
    if (paused)
        f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->click();
    // Each letter presses its button, and a letter other than K and U adds an entry. The row
    // "nothing to undo" relies on the press of U changing nothing.
    for (QChar press : presses) {
        QToolButton* button = press == 'K'   ? f->clockPage().findChild<QToolButton*>("knockoutButton")
                              : press == 'U' ? f->clockPage().findChild<QToolButton*>("undoKnockoutButton")
                                             : f->clockPage().findChild<QToolButton*>("addEntryButton");
        button->click();
    }
    QTEST(f->field("tabPlayersRemaining"), "shownPlayers");
    QTEST(f->field("tabAverageStack"), "shownStack");
    QTEST(f->clockPage().findChild<QToolButton*>("undoKnockoutButton")->isEnabled(), "undoEnabled");
    QCOMPARE(f->app().mainWindow().findChild<QAction*>("actionUndoKnockout")->isEnabled(), f->clockPage().findChild<QToolButton*>("undoKnockoutButton")->isEnabled());
    QCOMPARE(f->engine().isRunning(), !paused);
    // The players field follows the players in the tournament.
    QCOMPARE(child<QLineEdit>(f->setup().page(), "numberOfPlayers")->text(),
             f->field("tabPlayersRemaining").section('/', 1));
}

// The number typed counts the players entered, those already out included. With three out, 12
// gives 12 - 3 = 9 left, shown as 9/12.
void TestDirectorControls::playersFieldCountsWhenEditingIsFinished_data()
{
    QTest::addColumn<int>("knockOuts");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownPlayers");
    QTest::addColumn<QString>("fieldAfter");

    QTest::newRow("two more at the start") << 3 << "12"
                                           << "9/12"
                                           << "12";
    QTest::newRow("two fewer at the start") << 0 << "8"
                                            << "8/8"
                                            << "8";
    // A total below the knock-outs is raised so that one player stays in: 3 out and 1 left make 4,
    // and the field is corrected to 4.
    QTest::newRow("fewer than were knocked out") << 3 << "2"
                                                 << "1/4"
                                                 << "4";
    // Here and with zero the tournament keeps its players, and the field goes back to the total of
    // 10.
    QTest::newRow("not a number") << 3 << "x"
                                  << "7/10"
                                  << "10";
    QTest::newRow("zero") << 3 << "0"
                          << "7/10"
                          << "10";
    QTest::newRow("unchanged") << 3 << "10"
                               << "7/10"
                               << "10";
}

void TestDirectorControls::playersFieldCountsWhenEditingIsFinished()
{
    QFETCH(int, knockOuts);
    QFETCH(QString, typed);
    f->begin();
    for (int i = 0; i < knockOuts; ++i)
        f->engine().knockoutPlayer();
    const QString before = f->field("tabPlayersRemaining");
    MainWindow& window = f->app().mainWindow();
    window.show();
    // Typing needs an active window, and the field can take the focus only once its tab is in
    // front.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.tabView()->setCurrentIndex(0);
    QLineEdit* players = child<QLineEdit>(f->setup().page(), "numberOfPlayers");
    players->setFocus();
    // Selected so that the typed text replaces the number in the field instead of being added to
    // it.
    players->selectAll();
    QTest::keyClicks(players, typed);
    // Half typed, nothing reaches the room.
    QCOMPARE(f->field("tabPlayersRemaining"), before);
    f->steps(2);
    QCOMPARE(f->field("tabPlayersRemaining"), before);
    // Return finishes the editing; only now is the number corrected where needed and passed to the
    // tournament.
    QTest::keyClick(players, Qt::Key_Return);
    QTEST(f->field("tabPlayersRemaining"), "shownPlayers");
    QTEST(players->text(), "fieldAfter");
}

// After 37 seconds 14:23 is left. A minute more gives 15:23, a minute less 13:23, and more, more,
// less gives 15:23 again. Five seconds later a running clock shows five seconds less and a paused
// one the same time.
void TestDirectorControls::aMinuteMoreOrLess_data()
{
    QTest::addColumn<int>("skips");   // 2: into the break
    QTest::addColumn<int>("elapsed"); // seconds into the element
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QList<int>>("minutes"); // +1 or -1, in the order pressed
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<QString>("afterFiveSeconds");

    for (bool paused : {false, true}) {
        const char* state = paused ? ", paused" : "";
        QTest::addRow("a minute more%s", state) << 0 << 37 << paused << QList<int>{1} << "Round 1 Time Remaining"
                                                << "15:23" << (paused ? "15:23" : "15:18");
        QTest::addRow("a minute less%s", state) << 0 << 37 << paused << QList<int>{-1} << "Round 1 Time Remaining"
                                                << "13:23" << (paused ? "13:23" : "13:18");
        QTest::addRow("more and less%s", state) << 0 << 37 << paused << QList<int>{1, 1, -1} << "Round 1 Time Remaining"
                                                << "15:23" << (paused ? "15:23" : "15:18");
        // Ten seconds into a break of 5:00 leaves 4:50, so the two presses give 5:50 and 3:50.
        QTest::addRow("a minute more in the break%s", state)
            << 2 << 10 << paused << QList<int>{1} << "Break Time Remaining"
            << "5:50" << (paused ? "5:50" : "5:45");
        QTest::addRow("a minute less in the break%s", state)
            << 2 << 10 << paused << QList<int>{-1} << "Break Time Remaining"
            << "3:50" << (paused ? "3:50" : "3:45");
        // Fifty presses on a full 15:00 make 65:00. The label goes on counting minutes past sixty
        // instead of changing to hours.
        QTest::addRow("more than an hour%s", state) << 0 << 0 << paused << QList<int>(50, 1) << "Round 1 Time Remaining"
                                                    << "65:00" << (paused ? "65:00" : "64:55");
    }
    // Below 0:00 the element is over: running, the next one begins at once; paused, at 0:00 on resume.
    QTest::newRow("below 0:00") << 0 << 14 * 60 + 30 << false << QList<int>{-1} << "Round 2 Time Remaining"
                                << "15:00"
                                << "14:55";
    // 4:30 into the break leaves 0:30. Taking a minute goes below zero, and round 3 starts with
    // its full 15:00; the missing half minute is not taken from it.
    QTest::newRow("below 0:00 in the break") << 2 << 4 * 60 + 30 << false << QList<int>{-1} << "Round 3 Time Remaining"
                                             << "15:00"
                                             << "14:55";
    QTest::newRow("below 0:00, paused") << 0 << 14 * 60 + 30 << true << QList<int>{-1} << "Round 1 Time Remaining"
                                        << "0:00"
                                        << "0:00";
}

void TestDirectorControls::aMinuteMoreOrLess()
{
    QFETCH(int, skips);
    QFETCH(int, elapsed);
    QFETCH(bool, paused);
    QFETCH(QList<int>, minutes);
    f->begin();
    for (int i = 0; i < skips; ++i)
        f->clock().skipLevel();
    f->steps(elapsed);
    if (paused)
        f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->click();
    for (int minute : minutes)
        (minute > 0 ? f->clockPage().findChild<QToolButton*>("plusMinuteButton") : f->clockPage().findChild<QToolButton*>("minusMinuteButton"))->click();
    QTEST(f->field("tabRoundInfo"), "label");
    QTEST(f->field("tabTimeTextField"), "levelTime");
    f->steps(5);
    QTEST(f->field("tabTimeTextField"), "afterFiveSeconds");
    QCOMPARE(f->engine().isRunning(), !paused);
    // Holds only for the paused row that went below 0:00. The clock kept round 1 at 0:00 while
    // paused; resumed, it goes on to round 2 within one step.
    if (paused && f->field("tabTimeTextField") == "0:00") {
        // The element taken to its end is over as the clock runs again.
        f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->click();
        f->steps(1);
        QCOMPARE(f->field("tabRoundInfo"), "Round 2 Time Remaining");
    }
}

// The time to the next break runs through the levels in between: 10 seconds into round 1, the
// 14:50 left of it and the 15:00 of round 2 make 29:50. A dash stands where no break follows.
void TestDirectorControls::nextBreak_data()
{
    QTest::addColumn<int>("skips");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("nextBreak");
    QTest::newRow("first level") << 0 << "Round 1 Time Remaining"
                                 << "29:50";
    QTest::newRow("level before the break") << 1 << "Round 2 Time Remaining"
                                            << "14:50";
    // During the break: the break after it, and there is none.
    QTest::newRow("in the break") << 2 << "Break Time Remaining"
                                  << "\u2014";
    QTest::newRow("no break left") << 3 << "Round 3 Time Remaining"
                                   << "\u2014";
}

void TestDirectorControls::nextBreak()
{
    QFETCH(int, skips);
    f->begin();
    for (int i = 0; i < skips; ++i)
        f->clock().skipLevel();
    f->steps(10);
    QTEST(f->field("tabRoundInfo"), "label");
    QTEST(f->field("tabNextBreak"), "nextBreak");
}

// An answer of -2 means that none is queued, because no question is expected.
void TestDirectorControls::replacingTheLevelsAsksFirst_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("no tournament") << false << -2 << false << true;
    QTest::newRow("running, replace") << true << 1 << true << true;
    QTest::newRow("running, cancel") << true << 0 << true << false;
}

// "Use These Levels" during a tournament swapped the structure under the running clock.
void TestDirectorControls::replacingTheLevelsAsksFirst()
{
    QFETCH(bool, running);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    if (running) {
        f->begin();
        f->steps(30);
    }
    LevelAssistant& assistant = f->setup().levelAssistant();
    // The suggestion alone replaces nothing; the button pressed below does that.
    assistant.suggestBlindLevels();
    AlertScript::clear();
    if (answer >= 0)
        AlertScript::answer({answer});
    const int levelsBefore = f->setup().getMyLevels().numberOfLevels();
    assistant.panel()->findChild<QPushButton*>("acceptSuggestLevelsButton")->click();

    QCOMPARE(AlertScript::shown().size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(AlertScript::shown()[0].title, "Replace the levels of the running tournament?");
        QCOMPARE(AlertScript::shown()[0].keyboardDefault, "Cancel");
    }
    const LevelDataContainer& levels = f->setup().getMyLevels();
    // Replaced means that the first small blind is no longer 100 or that the number of levels has
    // changed. The number alone would miss a suggestion of three levels.
    QCOMPARE(levels.getSmallBlindAt(0) != 100 || levels.numberOfLevels() != levelsBefore, replaced);
    if (running) {
        QVERIFY(f->engine().tourneyInSession());
        // Either answer leaves the time of the level as it was: 15:00 less the 30 seconds played.
        // The blinds are compared with the levels held now, so that check fits both answers too.
        QCOMPARE(f->field("tabTimeTextField"), "14:30");
        // The room sees the levels the clock plays, at once.
        QCOMPARE(f->field("tabCurBlindsLevel"),
                 QStringLiteral("%1/%2").arg(levels.getSmallBlindAt(0)).arg(levels.getBigBlindAt(0)));
    }
}

void TestDirectorControls::editedLevelShowsAtOnce()
{
    f->begin();
    DisplayController* display = f->displays().spawn();
    f->steps(3);
    // Paused, so that the countdown cannot be what brings the new blinds to the page and the
    // display; the edit itself has to.
    f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->click();
    LevelTableModel& table = f->setup().levelTableModel();
    // The big blind follows the small one.
    QVERIFY(table.setData(table.index(0, LevelTableModel::SmallBlindTableColumn), 150));
    QVERIFY(AlertScript::shown().isEmpty());
    QCOMPARE(f->field("tabCurBlindsLevel"), "150/300");
    QCOMPARE(display->content()->findChild<FitLabel*>("tabCurBlindsLevel")->text(), "150/300");
    QCOMPARE(f->field("tabTimeTextField"), "14:57");
}

// An empty refusal means that the levels may go and none are left afterwards. Otherwise it is the
// title of the alert that refuses.
void TestDirectorControls::levelsOfARunningTournamentAreNeverEmptied_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("viaNew");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("delete every level, no tournament") << false << false << QString();
    QTest::newRow("delete every level, running") << true << false << "Levels Not Deleted";
    QTest::newRow("new, no tournament") << false << true << QString();
    QTest::newRow("new, running") << true << true << "No New Levels During a Tournament";
}

// The clock ran on with blank blinds once its levels were all gone.
void TestDirectorControls::levelsOfARunningTournamentAreNeverEmptied()
{
    QFETCH(bool, running);
    QFETCH(bool, viaNew);
    QFETCH(QString, refusal);
    if (running)
        f->begin();
    const int levels = f->setup().getMyLevels().numberOfLevels();
    QVERIFY(levels > 1);
    AlertScript::clear();
    if (viaNew) {
        f->setup().addDeletePresets(0);
    } else {
        QList<int> every;
        for (int row = 0; row < levels; ++row)
            every.append(row);
        AlertScript::answer({1}); // "Delete Multiple Levels"
        f->setup().deleteSelectedLevelTableRows(every);
    }
    if (refusal.isEmpty()) {
        QCOMPARE(f->setup().getMyLevels().numberOfLevels(), 0);
        return;
    }
    // Only the last alert is compared, so a question shown before the refusal does not matter.
    QCOMPARE(AlertScript::shown().last().title, refusal);
    QCOMPARE(f->setup().getMyLevels().numberOfLevels(), levels);
    QCOMPARE(f->field("tabCurBlindsLevel"), "100/200");
    AlertScript::clear();
}

void TestDirectorControls::quittingDuringATournamentAsks_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("byCloseBox");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no tournament") << false << false << -2 << true;
    QTest::newRow("Quit, answered Quit") << true << false << 1 << true;
    QTest::newRow("Quit, answered Cancel") << true << false << 0 << false;
    QTest::newRow("close box, answered Cancel") << true << true << 0 << false;
    QTest::newRow("close box, answered Quit") << true << true << 1 << true;
}

void TestDirectorControls::quittingDuringATournamentAsks()
{
    QFETCH(bool, running);
    QFETCH(bool, byCloseBox);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    // Otherwise closing the window could quit the application in which the rest of the tests run.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    MainWindow& window = f->app().mainWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (running)
        f->begin();
    if (answer >= 0)
        AlertScript::answer({answer});
    if (byCloseBox)
        window.close();
    else
        window.findChild<QAction*>("actionQuit")->trigger();
    QCOMPARE(AlertScript::shown().size(), running ? 1 : 0);
    if (running) {
        QCOMPARE(AlertScript::shown()[0].title, "A Tournament Is Running");
        QCOMPARE(AlertScript::shown()[0].keyboardDefault, "Cancel");
    }
    QCOMPARE(window.isVisible(), !closed);
    // After Cancel the tournament has to be there and also still running, not paused by the
    // question.
    if (running && !closed) {
        QVERIFY(f->engine().tourneyInSession());
        QVERIFY(f->engine().isRunning());
    }
}

// The room's TV can be set up before the tournament: it shows what the first level will be.
void TestDirectorControls::displayBeforeATournamentShowsTheFirstLevel()
{
    QVERIFY(f->clockPage().findChild<QToolButton*>("spawnButton")->isEnabled());
    f->clockPage().findChild<QToolButton*>("spawnButton")->click();
    QCOMPARE(f->displays().fed().size(), 1);
    DisplayController* display = f->displays().fed().first();
    QVERIFY(display->displayWindow()->isVisible());
    QCOMPARE(display->content()->findChild<FitLabel*>("tabRoundInfo")->text(), "Round 1 Time Remaining");
    QCOMPARE(display->content()->findChild<FitLabel*>("tabTimeTextField")->text(), "15:00");
    QCOMPARE(display->content()->findChild<FitLabel*>("tabCurBlindsLevel")->text(), "100/200");
    QCOMPARE(display->content()->findChild<FitLabel*>("tabNextBlinds")->text(), "200/400");
    // No time has passed, so the next break is two full levels away: 2 × 15:00 = 30:00.
    QCOMPARE(display->content()->findChild<FitLabel*>("tabNextBreak")->text(), "30:00");
    QCOMPARE(display->content()->findChild<FitLabel*>("tabPlayersRemaining")->text(), "10/10");
    QCOMPARE(display->content()->findChild<FitLabel*>("tabAverageStack")->text(), "1000");
    QCOMPARE(display->displayWindow()->windowTitle(), QStringLiteral("Varnello \u2014 Test"));

    // What the director changes meanwhile shows there too.
    LevelTableModel& table = f->setup().levelTableModel();
    QVERIFY(table.setData(table.index(0, LevelTableModel::SmallBlindTableColumn), 50));
    QCOMPARE(display->content()->findChild<FitLabel*>("tabCurBlindsLevel")->text(), "50/100");
    f->setPlayers(24, 5000);
    QCOMPARE(display->content()->findChild<FitLabel*>("tabPlayersRemaining")->text(), "24/24");
    QCOMPARE(display->content()->findChild<FitLabel*>("tabAverageStack")->text(), "5000");

    // Then the tournament takes over.
    f->begin();
    // The display read here is the one opened before the tournament. It goes from the preview to
    // the running clock without being opened again.
    f->steps(2);
    QCOMPARE(display->content()->findChild<FitLabel*>("tabTimeTextField")->text(), "14:58");
}

// A short tournament with a break, run as a director would from the keyboard, every screen checked.
void TestDirectorControls::wholeTournamentFromTheKeyboard()
{
    // The fixture of init() goes first: its end turns the scripted alerts off.
    f.reset();
    // Assigning without the reset would build the new fixture first and destroy the old one after
    // it, leaving the scripted alerts off. The break is set to one minute, like the three levels,
    // so each element lasts 60 steps.
    f = std::make_unique<ClockFixture>(SettingsOverrides{{settings::BreakLength, 1}});
    f->setPlayers(10, 1000);
    f->setLevels({{25, 50, 0, 0, 1}, {50, 100, 0, 1, 1}, {100, 200, 25, 0, 1}});
    MainWindow& window = f->app().mainWindow();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Pictures are saved only when the variable is set; the checks are the same without it.
    const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    int shot = 0;
    // Keys go to the widget with the focus, as from a real keyboard; when none has it, the window
    // gets them.
    const auto press = [&](const QKeySequence& keys) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keySequence(target, keys);
    };
    // True when the four labels read as expected. With a screenshot folder each call also saves
    // the active window, numbered from tournament-01.png on, so the numbers follow the order of
    // the calls.
    const auto showing = [&](const QString& round, const QString& time, const QString& players,
                             const QString& nextBreak) {
        QTest::qWait(0); // the layout follows changed texts
        if (!shots.isEmpty())
            QApplication::activeWindow()->grab().save(
                QDir(shots).filePath(QStringLiteral("tournament-%1.png").arg(++shot, 2, 10, QLatin1Char('0'))));
        return f->field("tabRoundInfo") == round && f->field("tabTimeTextField") == time &&
               f->field("tabPlayersRemaining") == players && f->field("tabNextBreak") == nextBreak;
    };
    const auto fields = [&] {
        return QStringList{f->field("tabRoundInfo"), f->field("tabTimeTextField"), f->field("tabPlayersRemaining"),
                           f->field("tabNextBreak")}
            .join(" | ");
    };

    // This begins without a question, so no answer is queued. The next break is two levels of one
    // minute away: 2:00.
    press(QKeySequence(Qt::CTRL | Qt::Key_B));
    QVERIFY2(showing("Round 1 Time Remaining", "1:00", "10/10", "2:00"), qPrintable(fields()));
    f->steps(20);
    press(QKeySequence(Qt::CTRL | Qt::Key_K));
    press(QKeySequence(Qt::CTRL | Qt::Key_K));
    // Two of ten are out after 20 seconds: 0:40 is left of the level, and with the whole of round
    // 2 it is 1:40 to the break.
    QVERIFY2(showing("Round 1 Time Remaining", "0:40", "8/10", "1:40"), qPrintable(fields()));
    // The undo brings 8 players back to 9, and the late entry makes it 10 of 11.
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    press(QKeySequence(Qt::CTRL | Qt::Key_J));
    QVERIFY2(showing("Round 1 Time Remaining", "0:40", "10/11", "1:40"), qPrintable(fields()));
    press(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    QVERIFY2(showing("Round 1 Time Remaining", "1:40", "10/11", "2:40"), qPrintable(fields()));
    f->steps(100);
    QVERIFY2(showing("Round 2 Time Remaining", "1:00", "10/11", "1:00"), qPrintable(fields()));
    f->steps(10);
    // Going back starts round 1 afresh with its own 1:00. Neither the minute added earlier nor the
    // time played in round 2 counts.
    press(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    QVERIFY2(showing("Round 1 Time Remaining", "1:00", "10/11", "2:00"), qPrintable(fields()));

    // Full screen, and the preferences opened there take the keys above the clock.
    press(QKeySequence(Qt::CTRL | Qt::Key_F));
    QVERIFY(window.isFullScreen());
    // Called directly instead of waiting for the idle time to pass.
    f->fullScreen().chromeHider().idleElapsed();
    QVERIFY2(showing("Round 1 Time Remaining", "1:00", "10/11", "2:00"), qPrintable(fields()));
    press(QKeySequence(QStringLiteral("Ctrl+,")));
    QDialog* preferences = f->setup().preferences().prefsPanel();
    QVERIFY(preferences->isVisible());
    // The window system may activate a window with some delay, so the check is repeated until it
    // holds or times out.
    QTRY_COMPARE(QApplication::activeWindow(), preferences);
    QVERIFY(showing("Round 1 Time Remaining", "1:00", "10/11", "2:00"));
    // The first Escape closes only the preferences and the window stays full screen. The second,
    // sent once the window is active again, leaves full screen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!preferences->isVisible());
    QVERIFY(window.isFullScreen());
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Escape);
    QVERIFY(!window.isFullScreen());

    // On to the break and past it.
    f->steps(120);
    // The 120 steps use up rounds 1 and 2 exactly, as the fake time stood still during the
    // full-screen part. No break follows this one, hence the dash.
    QVERIFY2(showing("Break Time Remaining", "1:00", "10/11", "\u2014"), qPrintable(fields()));
    f->steps(60);
    QVERIFY2(showing("Round 3 Time Remaining", "1:00", "10/11", "\u2014"), qPrintable(fields()));

    // Ending is asked for; Space on the question does not end.
    AlertScript::answer({0, 1});
    // The answers are used in order: 0 cancels at the first press, and 1 ends the tournament at
    // the second.
    press(QKeySequence(Qt::CTRL | Qt::Key_B));
    QVERIFY(f->engine().tourneyInSession());
    press(QKeySequence(Qt::CTRL | Qt::Key_B));
    QVERIFY(!f->engine().tourneyInSession());
    const QString ended = "Ended " + f->time().wallNowUtc().toLocalTime().toString("HH:mm");
    QVERIFY2(showing("Tournament Over", ended, "10/11", "\u2014"), qPrintable(fields()));
    // The label holds the moment of the end and must not follow the time any further.
    f->steps(3);
    QCOMPARE(f->field("tabTimeTextField"), ended);
}

// Widgets need a full QApplication, which this macro creates. The .moc include below is needed
// because the class with Q_OBJECT stands in a source file.
QTEST_MAIN(TestDirectorControls)
#include "tst_DirectorControls.moc"
