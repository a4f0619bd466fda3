/*
 * Runs the tournament clock inside a whole app built by ClockFixture and checks what the clock
 * page, menus, sounds, alerts and room data show for it. A test loads a level structure, begins,
 * moves a simulated time forward and reads the fields back. In the fixture's time ten ticks make
 * one second and a step is one second. Alerts and sounds go through the shared AlertScript and
 * SoundRecorder, so an answer has to be scripted before the click that asks for it. Tests that
 * need other settings rebuild the app through restartWith() before they load levels.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Alerts.h"
#include "Children.h"
#include "ClockFixture.h"
#include "ClockFullScreen.h"
#include "ClockPage.h"
#include "FitLabel.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "PreferencesController.h"
#include "Resources.h"
#include "RoomTexts.h"
#include "ScreenInhibitor.h"
#include "SegmentedControl.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "Sound.h"
#include "Speech.h"
#include "StartAtLevelPanel.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"

using platform::AlertScript;
using platform::PlistDict;
using platform::SoundRecorder;

// PlistValue and the list of PlayedSound serve as column types in data tables, whose cells Qt Test
// keeps by meta-type, so they have to be declared here. The macro must stand outside any
// namespace, which is why these lines come before the anonymous one.
Q_DECLARE_METATYPE(platform::PlistValue)
Q_DECLARE_METATYPE(platform::PlistDict)
Q_DECLARE_METATYPE(QList<platform::PlayedSound>)

namespace {

// "R" for a round sound, "B" for a break sound, in the order played.
QString soundsPlayed()
{
    // The letters are matched against the default sound paths, so this helper suits tests that
    // leave both sounds at their defaults. Tests that set their own paths compare
    // SoundRecorder::played() directly, which also checks the volume.
    const QString round = settings::defaults().find(settings::RoundSound)->toString();
    const QString breakSound = settings::defaults().find(settings::BreakSound)->toString();
    QString kinds;
    // A path that is neither default becomes "?", so an unexpected sound makes the comparison fail
    // instead of vanishing from the string.
    for (const platform::PlayedSound& sound : SoundRecorder::played())
        kinds += sound.path == round        ? QLatin1Char('R')
                 : sound.path == breakSound ? QLatin1Char('B')
                                            : QLatin1Char('?');
    return kinds;
}

// QIcon has no comparison of its own, so two icons count as the same when they render to equal
// pixels at size 32.
bool sameImage(const QIcon& a, const QIcon& b)
{
    return a.pixmap(32).toImage() == b.pixmap(32).toImage();
}

// Makes one level for each flag, with blinds growing by 10/20 and no ante. {0, 1} gives 10/20 and
// 20/40, both 15 minutes long, the second with the flag that asks for a break after it. The blinds
// therefore tell which level is running: 70/140 is the seventh.
QList<TestLevel> fifteenMinuteLevels(const QList<int>& breakFlags)
{
    QList<TestLevel> levels;
    for (int i = 0; i < breakFlags.size(); ++i)
        levels.append({10 * (i + 1), 20 * (i + 1), 0, breakFlags[i], 15});
    return levels;
}
} // namespace

// Qt Test finds the tests among the private slots and pairs each with its table by the "_data"
// ending, so the two names must change together. init() and cleanup() run around every row of a
// table, not once for the whole table.
class TestTourneyController : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void oneLevelOfOneMinuteRunsToTheEndWithoutAsking();
    void threeLevelsWithABreak_data();
    void threeLevelsWithABreak();
    void lastLevelWithBreakFlagEndsWithoutBreak();
    void emptyStructureIsRefused();
    void beginAndEndSetTheControls();
    void endConfirmationCancelledGoesOn();
    void endConfirmationAnsweredAfterTheEndDoesNothing();
    void skip_data();
    void skip();
    void skipsFollowOneAnother();
    void previous_data();
    void previous();
    void pauseCompletesTheSecondUnderWay();
    void pausedSkipAndPreviousStayPaused();
    void screenStaysOnWhileTheClockRuns();
    void knockOut_data();
    void knockOut();
    void breakLength_data();
    void breakLength();
    void sounds_data();
    void sounds();
    void soundsFollowTheSettingsInPlay_data();
    void soundsFollowTheSettingsInPlay();
    void nothingLoadedAtStart();
    void noAudioOutputIsTold_data();
    void noAudioOutputIsTold();
    void editedStructure_data();
    void editedStructure();
    void newTournamentAfterEndingInABreakStartsAsALevel();
    void startAtLevel_data();
    void startAtLevel();
    void setTimeLeft_data();
    void setTimeLeft();
    void startAtLevelGroupsChipCounts();
    void timePanelFitsItsFields_data();
    void timePanelFitsItsFields();

    void aSecondRepaintsOnlyWhatChanged();
    void levelTimeFormat_data();
    void levelTimeFormat();
    void roundDataAtTheBeginning();
    void playersAndAverageStack_data();
    void playersAndAverageStack();
    void nextBlindsSayLastLevelAtTheLastLevel();
    void fieldsUntouchedBeforeTheFirstTournament();

private:
    // A fresh app that starts from the given settings file.
    void restartWith(const SettingsOverrides& settings);

    // Held by pointer so that the running app can be destroyed and built anew in the middle of a
    // test, as restartWith() does.
    std::unique_ptr<ClockFixture> f;
};

// Ten players with 1000 chips each are the base for figures such as "10/10" and an average stack
// of "1000". A test that needs other numbers calls setPlayers() again before it begins.
void TestTourneyController::init()
{
    f = std::make_unique<ClockFixture>();
    f->setPlayers(10, 1000);
}

// The app goes away here and not in the next init(), because make_unique there would build the new
// fixture before the assignment released an old one, and two apps would exist at the same time.
void TestTourneyController::cleanup()
{
    f.reset();
}

// Replaces the fixture that init() made, so levels, players or a running tournament set up earlier
// are lost. Call it first in a test and load the levels afterwards.
void TestTourneyController::restartWith(const SettingsOverrides& settings)
{
    // The old app must be gone before the new one is built; assigning alone would construct the
    // second while the first still lives.
    f.reset();
    f = std::make_unique<ClockFixture>(settings);
    // The players belong to the fixture just thrown away, so the same base as in init() has to be
    // entered again.
    f->setPlayers(10, 1000);
}

// Follows one level of sixty seconds down to its last tenth, then checks that the natural end
// stops the clock, resets the controls and asks no question.
void TestTourneyController::oneLevelOfOneMinuteRunsToTheEndWithoutAsking()
{
    f->setLevels({{10, 20, 0, 0, 1}});
    f->begin();
    QCOMPARE(f->field("tabTimeTextField"), "1:00");
    QCOMPARE(f->field("tabNextBreak"), "\u2014");
    QVERIFY(f->engine().tourneyInSession());

    // A level of one minute lasts sixty seconds: it shows 0:01 in its last one.
    f->steps(59);
    QCOMPARE(f->field("tabTimeTextField"), "0:01");
    QVERIFY(f->engine().tourneyInSession());
    // After 59.9 seconds a tenth is left and the field still reads 0:01, because the time left is
    // rounded up to whole seconds. 0:00 is therefore not seen before the end.
    f->ticks(9);
    QCOMPARE(f->field("tabTimeTextField"), "0:01");
    QVERIFY(f->engine().tourneyInSession());

    // The tenth tick completes the sixtieth second. With no level after this one the tournament
    // ends by itself.
    f->ticks(1);
    QVERIFY(!f->engine().tourneyInSession());
    QVERIFY(AlertScript::shown().isEmpty());
    QCOMPARE(f->clockPage().findChild<QToolButton*>("beginTournamentButton")->text(), "Begin Tournament");
    QCOMPARE(f->app().mainWindow().findChild<QAction*>("beginTournamentMenuItem")->text(), "Begin Tournament");
    // It ended just now.
    const QString ended = "Ended " + f->time().wallNowUtc().toLocalTime().toString("HH:mm");
    // The expected text was built from the fixture's simulated wall clock, so the check does not
    // depend on the time at which the test is run.
    QCOMPARE(f->field("tabTimeTextField"), ended);
    QCOMPARE(f->field("tabRoundInfo"), "Tournament Over");
    // Both are checked because they are separate: the timer must not wake the app again, and the
    // engine must not count as running.
    QVERIFY(!f->engine().wakeTimer().isActive());
    QVERIFY(!f->engine().isRunning());

    // Ticks after the end change nothing.
    f->steps(5);
    QCOMPARE(f->field("tabTimeTextField"), ended);
}

// "step" is the number of seconds since Begin. With one-minute levels and a one-minute break,
// level 0 covers 0 to 59, level 1 covers 60 to 119, the break 120 to 179 and level 2 covers 180 to
// 239. Rows stand on both sides of each border.
void TestTourneyController::threeLevelsWithABreak_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<QString>("nextBreak");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sounds");

    // The dash is what the next-break field shows when no break lies ahead, which includes the
    // time during the last break itself.
    const QString none = QStringLiteral("\u2014");
    // The time to the next break runs across levels: the flag is on the second level, so at the
    // beginning it is two levels of one minute, 2:00.
    QTest::newRow("begin") << 0 << "1:00"
                           << "2:00"
                           << "Round 1 Time Remaining"
                           << "R";
    QTest::newRow("first second") << 1 << "0:59"
                                  << "1:59"
                                  << "Round 1 Time Remaining"
                                  << "R";
    QTest::newRow("level 0 last second") << 59 << "0:01"
                                         << "1:01"
                                         << "Round 1 Time Remaining"
                                         << "R";
    // At the border the new level already shows its full length, while 0:01 was the last text of
    // the old one. Its sound has been added at the same moment.
    QTest::newRow("level 1 begins") << 60 << "1:00"
                                    << "1:00"
                                    << "Round 2 Time Remaining"
                                    << "RR";
    QTest::newRow("level 1 in step") << 90 << "0:30"
                                     << "0:30"
                                     << "Round 2 Time Remaining"
                                     << "RR";
    QTest::newRow("level 1 last second") << 119 << "0:01"
                                         << "0:01"
                                         << "Round 2 Time Remaining"
                                         << "RR";
    // The break starts right after the flagged level and brings the first "B". From here on the
    // next-break column holds the dash, since the remaining level has no flag.
    QTest::newRow("break begins") << 120 << "1:00" << none << "Break Time Remaining"
                                  << "RRB";
    QTest::newRow("break last second") << 179 << "0:01" << none << "Break Time Remaining"
                                       << "RRB";
    QTest::newRow("level 2 begins") << 180 << "1:00" << none << "Round 3 Time Remaining"
                                    << "RRBR";
    QTest::newRow("level 2 last second") << 239 << "0:01" << none << "Round 3 Time Remaining"
                                         << "RRBR";
}

// Each row begins afresh and jumps straight to its second, so a row does not depend on the one
// before. QTEST compares with the column of the given name.
void TestTourneyController::threeLevelsWithABreak()
{
    QFETCH(int, step);
    // The break is set to one minute in place of the default five, which keeps the whole run at
    // 240 seconds.
    restartWith({{settings::BreakLength, "1"}});
    f->setLevels({{10, 20, 0, 0, 1}, {20, 40, 0, 1, 1}, {30, 60, 0, 0, 1}});
    f->begin();
    f->steps(step);
    QTEST(f->field("tabTimeTextField"), "levelTime");
    QTEST(f->field("tabNextBreak"), "nextBreak");
    QTEST(f->field("tabRoundInfo"), "label");
    QTEST(soundsPlayed(), "sounds");
    QVERIFY(f->engine().tourneyInSession());
    // Only the last row stands one second before the end: 240 seconds are two levels, the break
    // and the last level, and the tournament must be over then.
    if (step == 239) {
        f->steps(1);
        QVERIFY(!f->engine().tourneyInSession());
    }
}

// A break leads to a following level, so the flag on the last level has no effect: none is
// announced, none is played and the end comes straight after sixty seconds.
void TestTourneyController::lastLevelWithBreakFlagEndsWithoutBreak()
{
    f->setLevels({{10, 20, 0, 1, 1}});
    f->begin();
    QCOMPARE(f->field("tabNextBreak"), "\u2014");
    f->steps(60);
    QVERIFY(!f->engine().tourneyInSession());
    // The single "R" is the sound of the beginning; a "B" here would mean that a break had started
    // after the last level.
    QCOMPARE(soundsPlayed(), "R");
    QCOMPARE(f->field("tabRoundInfo"), "Tournament Over");
}

// Begin with no levels must explain itself once and leave everything as it was, ready for the user
// to add levels and try again.
void TestTourneyController::emptyStructureIsRefused()
{
    f->setLevels({});
    // The answer is scripted before begin(), since the alert is already answered by the time
    // begin() returns.
    AlertScript::answer({1});
    f->begin();
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown()[0].title, "Not Enough Levels");
    QCOMPARE(AlertScript::shown()[0].message, "You must have at least one level to begin the tournament");
    QCOMPARE(AlertScript::shown()[0].buttons, QStringList{"OK"});
    QVERIFY(!f->engine().tourneyInSession());
    QCOMPARE(f->clockPage().findChild<QToolButton*>("beginTournamentButton")->text(), "Begin Tournament");
    // A refused beginning must not lock the setup: the starting stack is disabled during a
    // tournament and has to stay editable here.
    QVERIFY(child<QLineEdit>(f->setup().page(), "initialStack")->isEnabled());
    QVERIFY(SoundRecorder::played().isEmpty());
}

// Walks the controls through their three states, before, during and after a tournament, and checks
// after the end that the fields locked by Begin are open again.
void TestTourneyController::beginAndEndSetTheControls()
{
    const QWidget* setup = &f->setup().page();
    f->setLevels(fifteenMinuteLevels({0, 0}));
    // Sets a known tab before Begin, so that the later check for the clock tab does not rest on
    // the tab the window happened to open with.
    f->app().mainWindow().findChild<QTabWidget*>("tabView")->setCurrentIndex(0);
    // Nothing to knock out, skip or show before the first tournament; the room's TV can be set up already.
    for (QWidget* idle : QList<QWidget*>{f->clockPage().findChild<QToolButton*>("skipRound"), f->clockPage().findChild<QToolButton*>("prevRound"), f->clockPage().findChild<QToolButton*>("knockoutButton")})
        QVERIFY2(!idle->isEnabled(), qPrintable(idle->objectName()));
    QVERIFY(f->clockPage().findChild<QToolButton*>("spawnButton")->isEnabled());

    f->begin();
    QCOMPARE(f->clockPage().findChild<QToolButton*>("beginTournamentButton")->text(), "End Tournament");
    QCOMPARE(f->app().mainWindow().findChild<QAction*>("beginTournamentMenuItem")->text(), "End Tournament");
    QCOMPARE(f->app().mainWindow().findChild<QTabWidget*>("tabView")->currentWidget()->objectName(), "clockTab");
    // The button's picture tells what a click would do, not the current state: it shows "pause"
    // while the clock runs and "play" while it is paused.
    QVERIFY(sameImage(f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->icon(), resources::imageNamed("pause")));
    for (QWidget* enabled : QList<QWidget*>{
             f->clockPage().findChild<QToolButton*>("skipRound"), f->clockPage().findChild<QToolButton*>("prevRound"),
             f->clockPage().findChild<QToolButton*>("knockoutButton"),
             f->clockPage().findChild<QToolButton*>("spawnButton"), child<QLineEdit>(setup, "numberOfPlayers")})
        QVERIFY2(enabled->isEnabled(), qPrintable(enabled->objectName()));
    // The starting stack, the choice of a preset and the saving of levels are locked while a
    // tournament is in session, whereas the number of players, checked just above, stays editable.
    for (QWidget* disabled :
         QList<QWidget*>{child<QLineEdit>(setup, "initialStack"), child<QComboBox>(setup, "PresetLevelSelector"),
                         child<SegmentedControl>(setup, "levelsSave")})
        QVERIFY2(!disabled->isEnabled(), qPrintable(disabled->objectName()));
    // The presets can also be reached through the menu, so its actions have to be locked along
    // with the selector on the setup page.
    for (QAction* action : f->app().mainWindow().findChild<QMenu*>("presetsMenu")->actions())
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    // One wake-up when the shown second changes, not ten a second.
    const QTimer& wake = f->engine().wakeTimer();
    QVERIFY(wake.isActive());
    QVERIFY(wake.isSingleShot());
    // Right after Begin the shown second changes in about 1000 ms. A timer that polled every 100
    // ms would fail the lower bound; the upper one allows a single millisecond beyond the full
    // second.
    QVERIFY2(wake.interval() > 500 && wake.interval() <= 1001, qPrintable(QString::number(wake.interval())));

    // Answer 1 stands for "Yes" here and 0 for "Cancel". The click returns only after the question
    // is answered, so the checks below already see the ended tournament.
    AlertScript::answer({1});
    f->clockPage().findChild<QToolButton*>("beginTournamentButton")->click();
    QCOMPARE(AlertScript::shown().size(), 1);
    QCOMPARE(AlertScript::shown()[0].title, "End Tournament");
    QCOMPARE(AlertScript::shown()[0].message, "Are you sure you want to end the current tournament?");
    QCOMPARE(AlertScript::shown()[0].buttons, (QStringList{"Yes", "Cancel"}));
    QVERIFY(!f->engine().tourneyInSession());
    QCOMPARE(f->clockPage().findChild<QToolButton*>("beginTournamentButton")->text(), "Begin Tournament");
    QCOMPARE(f->app().mainWindow().findChild<QAction*>("beginTournamentMenuItem")->text(), "Begin Tournament");
    QVERIFY(f->clockPage().findChild<QToolButton*>("spawnButton")->isEnabled());
    for (QWidget* disabled : QList<QWidget*>{f->clockPage().findChild<QToolButton*>("knockoutButton")})
        QVERIFY2(!disabled->isEnabled(), qPrintable(disabled->objectName()));
    // The same three controls that Begin locked must be usable again, or the next tournament could
    // not be prepared.
    for (QWidget* enabled :
         QList<QWidget*>{child<QLineEdit>(setup, "initialStack"), child<QComboBox>(setup, "PresetLevelSelector"),
                         child<SegmentedControl>(setup, "levelsSave")})
        QVERIFY2(enabled->isEnabled(), qPrintable(enabled->objectName()));
    QVERIFY(!f->engine().wakeTimer().isActive());
    // Ending leaves the tab alone and the figures where they stood, with when it ended in place of the time.
    QCOMPARE(f->app().mainWindow().findChild<QTabWidget*>("tabView")->currentWidget()->objectName(), "clockTab");
    QCOMPARE(f->field("tabTimeTextField"), "Ended " + f->time().wallNowUtc().toLocalTime().toString("HH:mm"));
    QCOMPARE(f->field("tabRoundInfo"), "Tournament Over");
    // Ending by hand plays nothing: the only sound is the one from the beginning.
    QCOMPARE(soundsPlayed(), "R");
}

// Cancelling must leave the tournament running with its fraction of a second intact, so the test
// spends part of a second on each side of the question.
void TestTourneyController::endConfirmationCancelledGoesOn()
{
    f->setLevels(fifteenMinuteLevels({0, 0}));
    f->begin();
    // Four ticks before the question and five after it make 0.9 seconds, so the field still reads
    // 15:00. The tenth tick turns it to 14:59. Had the question restarted the second, the change
    // would come four ticks later.
    f->ticks(4);
    AlertScript::answer({0});
    f->app().mainWindow().findChild<QAction*>("beginTournamentMenuItem")->trigger();
    QCOMPARE(AlertScript::shown().size(), 1);
    QVERIFY(f->engine().tourneyInSession());
    QVERIFY(f->engine().isRunning());
    QCOMPARE(f->clock().lastEndAnswer(), 0);
    // The clock kept its time through the question.
    f->ticks(5);
    QCOMPARE(f->field("tabTimeTextField"), "15:00");
    f->ticks(1);
    QCOMPARE(f->field("tabTimeTextField"), "14:59");
}

// Covers a question that outlives the tournament it was asked about, first with a new tournament
// begun meanwhile and then without one.
void TestTourneyController::endConfirmationAnsweredAfterTheEndDoesNothing()
{
    f->setLevels({{10, 20, 0, 0, 1}});
    f->begin();
    // One second is left when the question opens, so the single step taken while it is shown runs
    // out the only level.
    f->steps(59);

    // The clock keeps time while the question is open and runs out the last level.
    AlertScript::whileShown([this] {
        f->steps(1);
        QVERIFY(!f->engine().tourneyInSession());
        // A tournament begun meanwhile must not be ended by the late answer either.
        f->begin();
    });
    // The "Yes" refers to the tournament that has just run out. The one begun inside the callback
    // must go on and show its full 1:00.
    AlertScript::answer({1});
    f->clockPage().findChild<QToolButton*>("beginTournamentButton")->click();
    QCOMPARE(AlertScript::shown().size(), 1);
    QVERIFY(f->engine().tourneyInSession());
    QVERIFY(f->engine().isRunning());
    QCOMPARE(f->field("tabTimeTextField"), "1:00");

    // Without a new tournament the late "Yes" leaves the ended one ended and the menu usable.
    f->steps(60);
    QVERIFY(!f->engine().tourneyInSession());
    f->begin();
    f->steps(59);
    // This time the callback only lets the level run out, so no tournament is in session when the
    // answer arrives.
    AlertScript::whileShown([this] { f->steps(1); });
    AlertScript::answer({0});
    f->clockPage().findChild<QToolButton*>("beginTournamentButton")->click();
    QVERIFY(!f->engine().tourneyInSession());
    // The script answered 0 this time and the value is still expected to read 1, so
    // lastEndAnswer() must not be read as simply the last scripted answer.
    QCOMPARE(f->clock().lastEndAnswer(), 1);
    QCOMPARE(f->clockPage().findChild<QToolButton*>("beginTournamentButton")->text(), "Begin Tournament");
    // The menu must still hold its eight actions after a question that was answered too late.
    QCOMPARE(f->app().mainWindow().findChild<QMenu*>("presetsMenu")->actions().size(), 8);
}

// "skipsBefore" moves to the element from which the tested skip starts. In the rows that end the
// tournament the "Ended" in the time column is not compared, because the test builds the full text
// with the hour itself.
void TestTourneyController::skip_data()
{
    QTest::addColumn<QList<int>>("breakFlags");
    QTest::addColumn<int>("skipsBefore");
    QTest::addColumn<bool>("endsTournament");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<QString>("sounds");

    QTest::newRow("level without break flag") << QList<int>{0, 0, 0} << 0 << false << "Round 2 Time Remaining"
                                              << "15:00"
                                              << "RR";
    QTest::newRow("level with break flag") << QList<int>{1, 0, 0} << 0 << false << "Break Time Remaining"
                                           << "5:00"
                                           << "RB";
    // One skip has already led from level 1 into its break, so the next goes to level 2. The
    // sounds record each start on the way: round, break, round.
    QTest::newRow("during a break") << QList<int>{1, 0, 0} << 1 << false << "Round 2 Time Remaining"
                                    << "15:00"
                                    << "RBR";
    // Two skips stand on the third and last level. The third one asks first and then ends, and the
    // end adds no sound to "RRR".
    QTest::newRow("last level") << QList<int>{0, 0, 0} << 2 << true << "Tournament Over"
                                << "Ended"
                                << "RRR";
    QTest::newRow("last level with break flag") << QList<int>{0, 1} << 1 << true << "Tournament Over"
                                                << "Ended"
                                                << "RR";
}

// Uses the button for each skip, so it also checks that skips short of the end raise no question.
void TestTourneyController::skip()
{
    QFETCH(QList<int>, breakFlags);
    QFETCH(int, skipsBefore);
    QFETCH(bool, endsTournament);
    f->setLevels(fifteenMinuteLevels(breakFlags));
    f->begin();
    for (int i = 0; i < skipsBefore; ++i)
        f->clockPage().findChild<QToolButton*>("skipRound")->click();
    // The skip is made 0.3 seconds into the element. If that fraction were carried over, the new
    // element would lose its first second after seven ticks instead of ten.
    f->ticks(3);
    // The next element begins at once with its full length; past the last level only after the question.
    if (endsTournament)
        AlertScript::answer({1});
    f->clockPage().findChild<QToolButton*>("skipRound")->click();
    QCOMPARE(f->engine().tourneyInSession(), !endsTournament);
    // Exactly one question is allowed for a skip past the last level and none for any other,
    // including the skips made beforehand.
    QCOMPARE(AlertScript::shown().size(), endsTournament ? 1 : 0);
    if (endsTournament)
        QCOMPARE(AlertScript::shown()[0].title, "End Tournament");
    QTEST(f->field("tabRoundInfo"), "label");
    if (endsTournament)
        QCOMPARE(f->field("tabTimeTextField"), "Ended " + f->time().wallNowUtc().toLocalTime().toString("HH:mm"));
    else
        QTEST(f->field("tabTimeTextField"), "levelTime");
    QTEST(soundsPlayed(), "sounds");
    if (!endsTournament) {
        // Nine ticks must leave the full length on display and the tenth must change it, which
        // shows that the new element started exactly at the skip.
        f->ticks(9);
        QTEST(f->field("tabTimeTextField"), "levelTime");
        f->ticks(1);
        QFETCH(QString, levelTime);
        QVERIFY(f->field("tabTimeTextField") != levelTime);
    }
}

// Skips twice with no time passing in between, so the second skip must work from the position the
// first one set and not wait for an update of the clock.
void TestTourneyController::skipsFollowOneAnother()
{
    f->setLevels(fifteenMinuteLevels({0, 0, 0}));
    f->begin();
    f->ticks(3);
    f->clock().skipLevel();
    f->clock().skipLevel();
    // Each skip is one element: two of them in a second reach level 3.
    QCOMPARE(f->field("tabRoundInfo"), "Round 3 Time Remaining");
    QCOMPARE(f->field("tabTimeTextField"), "15:00");
    // The level passed over still plays its start sound, so there are three: the beginning and the
    // two skips.
    QCOMPARE(soundsPlayed(), "RRR");
}

// "soundsAfter" holds only what going back played. "afterNextSkip" names the element reached by
// one skip from there, which proves that the place in the schedule moved and not just the text on
// the page.
void TestTourneyController::previous_data()
{
    QTest::addColumn<QList<int>>("breakFlags");
    QTest::addColumn<int>("skips");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<QString>("soundsAfter");
    QTest::addColumn<QString>("afterNextSkip");

    // Previous goes to the start of the element before the current one; the first level restarts.
    QTest::newRow("level 0 restarts") << QList<int>{0, 0, 0, 0} << 0 << "Round 1 Time Remaining"
                                      << "15:00"
                                      << "R"
                                      << "Round 2 Time Remaining";
    // With a flag on the first level the elements are level 1, break, level 2 and so on. One skip
    // stands in the break, going back restarts level 1, and the next skip enters the break again.
    QTest::newRow("break after level 0") << QList<int>{1, 0, 0, 0} << 1 << "Round 1 Time Remaining"
                                         << "15:00"
                                         << "R"
                                         << "Break Time Remaining";
    // Breaks count as elements on the way back too: from level 2 the step leads to the break at
    // its full five minutes, with the break sound.
    QTest::newRow("level 1 after a break") << QList<int>{1, 0, 0, 0} << 2 << "Break Time Remaining"
                                           << "5:00"
                                           << "B"
                                           << "Round 2 Time Remaining";
    QTest::newRow("level 1") << QList<int>{0, 0, 0, 0} << 1 << "Round 1 Time Remaining"
                             << "15:00"
                             << "R"
                             << "Round 2 Time Remaining";
    QTest::newRow("break after level 1") << QList<int>{0, 1, 0, 0} << 2 << "Round 2 Time Remaining"
                                         << "15:00"
                                         << "R"
                                         << "Break Time Remaining";
    QTest::newRow("level 2") << QList<int>{0, 0, 0, 0} << 2 << "Round 2 Time Remaining"
                             << "15:00"
                             << "R"
                             << "Round 3 Time Remaining";
    QTest::newRow("level 2 after a break") << QList<int>{0, 1, 0, 0} << 3 << "Break Time Remaining"
                                           << "5:00"
                                           << "B"
                                           << "Round 3 Time Remaining";
    // Three skips pass the break and level 2 and reach level 3. The element before it is level 2,
    // so a break further back must not be picked.
    QTest::newRow("level 2, a break two back") << QList<int>{1, 0, 0, 0} << 3 << "Round 2 Time Remaining"
                                               << "15:00"
                                               << "R"
                                               << "Round 3 Time Remaining";
}

// Goes to the element the row asks for, spends some time in it, goes back once and then skips
// forward once.
void TestTourneyController::previous()
{
    QFETCH(QList<int>, breakFlags);
    QFETCH(int, skips);
    f->setLevels(fifteenMinuteLevels(breakFlags));
    f->begin();
    for (int i = 0; i < skips; ++i)
        f->clock().skipLevel();
    // The 37 seconds are spent so that a step back which kept the elapsed time would show; the
    // target must start at its full length.
    f->steps(37);
    // Forgets the sounds of Begin and of the skips, so that the comparison sees just the one
    // caused by going back.
    SoundRecorder::clear();
    f->clockPage().findChild<QToolButton*>("prevRound")->click();
    QTEST(f->field("tabRoundInfo"), "label");
    QTEST(f->field("tabTimeTextField"), "levelTime");
    QTEST(soundsPlayed(), "soundsAfter");
    f->clock().skipLevel();
    QTEST(f->field("tabRoundInfo"), "afterNextSkip");
}

// Pauses in the middle of a second and checks that the rest of that second is still to be served
// after resuming.
void TestTourneyController::pauseCompletesTheSecondUnderWay()
{
    f->setLevels(fifteenMinuteLevels({0, 0}));
    f->begin();
    f->steps(1);
    QCOMPARE(f->field("tabTimeTextField"), "14:59");
    // 1.7 seconds have passed, so 14:58.3 is left and shown rounded up as 14:59. After resuming,
    // two ticks leave 14:58.1, still 14:59, and the third reaches 14:58.0 and changes the text.
    f->ticks(7);
    f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->click();
    QVERIFY(!f->engine().isRunning());
    QVERIFY(!f->engine().wakeTimer().isActive());
    // A paused clock keeps its exact time left, however long the pause.
    f->time().advance(std::chrono::hours(1));
    // No timer is active during a pause, so the update is called by hand. If the hour were
    // counted, this call would be the one to show it.
    f->engine().updateCountDown();
    QCOMPARE(f->field("tabTimeTextField"), "14:59");
    QVERIFY(sameImage(f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->icon(), resources::imageNamed("play")));
    // The two buttons are disabled during a pause, though the commands behind them still work when
    // called directly, as pausedSkipAndPreviousStayPaused() does.
    QVERIFY(!f->clockPage().findChild<QToolButton*>("skipRound")->isEnabled());
    QVERIFY(!f->clockPage().findChild<QToolButton*>("prevRound")->isEnabled());

    f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->click();
    QVERIFY(f->engine().isRunning());
    QVERIFY(sameImage(f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->icon(), resources::imageNamed("pause")));
    QVERIFY(f->clockPage().findChild<QToolButton*>("skipRound")->isEnabled());
    QVERIFY(f->clockPage().findChild<QToolButton*>("prevRound")->isEnabled());
    f->ticks(2);
    QCOMPARE(f->field("tabTimeTextField"), "14:59");
    f->ticks(1);
    QCOMPARE(f->field("tabTimeTextField"), "14:58");
}

// The screen is held awake exactly while the clock runs: one hold at Begin, a release at a pause,
// a new hold at the resume and a release at the end.
void TestTourneyController::screenStaysOnWhileTheClockRuns()
{
    using platform::InhibitorCall;
    using platform::InhibitorScript;
    // Turns the recorded calls into a string, "I" for taking the hold and "R" for releasing it, so
    // that both their number and their order are compared.
    const auto kinds = [] {
        QString result;
        for (const InhibitorCall& call : InhibitorScript::calls())
            result += call.kind == InhibitorCall::Inhibit ? QLatin1Char('I') : QLatin1Char('R');
        return result;
    };
    // The record is emptied so that calls made before this tournament cannot appear in the string.
    InhibitorScript::clear();
    f->setLevels(fifteenMinuteLevels({0, 0}));
    f->begin();
    QCOMPARE(kinds(), "I");
    f->clockPage().findChild<QToolButton*>("skipRound")->click();
    f->steps(1);
    QCOMPARE(kinds(), "I"); // a skip keeps the hold
    f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->click();
    QCOMPARE(kinds(), "IR");
    f->clockPage().findChild<QToolButton*>("pauseTourneyButton")->click();
    QCOMPARE(kinds(), "IRI");
    // beginTournament() is also the command that ends a running tournament; EndMode::Immediately
    // leaves out the question, so no answer has to be scripted.
    f->clock().beginTournament(EndMode::Immediately);
    QCOMPARE(kinds(), "IRIR");
    // The calls could pair up and the state still be wrong, so the inhibitor itself is asked as
    // well.
    QVERIFY(!platform::ScreenInhibitor::isInhibited());
}

// Moving to another level must change the place and the time shown without setting a paused clock
// going.
void TestTourneyController::pausedSkipAndPreviousStayPaused()
{
    f->setLevels(fifteenMinuteLevels({0, 0}));
    f->begin();
    f->ticks(4);
    f->engine().pauseResumeTournament();
    f->clock().skipLevel();
    QCOMPARE(f->field("tabRoundInfo"), "Round 2 Time Remaining");
    // The 0.4 seconds used before the pause belong to the level that was left, so the new one
    // stands at its full length.
    QCOMPARE(f->field("tabTimeTextField"), "15:00");
    QVERIFY(!f->engine().isRunning());
    QVERIFY(!f->engine().wakeTimer().isActive());
    // Ten seconds pass without effect, which shows that the skip did not restart the countdown in
    // secret.
    f->steps(10);
    QCOMPARE(f->field("tabTimeTextField"), "15:00");
    f->engine().previousRoundClick();
    QCOMPARE(f->field("tabRoundInfo"), "Round 1 Time Remaining");
    QVERIFY(!f->engine().isRunning());
    // Going back also gave the first level its full length, so after the resume one second leads
    // to exactly 14:59.
    f->engine().pauseResumeTournament();
    f->steps(1);
    QCOMPARE(f->field("tabTimeTextField"), "14:59");
}

// The average stack is all chips in play divided by the players left, without a fraction: 10 ×
// 1000 chips among 7 players are 1428.57, shown as 1428.
void TestTourneyController::knockOut_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("knockOuts");
    QTest::addColumn<QString>("shownPlayers");
    QTest::addColumn<QString>("shownStack");
    QTest::addColumn<bool>("paused");

    QTest::newRow("ten, three out") << 10 << 3 << "7/10"
                                    << "1428" << false;
    QTest::newRow("ten, three out, paused") << 10 << 3 << "7/10"
                                            << "1428" << true;
    QTest::newRow("ten, seven out") << 10 << 7 << "3/10"
                                    << "3333" << false;
    // Five knock-outs among three players stop at one left, who then holds all 3000 chips. Without
    // that floor the division could meet zero players.
    QTest::newRow("floor at one") << 3 << 5 << "1/3"
                                  << "3000" << false;
    QTest::newRow("one player") << 1 << 1 << "1/1"
                                << "1000" << false;
    // No players cannot begin a tournament: Begin Tournament says so (tst_hostile_start).
}

void TestTourneyController::knockOut()
{
    QFETCH(int, players);
    QFETCH(int, knockOuts);
    // Replaces the ten players from init(); this has to happen before begin(), which takes the
    // starting figures.
    f->setPlayers(players, 1000);
    f->setLevels(fifteenMinuteLevels({0}));
    f->begin();
    QFETCH(bool, paused);
    if (paused)
        f->engine().pauseResumeTournament();
    for (int i = 0; i < knockOuts; ++i)
        f->clockPage().findChild<QToolButton*>("knockoutButton")->click();
    // The new count shows at once, also while the clock is paused.
    QTEST(f->field("tabPlayersRemaining"), "shownPlayers");
    QTEST(f->field("tabAverageStack"), "shownStack");
}

// The column is a PlistValue so that the table can hold both strings and a real number, as a
// settings file may.
void TestTourneyController::breakLength_data()
{
    QTest::addColumn<platform::PlistValue>("breakLength");
    QTest::addColumn<QString>("breakShows");

    // A break length that is no whole number of minutes, 1 or more, gives the default of 5.
    QTest::newRow("0") << platform::PlistValue("0") << "5:00";
    QTest::newRow("abc") << platform::PlistValue("abc") << "5:00";
    // The text has to be a number as a whole: the leading 3 is not picked out of "3 min", and the
    // default of five minutes applies.
    QTest::newRow("number and unit") << platform::PlistValue("3 min") << "5:00";
    QTest::newRow("a number") << platform::PlistValue(2) << "2:00";
    QTest::newRow("negative") << platform::PlistValue("-4") << "5:00";
}

void TestTourneyController::breakLength()
{
    QFETCH(platform::PlistValue, breakLength);
    // The value must be in the settings when the app is built, so the fixture is started again for
    // each row.
    restartWith({{settings::BreakLength, breakLength}});
    f->setLevels(fifteenMinuteLevels({1, 0}));
    f->begin();
    // A skip from the flagged first level enters the break at once, so its full length can be read
    // without letting 15 minutes pass.
    f->clock().skipLevel();
    QCOMPARE(f->field("tabRoundInfo"), "Break Time Remaining");
    QTEST(f->field("tabTimeTextField"), "breakShows");
}

// The expected list gives path and volume of each start in order: the first level, the break and
// the second level. With sounds off it is empty.
void TestTourneyController::sounds_data()
{
    QTest::addColumn<int>("playSounds");
    QTest::addColumn<QList<platform::PlayedSound>>("expected");

    QTest::newRow("on") << 1
                        << QList<platform::PlayedSound>{
                               {"/sounds/round.wav", 40}, {"/sounds/break.wav", 70}, {"/sounds/round.wav", 40}};
    QTest::newRow("off") << 0 << QList<platform::PlayedSound>{};
}

// Uses separate paths and volumes for the two kinds, so that a mix-up of either would show in the
// list.
void TestTourneyController::sounds()
{
    QFETCH(int, playSounds);
    restartWith({{settings::PlaySounds, playSounds},
                 {settings::RoundSound, "/sounds/round.wav"},
                 {settings::BreakSound, "/sounds/break.wav"},
                 {settings::RoundVolume, 40},
                 {settings::BreakVolume, 70}});
    f->setLevels({{10, 20, 0, 1, 1}, {20, 40, 0, 0, 1}});
    f->begin();
    // The round sound once at the beginning, not again until the next level starts.
    f->steps(59);
    QCOMPARE(SoundRecorder::played().size(), playSounds ? 1 : 0);
    // 59 + 303 seconds are 362. The level takes 60 and the default break 300, so the second level
    // started at 360 and the run stops two seconds into it, well before its end at 420.
    f->steps(303);
    QTEST(SoundRecorder::played(), "expected");
}

// The sound of each start is chosen when it starts: what the preferences changed during play sounds at the next.
void TestTourneyController::soundsFollowTheSettingsInPlay_data()
{
    QTest::addColumn<bool>("playSounds");
    QTest::addColumn<QList<platform::PlayedSound>>("expected");
    QTest::newRow("other sounds and volumes")
        << true
        << QList<platform::PlayedSound>{{"/sounds/round.wav", 40}, {"/sounds/gong.wav", 15}, {"/sounds/bell.wav", 90}};
    // The first sound was played before the change and stays in the record; the break and the next
    // level must then be silent.
    QTest::newRow("sounds turned off") << false << QList<platform::PlayedSound>{{"/sounds/round.wav", 40}};
}

// Begins with one set of sounds and replaces it while the first level runs. The first entry
// therefore has the old path and volume, and the later ones the new.
void TestTourneyController::soundsFollowTheSettingsInPlay()
{
    QFETCH(bool, playSounds);
    restartWith({{settings::PlaySounds, 1},
                 {settings::RoundSound, "/sounds/round.wav"},
                 {settings::BreakSound, "/sounds/break.wav"},
                 {settings::RoundVolume, 40},
                 {settings::BreakVolume, 70}});
    f->setLevels({{10, 20, 0, 1, 1}, {20, 40, 0, 0, 1}});
    f->begin();
    SettingsStore& store = f->app().settings();
    // replaceAll() takes a complete set of settings, so the change starts from a copy of the
    // current ones; that keeps every value not named here as it was.
    Settings chosen = store.settings();
    chosen.playSounds = playSounds;
    chosen.breakSound = QStringLiteral("/sounds/gong.wav");
    chosen.breakVolume = 15;
    chosen.roundSound = QStringLiteral("/sounds/bell.wav");
    chosen.roundVolume = 90;
    store.replaceAll(chosen);
    f->steps(60 + 5 * 60 + 1); // the level, the break, into the next level
    QTEST(SoundRecorder::played(), "expected");
}

// No audio output at all: the first sound asked for tells it, once, on the clock page and in the preferences; with
// sounds off nothing is asked for and nothing is said.
void TestTourneyController::noAudioOutputIsTold_data()
{
    QTest::addColumn<int>("playSounds");
    QTest::newRow("sounds on") << 1;
    QTest::newRow("sounds off") << 0;
}

// The same run with sounds on and off: the message must appear in both places in the first case
// and in neither in the second.
void TestTourneyController::noAudioOutputIsTold()
{
    QFETCH(int, playSounds);
    restartWith({{settings::PlaySounds, playSounds}});
    // The failure is set up before begin(), because the first sound is asked for there.
    SoundRecorder::setNoAudioOutput(QStringLiteral("no audio output was found"));
    QLabel* status = f->label("soundStatus");
    QVERIFY(status->isHidden());
    f->setLevels({{10, 20, 0, 0, 1}, {20, 40, 0, 0, 1}});
    f->begin();
    // 61 seconds also cross into the second level, so a second sound start lies within the run.
    f->steps(61);
    QCOMPARE(!status->isHidden(), playSounds != 0);
    QWidget* box = child<QGroupBox>(f->app().setupController().preferences().prefsPanel(), "soundProblemBox");
    // The preferences need not be open for this. isVisibleTo() tells whether the box would show if
    // its window did, which is what matters here.
    QCOMPARE(box->isVisibleTo(box->window()), playSounds != 0);
    // Without sounds there is no message, so the comparison of the wording applies to the other
    // row alone.
    if (!playSounds)
        return;
    const QString said = QStringLiteral("Sounds cannot be played: no audio output was found. Start the sound server "
                                        "or connect a sound device, then start Varnello again.");
    QCOMPARE(status->text(), said);
    QCOMPARE(child<QLabel>(f->app().setupController().preferences().prefsPanel(), "soundProblemText")->text(),
             QStringLiteral("Sounds cannot be played on this computer: no audio output was found. Start the sound "
                            "server or connect a sound device, then start Varnello again."));
    // A picture of the window is saved only when the environment names a folder for it; an
    // ordinary run writes nothing.
    const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(f->app().mainWindow().grab().save(QDir(shots).filePath(QStringLiteral("clock-no-audio-output.png"))));
}

// A start loads neither a speech engine nor the media framework, sounds and announcements on or off: both wait
// until they are first needed.
void TestTourneyController::nothingLoadedAtStart()
{
    // The spy is set on the shared instance before the app is rebuilt, so that a speech engine
    // started during construction would be caught too.
    QSignalSpy engineStarted(&platform::SpeechStatus::instance(), &platform::SpeechStatus::voicesListed);
    restartWith({{settings::PlaySounds, 1}, {settings::SpeakAnnouncements, 1}});
    for (int turn = 0; turn < 5; ++turn) // a few turns of the loop, as after the window appears
        QCoreApplication::processEvents();
    QVERIFY(engineStarted.isEmpty());
    QVERIFY(SoundRecorder::prepared().isEmpty());
    // The first Begin asks for both.
    f->setLevels({{10, 20, 0, 0, 1}});
    f->begin();
    // The list of voices may arrive through the event loop after begin() has returned, so this
    // check waits for it, while the sound is already recorded.
    QTRY_VERIFY(!engineStarted.isEmpty());
    QCOMPARE(SoundRecorder::played().size(), 1);
}

// "skipsFirst" sets the level that is running when the structure is edited. The blinds are those
// expected one second after the edit.
void TestTourneyController::editedStructure_data()
{
    QTest::addColumn<QList<int>>("rowsToDelete");
    QTest::addColumn<bool>("clearAll");
    QTest::addColumn<int>("skipsFirst");
    QTest::addColumn<QString>("blinds");
    QTest::addColumn<QString>("nextBlinds");

    // The clock stands on the second level when rows 2 and 1 go. It falls back to the one level
    // left, 10/20. The rows are listed from the highest down, because deleting row 1 first would
    // move the old row 2 into its place.
    QTest::newRow("current level removed") << QList<int>{2, 1} << false << 1 << "10/20"
                                           << "Last level";
    QTest::newRow("next level removed") << QList<int>{2, 1} << false << 0 << "10/20"
                                        << "Last level";
    // With no levels left both blinds fields are empty; there is not even a "Last level" to
    // announce.
    QTest::newRow("all levels removed") << QList<int>{} << true << 1 << ""
                                        << "";
    QTest::newRow("later level removed") << QList<int>{2} << false << 0 << "10/20"
                                         << "20/40";
}

// Edits the levels on the setup page under a running clock. The clock has to follow the structure
// as it now is and never point past its end.
void TestTourneyController::editedStructure()
{
    QFETCH(QList<int>, rowsToDelete);
    QFETCH(bool, clearAll);
    QFETCH(int, skipsFirst);
    f->setLevels({{10, 20, 5, 0, 1}, {20, 40, 10, 0, 1}, {30, 60, 15, 0, 1}});
    f->begin();
    for (int i = 0; i < skipsFirst; ++i) {
        f->clock().skipLevel();
        f->steps(1);
    }
    // This must stay a reference: the rows have to be deleted from the page's own levels, and
    // changes to a copy would not reach the clock.
    LevelDataContainer& levels = f->setup().getMyLevels();
    for (int row : rowsToDelete)
        levels.deleteRow(row);
    if (clearAll)
        levels.clearData();

    // The edit is looked at after one more second, when the clock has recomputed what it shows.
    f->steps(1);
    QTEST(f->field("tabCurBlindsLevel"), "blinds");
    QTEST(f->field("tabNextBlinds"), "nextBlinds");
    // The ante must remain a number even when the structure is empty and there is no level to take
    // it from.
    QVERIFY(RoomTexts(f->engine().snapshot()).toDictionary().find("Ante")->isNumber());

    // The last existing level is the last: its end ends the tournament.
    const bool lastLevelRunning = levels.numberOfLevels() <= f->engine().snapshot().currentRound + 1;
    // Sixty seconds are at least the rest of any of these one-minute levels, so the running one is
    // sure to end within this step.
    f->steps(60);
    if (lastLevelRunning) {
        QVERIFY(!f->engine().tourneyInSession());
    } else {
        QVERIFY(f->engine().tourneyInSession());
        // Only the row that leaves two levels gets here: 10/20 has run out and 20/40 is playing.
        QCOMPARE(f->field("tabCurBlindsLevel"), "20/40");
    }
    QVERIFY(AlertScript::shown().isEmpty());
}

// Ends a tournament during a break and begins another, which must not inherit the break state of
// the first.
void TestTourneyController::newTournamentAfterEndingInABreakStartsAsALevel()
{
    f->setLevels(fifteenMinuteLevels({1, 0}));
    f->begin();
    f->clock().skipLevel();
    f->steps(1);
    QVERIFY(f->engine().snapshot().onBreak());
    f->clock().beginTournament(EndMode::Immediately);
    f->begin();
    QVERIFY(!f->engine().snapshot().onBreak());
    QCOMPARE(f->field("tabRoundInfo"), "Round 1 Time Remaining");
    // The first level carries the flag, so the next break is one full level of 15 minutes away.
    QCOMPARE(f->field("tabNextBreak"), "15:00");
    QCOMPARE(f->engine().snapshot().playersRemaining, 10);
}

// "level" is the index in the selector, counted from 0, so 6 means round 7 with blinds 70/140. The
// cancelled rows expect what stood there before: the idle texts, or 14:50 after ten seconds of a
// running tournament.
void TestTourneyController::startAtLevel_data()
{
    QTest::addColumn<bool>("begunFirst");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<QString>("blinds");

    QTest::newRow("begin at level 7 with 12:30 left") << false << 6 << 12 << 30 << false << "Round 7 Time Remaining"
                                                      << "12:30"
                                                      << "70/140";
    QTest::newRow("move a running tournament") << true << 2 << 5 << 0 << false << "Round 3 Time Remaining"
                                               << "5:00"
                                               << "30/60";
    QTest::newRow("cancelled before a tournament") << false << 6 << 12 << 30 << true << "No Tournament Running"
                                                   << "0:00"
                                                   << "0/0";
    QTest::newRow("cancelled during a tournament") << true << 6 << 12 << 30 << true << "Round 1 Time Remaining"
                                                   << "14:50"
                                                   << "10/20";
}

// One panel serves two purposes: it begins a tournament at a later level or moves one that is
// already running, depending on whether one was begun first.
void TestTourneyController::startAtLevel()
{
    QFETCH(bool, begunFirst);
    QFETCH(int, level);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(bool, cancel);
    f->setLevels(fifteenMinuteLevels({0, 1, 0, 0, 0, 0, 0, 0}));
    if (begunFirst) {
        f->begin();
        f->steps(10);
    }
    // Drops the sound of Begin, so that the record below holds just what the panel caused.
    SoundRecorder::clear();
    f->app().mainWindow().findChild<QAction*>("actionStartAtLevel")->trigger();
    StartAtLevelPanel* panel = f->clock().startAtLevelPanel();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    // The second level has a break flag, yet the count stays at eight: the list offers levels only
    // and no breaks.
    QCOMPARE(panel->findChild<QComboBox*>("startLevelSelector")->count(), 8);
    QCOMPARE(panel->findChild<QComboBox*>("startLevelSelector")->itemText(6), "Round 7: 70/140, ante 0 (15 min)");
    // The panel opens at the level and time left of the moment.
    QCOMPARE(panel->findChild<QComboBox*>("startLevelSelector")->currentIndex(), 0);
    // A running tournament has used ten seconds, which leaves 14:50; before one has begun the
    // first level is offered at its full 15:00.
    QCOMPARE(panel->findChild<QSpinBox*>("startMinutes")->value(), begunFirst ? 14 : 15);
    QCOMPARE(panel->findChild<QSpinBox*>("startSeconds")->value(), begunFirst ? 50 : 0);

    panel->findChild<QComboBox*>("startLevelSelector")->setCurrentIndex(level);
    panel->findChild<QSpinBox*>("startMinutes")->setValue(minutes);
    panel->findChild<QSpinBox*>("startSeconds")->setValue(seconds);
    (cancel ? panel->findChild<QPushButton*>("startAtCancelButton") : panel->findChild<QPushButton*>("startAtOkButton"))->click();
    QVERIFY(!panel->isVisible());
    QTEST(f->field("tabRoundInfo"), "label");
    QTEST(f->field("tabTimeTextField"), "levelTime");
    QTEST(f->field("tabCurBlindsLevel"), "blinds");
    QCOMPARE(f->engine().tourneyInSession(), begunFirst || !cancel);
    // Confirming starts a level and plays the round sound once, whether the tournament is new or
    // moved. Cancelling plays nothing.
    QCOMPARE(soundsPlayed(), cancel ? "" : "R");
    if (f->engine().tourneyInSession()) {
        QVERIFY(f->engine().isRunning());
        QCOMPARE(f->field("tabPlayersRemaining"), "10/10");
        QFETCH(QString, levelTime);
        // One second later the text must differ, which shows that the clock really runs on from
        // the time entered.
        f->steps(1);
        QVERIFY(f->field("tabTimeTextField") != levelTime);
    }
}

// The levels read as the clock shows them, with the locale's group separators.
void TestTourneyController::startAtLevelGroupsChipCounts()
{
    // The default locale holds for the whole process. US English is set before the panel is
    // opened, because the texts of its list are made with the separators of the locale then in
    // force.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    f->setLevels({{1000, 2000, 200, 0, 15}, {15000, 30000, 5000, 0, 20}});
    f->app().mainWindow().findChild<QAction*>("actionStartAtLevel")->trigger();
    const QComboBox* levels = f->clock().startAtLevelPanel()->findChild<QComboBox*>("startLevelSelector");
    QCOMPARE(levels->itemText(0), "Round 1: 1,000/2,000, ante 200 (15 min)");
    QCOMPARE(levels->itemText(1), "Round 2: 15,000/30,000, ante 5,000 (20 min)");
    // Back to the C locale, since other tests expect chip counts without separators, such as
    // "1000".
    QLocale::setDefault(QLocale::c());
}

void TestTourneyController::timePanelFitsItsFields_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("start at level") << QStringList{"actionStartAtLevel"};
    QTest::newRow("set time left") << QStringList{"actionSetTimeLeft"};
    // The panel is one window for both: the level row must come back whole after it was hidden.
    QTest::newRow("start at level after set time left") << QStringList{"actionSetTimeLeft", "actionStartAtLevel"};
    QTest::newRow("set time left after start at level") << QStringList{"actionStartAtLevel", "actionSetTimeLeft"};
}

// Opens the panel in the order the row gives and measures its fields, so that text cut off by a
// wrong size is found.
void TestTourneyController::timePanelFitsItsFields()
{
    QFETCH(QStringList, opened);
    f->setLevels(fifteenMinuteLevels({0, 1, 0}));
    // Sizes are settled once a window is really on the screen, so the main window and the panel
    // are both shown and waited for.
    f->app().mainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f->app().mainWindow()));
    f->begin();
    StartAtLevelPanel* panel = nullptr;
    for (const QString& action : opened) {
        // The panel is closed through its Cancel button between two actions, as a user would do,
        // so that the second action opens it anew.
        if (panel)
            panel->findChild<QPushButton*>("startAtCancelButton")->click();
        f->app().mainWindow().findChild<QAction*>(action)->trigger();
        panel = f->clock().startAtLevelPanel();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
    }
    // Delivers the layout requests still waiting in the queue; measuring before that could meet
    // sizes from the previous use of the panel.
    QCoreApplication::sendPostedEvents();
    // Looks at the panel's direct children alone. The inner parts of a spin box or combo box are
    // laid out by their parent, hidden fields have no place, and a widget without a valid size
    // hint makes no demand.
    for (QWidget* field : panel->findChildren<QWidget*>()) {
        if (!field->isVisibleTo(panel) || field->parentWidget() != panel || !field->sizeHint().isValid())
            continue;
        // The height of a label that wraps its text depends on its width, so for such fields the
        // need is worked out from the width they really got.
        const int needs = field->hasHeightForWidth() ? field->heightForWidth(field->width()) : field->sizeHint().height();
        QVERIFY2(field->height() >= needs,
                 qPrintable(QStringLiteral("%1 is %2 px high, needs %3").arg(field->objectName(), QString::number(field->height()), QString::number(needs))));
        QVERIFY2(field->width() >= field->minimumSizeHint().width(), qPrintable(field->objectName()));
        QVERIFY2(panel->rect().contains(field->geometry()), qPrintable(field->objectName()));
    }
    // The margins are kept too: the buttons do not touch the panel's bottom edge.
    const QWidget* ok = panel->findChild<QPushButton*>("startAtOkButton");
    // QRect::bottom() is the last row inside the button, one less than the edge, hence the strict
    // comparison. In a panel 200 high with a margin of 11, a bottom of 188 gives 12 > 11 and
    // leaves exactly 11 free rows.
    QVERIFY2(panel->height() - ok->geometry().bottom() > panel->layout()->contentsMargins().bottom(),
             qPrintable(QStringLiteral("%1 in %2").arg(QString::number(ok->geometry().bottom()), QString::number(panel->height()))));
}

// "skips" chooses the element: 0 is the first level and 1 its break. "element" is the name the
// panel's prompt uses for it.
void TestTourneyController::setTimeLeft_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("skips");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<QString>("label");

    QTest::newRow("paused level") << true << 0 << "round 1" << 3 << 7 << "3:07"
                                  << "Round 1 Time Remaining";
    QTest::newRow("running level") << false << 0 << "round 1" << 20 << 0 << "20:00"
                                   << "Round 1 Time Remaining";
    QTest::newRow("paused break") << true << 1 << "the break" << 2 << 0 << "2:00"
                                  << "Break Time Remaining";
    // A time of 0:00 on a paused clock stays on display in the same level; the end is put off
    // until the clock runs again.
    QTest::newRow("paused, 0:00: ends on resume") << true << 0 << "round 1" << 0 << 0 << "0:00"
                                                  << "Round 1 Time Remaining";
}

// Changes the time of the current element without changing the element or the paused state.
void TestTourneyController::setTimeLeft()
{
    QFETCH(bool, paused);
    QFETCH(int, skips);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    f->setLevels(fifteenMinuteLevels({1, 0, 0}));
    // There is no time to set before a tournament has begun, so the action opens up with begin().
    QVERIFY(!f->app().mainWindow().findChild<QAction*>("actionSetTimeLeft")->isEnabled());
    f->begin();
    QVERIFY(f->app().mainWindow().findChild<QAction*>("actionSetTimeLeft")->isEnabled());
    for (int i = 0; i < skips; ++i)
        f->clock().skipLevel();
    f->steps(5);
    if (paused)
        f->engine().pauseResumeTournament();
    f->app().mainWindow().findChild<QAction*>("actionSetTimeLeft")->trigger();
    // The panel is shared with "start at level"; here the level is fixed, so its selector has to
    // be hidden.
    QVERIFY(f->clock().startAtLevelPanel()->findChild<QComboBox*>("startLevelSelector")->isHidden());
    QFETCH(QString, element);
    QCOMPARE(f->clock().startAtLevelPanel()->findChild<QLabel*>("startAtPrompt")->text(), QStringLiteral("Time left in %1:").arg(element));
    // Five seconds have passed, so the panel opens with 14:55 in the level or 4:55 in the break.
    QCOMPARE(f->clock().startAtLevelPanel()->findChild<QSpinBox*>("startMinutes")->value(), skips ? 4 : 14);
    QCOMPARE(f->clock().startAtLevelPanel()->findChild<QSpinBox*>("startSeconds")->value(), 55);
    f->clock().startAtLevelPanel()->findChild<QSpinBox*>("startMinutes")->setValue(minutes);
    f->clock().startAtLevelPanel()->findChild<QSpinBox*>("startSeconds")->setValue(seconds);
    f->clock().startAtLevelPanel()->findChild<QPushButton*>("startAtOkButton")->click();
    QTEST(f->field("tabTimeTextField"), "levelTime");
    QTEST(f->field("tabRoundInfo"), "label");
    QCOMPARE(f->engine().isRunning(), !paused);
    // With nothing left the resume ends level 1 at once, and as it has the flag the break follows.
    if (paused && minutes == 0 && seconds == 0) {
        f->engine().pauseResumeTournament();
        QCOMPARE(f->field("tabRoundInfo"), "Break Time Remaining");
    }
}

// Counts the paint events of the widgets over one second. The figures that changed must be
// repainted, and widgets with an unchanged text must not be.
void TestTourneyController::aSecondRepaintsOnlyWhatChanged()
{
    // Watches paint events from outside and counts them by object name. Widgets without a name
    // share one entry, so only named ones can be checked.
    struct PaintCounter : QObject {
        QHash<QString, int> painted;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++painted[watched->objectName()];
            // Returning false lets the event go on to its widget; true would swallow it and
            // nothing would be drawn.
            return false;
        }
    } counter;
    MainWindow& window = f->app().mainWindow();
    f->setLevels(fifteenMinuteLevels({0, 1, 0}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    f->begin();
    // Lets the repaints caused by Begin finish first. The filters are installed afterwards, so
    // those repaints are not counted against the single second.
    QTest::qWait(50);
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->installEventFilter(&counter);
    f->steps(1);
    QTRY_VERIFY(counter.painted.value("tabTimeTextField") > 0);
    // Gives late repaints time to arrive; without the pause the check for zero below could pass
    // too early.
    QTest::qWait(50);
    // The next break lies two levels ahead, so its field goes from 30:00 to 29:59 in the same
    // second and must be painted too.
    QVERIFY(counter.painted.value("tabNextBreak") > 0);
    // The tab bar, the controls and the figures that stayed are left alone.
    for (const char* still :
         {"qt_tabwidget_tabbar", "beginTournamentButton", "tabCurBlindsLevel", "tabPlayersRemaining"})
        QVERIFY2(counter.painted.value(still) == 0, still);
    // A change of size still lays the window out again.
    const QRect before = f->label("tabTimeTextField")->geometry();
    // The new size must move or resize the time label, so that saving repaints has not also
    // switched off the layout.
    window.resize(window.size() + QSize(120, 80));
    QTRY_VERIFY(f->label("tabTimeTextField")->geometry() != before);
}

// Steps are seconds into a level of 900: 301 leave 599, which is 9:59, and 891 leave 9. Seconds
// have two digits, minutes have no leading zero, and step 900 is already the next level.
void TestTourneyController::levelTimeFormat_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("levelTime");

    QTest::newRow("14:05") << 55 << "14:05";
    QTest::newRow("14:10") << 50 << "14:10";
    QTest::newRow("9:59") << 301 << "9:59";
    QTest::newRow("0:09") << 891 << "0:09";
    QTest::newRow("0:01") << 899 << "0:01";
    QTest::newRow("next level") << 900 << "15:00";
}

void TestTourneyController::levelTimeFormat()
{
    QFETCH(int, steps);
    f->setLevels(fifteenMinuteLevels({0, 0}));
    f->begin();
    f->steps(steps);
    // The text for the room and the one on the clock page are compared with the same column, so
    // the two cannot drift apart.
    QTEST(f->roundData("LevelTime"), "levelTime");
    QTEST(f->field("tabTimeTextField"), "levelTime");
}

// Checks the whole set of texts sent at Begin, its agreement with the clock page, and how often it
// is sent.
void TestTourneyController::roundDataAtTheBeginning()
{
    // The flag is on the fourth level, so the first break is 4 × 15 minutes away. It reads 60:00,
    // as the minutes are not turned into hours.
    QList<TestLevel> levels = fifteenMinuteLevels({0, 0, 0, 1, 0});
    levels[0].ante = 25;
    f->setLevels(levels);
    QSignalSpy updated(&f->engine(), &TournamentClock::roundDataChanged);
    f->begin();

    const PlistDict& data = RoomTexts(f->engine().snapshot()).toDictionary();
    // The list is compared as a whole, so the order of the keys counts as well as their names.
    QCOMPARE(data.keys(),
             (QStringList{"Players", "Break", "LevelTime", "Stack", "Level", "Ante", "Blinds", "NextLevels"}));
    QCOMPARE(f->roundData("LevelTime"), "15:00");
    QCOMPARE(f->roundData("Break"), "60:00");
    QCOMPARE(f->roundData("Level"), "Round 1 Time Remaining");
    QCOMPARE(f->roundData("Players"), "10/10");
    QCOMPARE(f->roundData("Stack"), "1000");
    QCOMPARE(f->roundData("Blinds"), "10/20");
    QCOMPARE(f->roundData("NextLevels"), "20/40");
    // The ante is the one entry kept as an integer; the loop below requires strings for the
    // others.
    QVERIFY(data.find("Ante")->type() == platform::PlistValue::Type::Integer);
    QCOMPARE(data.find("Ante")->toInt(), 25);
    for (const auto& [key, value] : data.entries())
        if (key != "Ante")
            QVERIFY2(value.isString(), qPrintable(key));

    QCOMPARE(f->field("tabAnteLevel"), "25");
    QCOMPARE(f->field("tabCurBlindsLevel"), "10/20");
    QCOMPARE(f->field("tabNextBlinds"), "20/40");
    QCOMPARE(f->field("tabNextBreak"), "60:00");
    QCOMPARE(f->field("tabPlayersRemaining"), "10/10");
    QCOMPARE(f->field("tabAverageStack"), "1000");
    QCOMPARE(f->field("tabRoundInfo"), "Round 1 Time Remaining");
    QCOMPARE(updated.size(), 1);
    // The data carried by the signal must give the same dictionary as a snapshot taken from the
    // engine, so a listener needs no second look.
    QCOMPARE(RoomTexts(updated.first().first().value<RoundData>()).toDictionary(), data);

    f->steps(1);
    QCOMPARE(f->roundData("Break"), "59:59");
    QCOMPARE(f->roundData("LevelTime"), "14:59");
    QCOMPARE(f->field("tabAnteLevel"), "25");
    QCOMPARE(updated.size(), 2);
    // Between changes of the shown second nothing is sent.
    f->ticks(9);
    QCOMPARE(updated.size(), 2);

    // The ante of 25 was set on the first level alone, so it must be back at 0 once the second is
    // running.
    f->clock().skipLevel();
    f->ticks(1);
    QCOMPARE(f->field("tabAnteLevel"), "0");
}

// The total of chips outgrows 32 bits before the average does: 4000 × 1000000 is 4000000000, above
// the signed limit of 2147483647. The last row has a total of about 2.1 × 10^15, yet its average
// is a plain int again.
void TestTourneyController::playersAndAverageStack_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("stack");
    QTest::addColumn<QString>("averageStack");

    QTest::newRow("even") << 10 << 1000 << "1000";
    QTest::newRow("chips beyond 32 bits") << 4000 << 1000000 << "1000000";
    QTest::newRow("most players and chips") << 1000000 << 2147483647 << "2147483647";
}

void TestTourneyController::playersAndAverageStack()
{
    QFETCH(int, players);
    QFETCH(int, stack);
    f->setPlayers(players, stack);
    f->setLevels(fifteenMinuteLevels({0}));
    f->begin();
    QTEST(f->field("tabAverageStack"), "averageStack");
    // One arg() call fills both places, since each marker with the number 1 takes the same value:
    // 4000 gives "4000/4000".
    QCOMPARE(f->field("tabPlayersRemaining"), QStringLiteral("%1/%1").arg(players));
}

// A skip from the first of two levels reaches the last one, where there are no next blinds to
// name.
void TestTourneyController::nextBlindsSayLastLevelAtTheLastLevel()
{
    f->setLevels(fifteenMinuteLevels({0, 0}));
    f->setPlayers(10, 1000);
    f->begin();
    f->clock().skipLevel();
    f->steps(1);
    QCOMPARE(f->field("tabCurBlindsLevel"), "20/40");
    // The room is told there is no next level rather than shown an empty field.
    QCOMPARE(f->roundData("NextLevels"), "Last level");
    QCOMPARE(f->field("tabNextBlinds"), "Last level");
}

// Before the first tournament there is no room data at all, and the page keeps its idle texts even
// when commands are called directly.
void TestTourneyController::fieldsUntouchedBeforeTheFirstTournament()
{
    QVERIFY(RoomTexts(f->engine().snapshot()).toDictionary().isEmpty());
    QCOMPARE(f->clockPage().findChild<FitLabel*>("tabTimeTextField")->text(), "0:00");
    QCOMPARE(f->clockPage().findChild<FitLabel*>("tabRoundInfo")->text(), "No Tournament Running");
    QVERIFY(!f->engine().tourneyInSession());
    QVERIFY(!f->fullScreen().inSitu());
    // The commands do nothing without a tournament.
    f->engine().pauseResumeTournament();
    f->clock().skipLevel();
    f->engine().previousRoundClick();
    // None of the three commands may have started the countdown, and the two seconds that follow
    // must leave 0:00 in place.
    QVERIFY(!f->engine().wakeTimer().isActive());
    f->steps(2);
    QCOMPARE(f->clockPage().findChild<FitLabel*>("tabTimeTextField")->text(), "0:00");
}

// Makes the application object and runs the slots of the class. The include after it brings in the
// moc output, which is needed in this place because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(TestTourneyController)
#include "tst_TourneyController.moc"
