/*
 * Drives a tournament clock through levels and breaks on a fake time source and checks what it
 * reports. A test builds a level table, begins a tournament, moves the fake time and has the clock
 * catch up, then reads a snapshot and the texts made from it, while signal spies record which
 * elements started and whether the end was told. Clock, time source and spies are made afresh for
 * each test function and each data row, so nothing carries over. A test that wants only the
 * signals of one step clears a spy first or creates its own late.
 */
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <limits>
#include <memory>

#include "FakeTimeSource.h"
#include "RoomTexts.h"
#include "LevelDataContainer.h"
#include "RoundData.h"
#include "TournamentClock.h"

using namespace std::chrono;
using Phase = RoundData::Phase;

// Lets a Phase travel in a QVariant, which the test tables need for their Phase columns and QFETCH
// needs to read them back.
Q_DECLARE_METATYPE(Phase)

namespace {
// The dash that the texts show where there is no value, such as the time to a break that will
// never come.
const QString None = QStringLiteral("\u2014");

// Levels of 15 minutes; a 1 in breakFlags puts a break after that level.
LevelDataContainer fifteenMinuteLevels(const QList<int>& breakFlags)
{
    LevelDataContainer levels(QStringLiteral("Test"));
    // Blinds grow with the row so that a test can tell levels apart by their text: row 0 is 25/50
    // with ante 0, row 1 is 50/100 with ante 5, row 2 is 75/150 with ante 10.
    for (int i = 0; i < breakFlags.size(); ++i)
        levels.addRowWithSmallBlind(25 * (i + 1), 50 * (i + 1), 5 * i, qint8(breakFlags[i]), 15);
    return levels;
}

// Twelve levels with breaks after level 1 (0-based) and level 3:
// L0 0-15  L1 15-30  B 30-40  L2 40-55  L3 55-70  B 70-80  L4 80-95 ... L11 185-200, then the end.
const QList<int> TwelveLevels = {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};

// Goes through shownTimeLeft(), which is in whole seconds rounded up, so 1 ms left reads "0:01"
// and "0:00" means that nothing is left.
QString shown(const RoundData& data)
{
    return roomtexts::minutesAndSeconds(data.shownTimeLeft());
}

// The result of find() is dereferenced without a check, so the dictionary must hold a "Break"
// entry in each phase, also when there is no break to come; begin() checks the list of keys.
QString breakText(const RoundData& data)
{
    return RoomTexts(data).toDictionary().find(QStringLiteral("Break"))->toString();
}
} // namespace

// Qt Test calls init() before and cleanup() after each data row as well as each plain test, so a
// row can leave the clock paused, ended or with other settings without touching the next one.
class TestTournamentClock : public QObject {
    Q_OBJECT
private slots:
    // The expected strings are written for the C locale; without this the default locale of the
    // machine could alter how numbers are formatted.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    void cleanup();

    void begin();
    void beginAtAPlace_data();
    void beginAtAPlace();
    void stall_data();
    void stall();
    void stallsAddUpToTheSchedule();
    void pauseInMidSecondKeepsTheExactTime();
    void skip_data();
    void skip();
    void previous_data();
    void previous();
    void players_data();
    void players();
    void lastLevelEnds();
    void endedTournamentSaysWhenItEnded_data();
    void endedTournamentSaysWhenItEnded();
    void endedTournamentStaysPut();
    void levelsDeletedMeanwhile_data();
    void levelsDeletedMeanwhile();
    void addTime_data();
    void addTime();
    void nextBreak_data();
    void nextBreak();
    void wakeUpAimsAtTheNextShownSecond();
    void warningOncePerLevel();
    void roundDataChangedOncePerShownSecond();
    void hugeTimesStayInRange_data();
    void hugeTimesStayInRange();
    void previewOfTheFirstLevel_data();
    void previewOfTheFirstLevel();

private:
    void start(const QList<int>& breakFlags, int players = 10, qint64 stack = 1000);
    // The starts told, in order: "R" for a level, "B" for a break (each one sound, one announcement).
    QString sounds() const;
    // The only way time normally moves in these tests. Advancing the fake source alone changes
    // nothing in the clock until updateCountDown() reads it, and no event loop runs here that
    // would let the wake timer do so. One call may cover a second or several hours.
    void pass(nanoseconds time)
    {
        m_time.advance(time);
        m_clock->updateCountDown();
    }

    // Declared before m_clock because the clock is built on it: members are destroyed in reverse
    // order, so the time source outlives its user.
    FakeTimeSource m_time;
    // A member and not a local of start(), since the tests change the table while a tournament
    // runs and expect the clock to follow.
    LevelDataContainer m_levels;
    std::unique_ptr<TournamentClock> m_clock;
    std::unique_ptr<QSignalSpy> m_started;
    std::unique_ptr<QSignalSpy> m_ended;
};

void TestTournamentClock::init()
{
    // Back to the starting time of the fake source before a new clock is built on it, so that
    // hours passed in one row do not reach the next.
    m_time = FakeTimeSource();
    m_clock = std::make_unique<TournamentClock>(m_time);
    // Fixes breaks at 10 minutes, the length on which the expected times below are reckoned.
    // hugeTimesStayInRange() replaces this provider with its own before it begins a tournament.
    m_clock->setSettingsProvider([] {
        ClockSettings settings;
        settings.breakLength = minutes(10);
        return settings;
    });
    // The spies attach to the clock just made and before any tournament begins, so m_started also
    // records the first level of start(). Tests that care only about later starts clear it.
    m_started = std::make_unique<QSignalSpy>(m_clock.get(), &TournamentClock::elementStarted);
    m_ended = std::make_unique<QSignalSpy>(m_clock.get(), &TournamentClock::tournamentEnded);
}

void TestTournamentClock::previewOfTheFirstLevel_data()
{
    QTest::addColumn<QList<int>>("breakFlags");
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("begunBefore");
    QTest::addColumn<QString>("blinds");
    QTest::addColumn<QString>("nextBlinds");
    QTest::addColumn<QString>("nextBreak");
    QTest::addColumn<QString>("stack");

    // The time to the break is the sum of the levels before it: the flag on the second of the
    // levels gives 15 + 15 = 30 minutes from the start of the first.
    QTest::newRow("before a tournament") << QList<int>{0, 1, 0} << 10 << false << "25/50" << "50/100" << "30:00"
                                         << "1000";
    QTest::newRow("after a tournament") << QList<int>{0, 1, 0} << 10 << true << "25/50" << "50/100" << "30:00"
                                        << "1000";
    QTest::newRow("one level is the last") << QList<int>{0} << 10 << false << "25/50" << "Last level" << None << "1000";
    // A break after the last level is never played.
    QTest::newRow("break flag on the last level") << QList<int>{0, 0, 1} << 10 << false << "25/50" << "50/100"
                                                  << None << "1000";
    QTest::newRow("break after the first level") << QList<int>{1, 0} << 10 << false << "25/50" << "50/100"
                                                 << "15:00" << "1000";
    // Nobody to share the chips: the stack shows 0, not the starting stack.
    QTest::newRow("0 players") << QList<int>{0, 1, 0} << 0 << false << "25/50" << "50/100" << "30:00" << "0";
    // An empty table still gives a usable preview: the blinds are empty strings and the time left
    // is 0:00, while the stack is worked out from the players as usual.
    QTest::newRow("no levels") << QList<int>{} << 10 << false << "" << "" << None << "1000";
}

// The display windows show this before a tournament: the engine's own rules, on a clock that keeps still.
void TestTournamentClock::previewOfTheFirstLevel()
{
    QFETCH(QList<int>, breakFlags);
    QFETCH(int, players);
    QFETCH(bool, begunBefore);
    // Leaves a used clock behind: after 20 minutes the tournament stood in its second level at
    // 50/100 and was then ended. The preview must show 25/50 all the same, so nothing of the old
    // place may leak into it.
    if (begunBefore) {
        start(TwelveLevels);
        pass(minutes(20));
        m_clock->endTournament();
    }
    // Drops the starts of the earlier tournament, so that the count of 0 at the end speaks of the
    // preview alone.
    m_started->clear();
    const LevelDataContainer levels = fifteenMinuteLevels(breakFlags);
    const RoundData preview = m_clock->preview(levels, players, 1000);
    const RoomTexts texts(preview);
    QCOMPARE(preview.phase, RoundData::Phase::Level);
    QVERIFY(!preview.running);
    QCOMPARE(texts.text(RoomField::TimeLeft), breakFlags.isEmpty() ? "0:00" : "15:00");
    // QTEST compares with the named column of the current row, so those columns need no QFETCH of
    // their own.
    QTEST(texts.text(RoomField::Blinds), "blinds");
    QTEST(texts.text(RoomField::NextBlinds), "nextBlinds");
    QTEST(texts.text(RoomField::NextBreak), "nextBreak");
    QTEST(texts.text(RoomField::AverageStack), "stack");
    // Both %1 markers are filled by the one arg() call, which gives "10/10" or "0/0".
    QCOMPARE(texts.text(RoomField::Players), QStringLiteral("%1/%1").arg(players));
    // A preview is no tournament: the clock stays as it was, nothing sounds and nothing starts.
    QCOMPARE(m_clock->tourneyInSession(), false);
    QCOMPARE(m_started->size(), 0);
}

// The spies go before the clock whose signals they listen to. All three are made anew by the next
// init().
void TestTournamentClock::cleanup()
{
    m_started.reset();
    m_ended.reset();
    m_clock.reset();
}

// The table is stored in the member first and only then handed to the clock, so that a test can go
// on editing the same table. The time source is not moved, so the first level starts with its full
// length.
void TestTournamentClock::start(const QList<int>& breakFlags, int players, qint64 stack)
{
    m_levels = fifteenMinuteLevels(breakFlags);
    m_clock->beginTournament(m_levels, players, stack);
}

// A spy keeps each emission as a list of its arguments; the first one of elementStarted is the
// RoundData. A break gives 'B' and any other phase 'R', so beginning {1, 0} and skipping once
// reads "RB". The spy is left as it is, so the string grows until a test clears it.
QString TestTournamentClock::sounds() const
{
    QString kinds;
    for (const QList<QVariant>& call : *m_started)
        kinds += call.first().value<RoundData>().phase == Phase::Break ? QLatin1Char('B') : QLatin1Char('R');
    return kinds;
}

void TestTournamentClock::begin()
{
    start(TwelveLevels, 10, 1500);
    const RoundData data = m_clock->snapshot();
    QCOMPARE(data.phase, Phase::Level);
    QVERIFY(data.running);
    QCOMPARE(data.currentRound, 0);
    QCOMPARE(data.timeLeft, minutes(15));
    QCOMPARE(data.elementLength, minutes(15));
    // Levels 0 and 1 are both still to be played before the first break, 15 + 15 minutes.
    QCOMPARE(data.nextBreak, std::optional<milliseconds>(minutes(30)));
    QCOMPARE(data.smallBlind, 25);
    QCOMPARE(data.bigBlind, 50);
    QVERIFY(data.hasNextLevel);
    QCOMPARE(data.nextBigBlind, 100);
    QCOMPARE(data.playersRemaining, 10);
    QCOMPARE(data.playersTotal, 10);
    QCOMPARE(data.averageStack, 1500);
    // The letters tell the kind and the size tells the number: the beginning is told exactly once,
    // and for a level.
    QCOMPARE(sounds(), "R");
    QCOMPARE(m_started->size(), 1);
    QVERIFY(m_clock->tourneyInSession());

    const platform::PlistDict dict = RoomTexts(data).toDictionary();
    // Compares lists, so the order of the keys counts as well as their names. A key that is added,
    // dropped or moved in the dictionary has to be changed here too.
    QCOMPARE(dict.keys(),
             (QStringList{"Players", "Break", "LevelTime", "Stack", "Level", "Ante", "Blinds", "NextLevels"}));
    QCOMPARE(dict.find("LevelTime")->toString(), "15:00");
    QCOMPARE(dict.find("Break")->toString(), "30:00");
    QCOMPARE(dict.find("Level")->toString(), "Round 1 Time Remaining");
    QCOMPARE(dict.find("Players")->toString(), "10/10");
    QCOMPARE(dict.find("Blinds")->toString(), "25/50");
    QCOMPARE(dict.find("NextLevels")->toString(), "50/100");
    QCOMPARE(dict.find("Stack")->toString(), "1500");
}

void TestTournamentClock::beginAtAPlace_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("onBreak");
    QTest::addColumn<int>("timeLeftSeconds"); // -1: the full length
    QTest::addColumn<bool>("running");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("shownAtStart");
    QTest::addColumn<QString>("shownTenSecondsLater");

    // Levels are counted from 0 in the table and from 1 in the row names, so "level 7" is index 6.
    // 750 seconds are 12:30.
    QTest::newRow("level 7, 12:30 left") << 6 << false << 750 << true << Phase::Level << "12:30"
                                         << "12:20";
    QTest::newRow("level 7, paused") << 6 << false << 750 << false << Phase::Level << "12:30"
                                     << "12:30";
    // Index 1 carries a break flag, so the place asked for exists, and -1 leaves at.timeLeft unset
    // for the full 10 minutes.
    QTest::newRow("the break after level 2") << 1 << true << -1 << true << Phase::Break << "10:00"
                                             << "9:50";
    // Index 0 has no break flag. The request for a break is dropped and the level itself begins,
    // at its full length.
    QTest::newRow("no break after level 1: a level") << 0 << true << -1 << true << Phase::Level << "15:00"
                                                     << "14:50";
    // Index 40 does not exist among twelve levels and is brought back to 11, the last one, while
    // the 60 seconds asked for are kept.
    QTest::newRow("beyond the last level: the last") << 40 << false << 60 << true << Phase::Level << "1:00"
                                                     << "0:50";
}

void TestTournamentClock::beginAtAPlace()
{
    QFETCH(int, level);
    QFETCH(bool, onBreak);
    QFETCH(int, timeLeftSeconds);
    QFETCH(bool, running);
    m_levels = fifteenMinuteLevels(TwelveLevels);
    TournamentStart at;
    at.players = 20;
    at.playersRemaining = 12;
    at.startingStack = 3000;
    at.level = level;
    at.onBreak = onBreak;
    if (timeLeftSeconds >= 0)
        at.timeLeft = seconds(timeLeftSeconds);
    at.running = running;
    m_clock->beginTournament(m_levels, at);
    RoundData data = m_clock->snapshot();
    QTEST(data.phase, "phase");
    // 11 is the last index of the twelve levels, so only the row that asks for level 40 is changed
    // by min().
    QCOMPARE(data.currentRound, std::min(level, 11));
    QCOMPARE(data.running, running);
    QTEST(shown(data), "shownAtStart");
    QCOMPARE(data.playersRemaining, 12);
    // The chips in play come from all 20 entries but are shared by the 12 left: 60000 / 12 = 5000.
    QCOMPARE(data.averageStack, 20 * 3000 / 12);
    // Ten seconds on, a running clock shows ten less, while the paused row must show the same
    // 12:30 as at the start.
    pass(seconds(10));
    QTEST(shown(m_clock->snapshot()), "shownTenSecondsLater");
}

void TestTournamentClock::stall_data()
{
    QTest::addColumn<qint64>("stallMs");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<QString>("nextBreak");
    QTest::addColumn<QString>("soundsAfter"); // after the one of the beginning
    QTest::addColumn<bool>("afterBreak");

    // The column is a plain qint64, so durations of different units are brought to milliseconds
    // before they are streamed into it.
    const auto ms = [](auto d) { return qint64(duration_cast<milliseconds>(d).count()); };
    QTest::newRow("10 s") << ms(seconds(10)) << Phase::Level << 0 << "14:50"
                          << "29:50"
                          << "" << false;
    // One millisecond is left, shown rounded up as 0:01. The break lies one more level away,
    // 15:00.001, and rounds up in the same way to 15:01.
    QTest::newRow("just short of the level's end") << ms(minutes(15) - milliseconds(1)) << Phase::Level << 0 << "0:01"
                                                   << "15:01"
                                                   << "" << false;
    // A boundary belongs to the element that starts there: at exactly 15 minutes level 0 is gone
    // and level 1 has its full time.
    QTest::newRow("15 min: the next level exactly") << ms(minutes(15)) << Phase::Level << 1 << "15:00"
                                                    << "15:00"
                                                    << "R" << false;
    QTest::newRow("10 s across a level change") << ms(minutes(15) + seconds(5)) << Phase::Level << 1 << "14:55"
                                                << "14:55"
                                                << "R" << false;
    // Minute 31 is one minute into the break of 30-40, so 9 minutes are left. The next break
    // starts at 70, 39 minutes away. The round stays that of the level before the break.
    QTest::newRow("into the break") << ms(minutes(31)) << Phase::Break << 1 << "9:00"
                                    << "39:00"
                                    << "B" << false;
    // Minute 45 lies in the level of 40-55, with 10 minutes left and 25 to the break at 70. The
    // stall jumped over the whole break, yet only the level is announced, flagged as coming after
    // a break.
    QTest::newRow("15 min across a break") << ms(minutes(45)) << Phase::Level << 2 << "10:00"
                                           << "25:00"
                                           << "R" << true;
    // Minute 180 lies in level 10, which runs from 170 to 185. Two breaks were passed, but the
    // element just before is level 9, so afterBreak is false.
    QTest::newRow("3 h across levels and breaks")
        << ms(hours(3)) << Phase::Level << 10 << "5:00" << None << "R" << false;
    // The schedule ends at minute 200, so 240 is past it. The round stays at the last index and no
    // element is started.
    QTest::newRow("beyond the end") << ms(hours(4)) << Phase::Over << 11 << "0:00" << None << "" << false;
}

void TestTournamentClock::stall()
{
    QFETCH(qint64, stallMs);
    QFETCH(Phase, phase);
    start(TwelveLevels);
    // Removes the start told by start(), leaving only what the stall itself sets off.
    m_started->clear();
    pass(milliseconds(stallMs));
    const RoundData data = m_clock->snapshot();
    QCOMPARE(data.phase, phase);
    QTEST(data.currentRound, "round");
    QTEST(shown(data), "levelTime");
    QTEST(breakText(data), "nextBreak");
    // One sound, for the element reached, whatever was passed on the way.
    QTEST(sounds(), "soundsAfter");
    QCOMPARE(m_started->size(), sounds().isEmpty() ? 0 : 1);
    // Past the end nothing has started, so there is no first emission to look into. The second
    // argument of the signal tells whether the element follows a break.
    if (!m_started->isEmpty())
        QTEST(m_started->first().at(1).toBool(), "afterBreak");
    QCOMPARE(m_ended->size(), phase == Phase::Over ? 1 : 0);
}

void TestTournamentClock::stallsAddUpToTheSchedule()
{
    // However the time is cut up, level 5 begins exactly 80 minutes in.
    start(TwelveLevels);
    // The pieces add up to 80 minutes less one nanosecond: 29 + 50 minutes, 7 + 52 seconds and 333
    // + 667 milliseconds. Any rounding to milliseconds between the calls would shift the change of
    // level and fail one of the two halves of this test.
    for (const nanoseconds piece : {nanoseconds(milliseconds(333)), nanoseconds(minutes(29)), nanoseconds(seconds(7)),
                                    nanoseconds(minutes(50) + seconds(52) + milliseconds(667) - nanoseconds(1))})
        pass(piece);
    RoundData data = m_clock->snapshot();
    QCOMPARE(data.phase, Phase::Break);
    QCOMPARE(data.timeLeft, milliseconds(1)); // a nanosecond, shown rounded up
    pass(nanoseconds(1));
    data = m_clock->snapshot();
    QCOMPARE(data.phase, Phase::Level);
    QCOMPARE(data.currentRound, 4);
    QCOMPARE(data.timeLeft, minutes(15));
}

void TestTournamentClock::pauseInMidSecondKeepsTheExactTime()
{
    start({0, 0});
    pass(milliseconds(1700));
    m_clock->pauseResumeTournament();
    RoundData data = m_clock->snapshot();
    QVERIFY(!data.running);
    // 15 minutes are 900000 ms, less the 1700 played. The pause keeps the 300 ms that are left of
    // the second begun and does not round to what is shown.
    QCOMPARE(data.timeLeft, milliseconds(898300));
    QVERIFY(!m_clock->wakeTimer().isActive());
    // Two hours go by while paused. Neither this update nor the resume below may count them.
    pass(hours(2));
    QCOMPARE(m_clock->snapshot().timeLeft, milliseconds(898300));
    m_clock->pauseResumeTournament();
    QVERIFY(m_clock->snapshot().running);
    // 299 ms bring the time to 898001 ms, which still rounds up to 899 seconds or 14:59. The one
    // millisecond after it makes 898000, exactly 14:58.
    pass(milliseconds(299));
    QCOMPARE(shown(m_clock->snapshot()), "14:59");
    pass(milliseconds(1));
    QCOMPARE(shown(m_clock->snapshot()), "14:58");
    // Pausing and resuming goes on with the same level, so only the start from the beginning is
    // recorded.
    QCOMPARE(sounds(), "R");
}

void TestTournamentClock::skip_data()
{
    QTest::addColumn<QList<int>>("breakFlags");
    QTest::addColumn<int>("skipsBefore");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<QString>("sound");

    QTest::newRow("level") << QList<int>{0, 0, 0} << 0 << false << Phase::Level << 1 << "15:00"
                           << "R";
    // A break has no index of its own: it carries the round of the level it follows, here 0, and
    // the level after it has 1.
    QTest::newRow("level with the break flag") << QList<int>{1, 0, 0} << 0 << false << Phase::Break << 0 << "10:00"
                                               << "B";
    QTest::newRow("break") << QList<int>{1, 0, 0} << 1 << false << Phase::Level << 1 << "15:00"
                           << "R";
    QTest::newRow("paused: next element, still paused")
        << QList<int>{0, 0, 0} << 0 << true << Phase::Level << 1 << "15:00"
        << "R";
    QTest::newRow("last level ends the tournament") << QList<int>{0, 0, 0} << 2 << false << Phase::Over << 2 << "0:00"
                                                    << "";
    // The flag on the last level opens no break. The skip goes straight to the end, and the round
    // stays at the last index.
    QTest::newRow("last level with the break flag") << QList<int>{0, 1} << 1 << false << Phase::Over << 1 << "0:00"
                                                    << "";
}

void TestTournamentClock::skip()
{
    QFETCH(QList<int>, breakFlags);
    QFETCH(int, skipsBefore);
    QFETCH(bool, paused);
    start(breakFlags);
    for (int i = 0; i < skipsBefore; ++i)
        m_clock->skipRoundClick();
    // Puts the clock in mid-second, so that a leftover 4.3 seconds wrongly carried into the next
    // element would show. The pause comes after it, because a paused clock would not play this
    // time at all.
    pass(milliseconds(4300));
    if (paused)
        m_clock->pauseResumeTournament();
    m_started->clear();
    m_clock->skipRoundClick();
    RoundData data = m_clock->snapshot();
    QTEST(data.phase, "phase");
    QTEST(data.currentRound, "round");
    QTEST(shown(data), "levelTime");
    QTEST(sounds(), "sound");
    // A skip keeps the pause as it was, and an ended tournament never counts as running.
    QCOMPARE(data.running, !paused && data.phase != Phase::Over);
    // The new element counts from the skip.
    pass(seconds(1));
    if (data.running)
        QVERIFY(shown(m_clock->snapshot()) != shown(data));
    else
        QCOMPARE(shown(m_clock->snapshot()), shown(data));
}

// Going back moves one element in the schedule, breaks included, and does not restart the current
// one. Only the first level, which has nothing before it, starts again.
void TestTournamentClock::previous_data()
{
    QTest::addColumn<QList<int>>("breakFlags");
    QTest::addColumn<int>("skips");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<QString>("sound");

    // Schedule of {0, 1, 0, 1, 0}: L0 L1 B1 L2 L3 B3 L4. Skips count the elements passed from L0.
    const QList<int> flags = {0, 1, 0, 1, 0};
    QTest::newRow("level 0 restarts") << flags << 0 << Phase::Level << 0 << "15:00"
                                      << "R";
    QTest::newRow("level 1: level 0") << flags << 1 << Phase::Level << 0 << "15:00"
                                      << "R";
    QTest::newRow("break after level 1: level 1") << flags << 2 << Phase::Level << 1 << "15:00"
                                                  << "R";
    QTest::newRow("level 2, after a break: the break") << flags << 3 << Phase::Break << 1 << "10:00"
                                                       << "B";
    QTest::newRow("level 3: level 2") << flags << 4 << Phase::Level << 2 << "15:00"
                                      << "R";
    QTest::newRow("break after level 3: level 3") << flags << 5 << Phase::Level << 3 << "15:00"
                                                  << "R";
    QTest::newRow("level 4, after a break: the break") << flags << 6 << Phase::Break << 3 << "10:00"
                                                       << "B";
    QTest::newRow("break after level 0: level 0") << QList<int>{1, 0} << 1 << Phase::Level << 0 << "15:00"
                                                  << "R";
}

void TestTournamentClock::previous()
{
    QFETCH(QList<int>, breakFlags);
    QFETCH(int, skips);
    start(breakFlags);
    for (int i = 0; i < skips; ++i)
        m_clock->skipRoundClick();
    // More than four minutes into the element, the step back must still reach the one before it,
    // and the odd 250 ms must not be taken off its time.
    pass(minutes(4) + milliseconds(250));
    m_started->clear();
    m_clock->previousRoundClick();
    const RoundData data = m_clock->snapshot();
    QTEST(data.phase, "phase");
    QTEST(data.currentRound, "round");
    QTEST(shown(data), "levelTime");
    // Whatever element is reached, level or break, it starts again with its whole length.
    QCOMPARE(data.timeLeft, data.elementLength);
    QTEST(sounds(), "sound");
    QCOMPARE(m_started->size(), 1);
    QVERIFY(data.running);
}

void TestTournamentClock::players_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("commands"); // K knock-out, U undo, A add entry, P pause
    QTest::addColumn<QString>("shownPlayers");
    QTest::addColumn<qint64>("averageStack");
    QTest::addColumn<int>("changes"); // the commands that changed something

    // The average is all chips over the players left, cut down to a whole number: 10 * 1000 / 7 is
    // 1428 and not 1429.
    QTest::newRow("three out") << 10 << "KKK"
                               << "7/10" << qint64(1428) << 3;
    // The pause is the fourth change; knock-outs are accepted while the clock stands still.
    QTest::newRow("three out while paused") << 10 << "PKKK"
                                            << "7/10" << qint64(1428) << 4;
    QTest::newRow("out and undone") << 10 << "KKU"
                                    << "9/10" << qint64(1111) << 3;
    // One knock-out and one undo change something. The other two undos find 10 of 10 and are
    // ignored without a signal.
    QTest::newRow("undo never beyond the total") << 10 << "KUUU"
                                                 << "10/10" << qint64(1000) << 2;
    // An entry adds a player to both counts and a starting stack to the chips: 12 * 1000 / 11
    // gives 1090.
    QTest::newRow("entries grow both") << 10 << "KAA"
                                       << "11/12" << qint64(1090) << 3;
    // The last player cannot be knocked out, so only the first command counts and that player
    // holds all 2000 chips.
    QTest::newRow("floor at one") << 2 << "KKK"
                                  << "1/2" << qint64(2000) << 1;
    // With nobody at the start there is nothing to divide by. The average is 0 and the knock-out
    // changes nothing, so the count cannot go negative.
    QTest::newRow("nobody: average 0") << 0 << "K"
                                       << "0/0" << qint64(0) << 0;
}

void TestTournamentClock::players()
{
    QFETCH(int, players);
    QFETCH(QString, commands);
    start({0, 0}, players, 1000);
    // Created after start(), so that the signals of the beginning are not counted among the
    // commands.
    QSignalSpy changed(m_clock.get(), &TournamentClock::stateChanged);
    for (const QChar command : commands) {
        if (command == 'K')
            m_clock->knockoutPlayer();
        else if (command == 'U')
            m_clock->undoKnockout();
        else if (command == 'A')
            m_clock->addEntry();
        else if (command == 'P')
            m_clock->pauseResumeTournament();
    }
    // Shown at once, with no time passing.
    const RoundData data = m_clock->snapshot();
    QTEST(RoomTexts(data).toDictionary().find("Players")->toString(), "shownPlayers");
    QTEST(data.averageStack, "averageStack");
    // The cast gives QTEST the same type as the "changes" column, since size() is wider than int.
    QTEST(int(changed.size()), "changes");
}

void TestTournamentClock::lastLevelEnds()
{
    start({0, 1});
    // Two levels of 15 minutes make 30, although the second one carries a break flag. One
    // millisecond earlier the tournament is still on.
    pass(minutes(30) - milliseconds(1));
    QVERIFY(m_clock->tourneyInSession());
    QCOMPARE(shown(m_clock->snapshot()), "0:01");
    pass(milliseconds(1));
    const RoundData data = m_clock->snapshot();
    QCOMPARE(data.phase, Phase::Over);
    QVERIFY(!data.running);
    QCOMPARE(data.currentRound, 1);
    QCOMPARE(data.timeLeft, milliseconds(0));
    QCOMPARE(m_ended->size(), 1);
    QCOMPARE(sounds(), "RR"); // no break after the last level, and no sound at the end
    QVERIFY(!m_clock->wakeTimer().isActive());
    const platform::PlistDict dict = RoomTexts(data).toDictionary();
    QCOMPARE(dict.find("Level")->toString(), roomtexts::overTitle());
    // What is true once it is over: when it ended, and that nothing comes next.
    QCOMPARE(dict.find("LevelTime")->toString(), "Ended " + m_time.wallNowUtc().toLocalTime().toString("HH:mm"));
    QCOMPARE(dict.find("Break")->toString(), None);
    QCOMPARE(dict.find("NextLevels")->toString(), None);
    QCOMPARE(dict.find("Blinds")->toString(), "50/100");
}

void TestTournamentClock::endedTournamentSaysWhenItEnded_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("endedAfterMinutes");
    QTest::newRow("ended by the director") << "end" << 7;
    QTest::newRow("the last level ran out") << "run out" << 30;
    // Noticed only when the machine wakes: the end is when the level ran out, not when it was seen.
    QTest::newRow("ran out during a stall") << "stall" << 30;
}

void TestTournamentClock::endedTournamentSaysWhenItEnded()
{
    QFETCH(QString, how);
    QFETCH(int, endedAfterMinutes);
    // Taken before the tournament begins; no fake time passes in between, so it is also the moment
    // the first level starts.
    const QDateTime begun = m_time.wallNowUtc();
    start({0, 0});
    if (how == "end") {
        pass(minutes(7) + seconds(20));
        m_clock->endTournament();
    } else if (how == "run out") {
        pass(minutes(30));
    } else {
        // A single jump of 137 minutes with one update after it: the clock first looks long after
        // the end and has to work back to minute 30.
        m_time.advance(hours(2) + minutes(17));
        m_clock->updateCountDown();
    }
    const RoundData data = m_clock->snapshot();
    QCOMPARE(data.phase, Phase::Over);
    // Only the row ended by hand has the extra 20 seconds: it ends at 7:20, the moment of the
    // call, while the others end at exactly 30 minutes.
    const QDateTime ended = begun.addSecs(endedAfterMinutes * 60 + (how == "end" ? 20 : 0));
    QCOMPARE(data.endedAt, ended);
    QCOMPARE(RoomTexts(data).text(RoomField::TimeLeft), "Ended " + ended.toLocalTime().toString("HH:mm"));
    // It stays put while time goes on.
    pass(minutes(5));
    QCOMPARE(m_clock->snapshot().endedAt, ended);
}

void TestTournamentClock::endedTournamentStaysPut()
{
    start({0, 0});
    pass(seconds(90));
    m_clock->endTournament();
    QCOMPARE(m_ended->size(), 1);
    // Ending by hand keeps the time that was left, 15:00 less 90 seconds, where running out leaves
    // 0:00. The revision in this snapshot is the measure for the calls below.
    const RoundData last = m_clock->snapshot();
    QCOMPARE(shown(last), "13:30");
    // Nothing counts or acts any more; a new tournament starts afresh.
    pass(minutes(20));
    m_clock->skipRoundClick();
    m_clock->previousRoundClick();
    m_clock->knockoutPlayer();
    m_clock->addTime(minutes(1));
    m_clock->pauseResumeTournament();
    m_clock->endTournament();
    // An unchanged revision shows that none of the commands above altered the state, which
    // comparing the shown time alone would not prove.
    QCOMPARE(m_clock->snapshot().revision, last.revision);
    QCOMPARE(m_ended->size(), 1);
    QCOMPARE(shown(m_clock->snapshot()), "13:30");
    // The same clock object can begin again once a tournament is over, with new players and a full
    // first level.
    m_clock->beginTournament(m_levels, 5, 100);
    QCOMPARE(m_clock->snapshot().phase, Phase::Level);
    QCOMPARE(shown(m_clock->snapshot()), "15:00");
    QCOMPARE(m_clock->snapshot().playersRemaining, 5);
}

void TestTournamentClock::levelsDeletedMeanwhile_data()
{
    QTest::addColumn<int>("skipsFirst");
    QTest::addColumn<QList<int>>("rowsToDelete");
    QTest::addColumn<QString>("blinds");
    QTest::addColumn<QString>("nextBlinds");
    QTest::addColumn<bool>("endsWithTheLevel");

    // Rows are listed from the highest down, because deleting row 1 first would turn row 2 into
    // row 1 and the next index would miss. With its own level gone, the clock falls back to the
    // last one that exists, 25/50.
    QTest::newRow("the current level") << 1 << QList<int>{2, 1} << "25/50"
                                       << "Last level" << true;
    QTest::newRow("the next level") << 0 << QList<int>{2, 1} << "25/50"
                                    << "Last level" << true;
    // Two levels remain, so the end of level 0 leads into level 1 and the tournament goes on.
    QTest::newRow("a later level") << 0 << QList<int>{2} << "25/50"
                                   << "50/100" << false;
    // With no level left there are no blinds to show, and the tournament must still come to its
    // end without reading a row that is gone.
    QTest::newRow("every level") << 1 << QList<int>{2, 1, 0} << ""
                                 << "" << true;
}

void TestTournamentClock::levelsDeletedMeanwhile()
{
    QFETCH(int, skipsFirst);
    QFETCH(QList<int>, rowsToDelete);
    QFETCH(bool, endsWithTheLevel);
    start({0, 0, 0});
    for (int i = 0; i < skipsFirst; ++i)
        m_clock->skipRoundClick();
    for (int row : rowsToDelete)
        m_levels.deleteRow(row);
    // The deletion is made on the table and not through the clock, so an update is run before the
    // texts are read.
    pass(seconds(1));
    platform::PlistDict dict = RoomTexts(m_clock->snapshot()).toDictionary();
    QTEST(dict.find("Blinds")->toString(), "blinds");
    QTEST(dict.find("NextLevels")->toString(), "nextBlinds");
    QCOMPARE(dict.find("Break")->toString(), None);
    // The last existing level is the last: its end ends the tournament.
    pass(minutes(15));
    QCOMPARE(m_clock->tourneyInSession(), !endsWithTheLevel);
    QCOMPARE(m_ended->size(), endsWithTheLevel ? 1 : 0);
    // No result is compared after these two calls. They only have to cope with a table that has
    // become shorter or empty, and with a tournament that may already be over.
    m_clock->previousRoundClick();
    m_clock->skipRoundClick();
}

void TestTournamentClock::addTime_data()
{
    QTest::addColumn<QList<int>>("breakFlags");
    QTest::addColumn<int>("skips");
    QTest::addColumn<int>("elapsedSeconds");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("deltaSeconds");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("levelTime");
    QTest::addColumn<QString>("sound");

    // 900 - 100 + 60 = 860 seconds, which is 14:20. Time added starts no element, so there is no
    // sound.
    QTest::newRow("+1 min running") << QList<int>{0, 0} << 0 << 100 << false << 60 << Phase::Level << 0 << "14:20"
                                    << "";
    QTest::newRow("-1 min paused") << QList<int>{0, 0} << 0 << 100 << true << -60 << Phase::Level << 0 << "12:20"
                                   << "";
    // The time left may exceed the planned 15 minutes; the element length then has to grow with
    // it, which the check on elementLength below demands.
    QTest::newRow("+1 min beyond the full length")
        << QList<int>{0, 0} << 0 << 0 << false << 60 << Phase::Level << 0 << "16:00"
        << "";
    QTest::newRow("+1 min in a break") << QList<int>{1, 0} << 1 << 30 << false << 60 << Phase::Break << 0 << "10:30"
                                       << "";
    // 40 seconds are left and 60 are taken. The level ends at once, and the 20 seconds too many
    // are not taken from the next level, which begins at 15:00.
    QTest::newRow("-1 min below 0:00 running: the next level")
        << QList<int>{0, 0} << 0 << 860 << false << -60 << Phase::Level << 1 << "15:00"
        << "R";
    QTest::newRow("-1 min below 0:00 in a break: the next level")
        << QList<int>{1, 0} << 1 << 570 << false << -60 << Phase::Level << 1 << "15:00"
        << "R";
    // While paused nothing may start, so the time stops at 0:00 and the level stays current until
    // the clock resumes.
    QTest::newRow("-1 min below 0:00 paused: stays at 0:00")
        << QList<int>{0, 0} << 0 << 860 << true << -60 << Phase::Level << 0 << "0:00"
        << "";
    QTest::newRow("-1 min below 0:00 at the last level: the end")
        << QList<int>{0} << 0 << 860 << false << -60 << Phase::Over << 0 << "0:00"
        << "";
}

void TestTournamentClock::addTime()
{
    QFETCH(QList<int>, breakFlags);
    QFETCH(int, skips);
    QFETCH(int, elapsedSeconds);
    QFETCH(bool, paused);
    QFETCH(int, deltaSeconds);
    start(breakFlags);
    for (int i = 0; i < skips; ++i)
        m_clock->skipRoundClick();
    pass(seconds(elapsedSeconds));
    if (paused)
        m_clock->pauseResumeTournament();
    m_started->clear();
    m_clock->addTime(seconds(deltaSeconds));
    RoundData data = m_clock->snapshot();
    QTEST(data.phase, "phase");
    QTEST(data.currentRound, "round");
    QTEST(shown(data), "levelTime");
    QTEST(sounds(), "sound");
    // Holds in each row, whatever was added or taken: the time never goes below zero, and what is
    // shown never exceeds the length of its element.
    QVERIFY(data.timeLeft >= milliseconds::zero());
    QVERIFY(data.elementLength >= data.shownTimeLeft());
    // Met only by the paused row that was taken down to zero. The start that was held back comes
    // with the resume, with level 1 and one sound.
    if (paused && data.timeLeft == milliseconds::zero()) {
        // Taken to 0:00 while paused, the level ends as the clock resumes.
        m_clock->pauseResumeTournament();
        QCOMPARE(m_clock->snapshot().currentRound, 1);
        QCOMPARE(sounds(), "R");
    }
}

void TestTournamentClock::nextBreak_data()
{
    QTest::addColumn<QList<int>>("breakFlags");
    QTest::addColumn<int>("skips");
    QTest::addColumn<QString>("nextBreak");

    QTest::newRow("no break at all") << QList<int>{0, 0, 0} << 0 << None;
    QTest::newRow("only on the last level") << QList<int>{0, 0, 1} << 0 << None;
    // Rounded up as the level time is: with 14:50.999 left the level shows 14:51.
    QTest::newRow("in the level before it") << QList<int>{1, 0, 0} << 0 << "14:51";
    // Two levels are 30:00, less the 9.001 seconds played is 29:50.999, rounded up to 29:51.
    QTest::newRow("two levels ahead") << QList<int>{0, 1, 0} << 0 << "29:51";
    // The rest of the running break counts too: 10 + 15 minutes less 9.001 seconds rounds up to
    // 24:51.
    QTest::newRow("during a break: the one after") << QList<int>{1, 1, 0} << 1 << "24:51";
    // Neither the break being played nor one already behind counts as the next break.
    QTest::newRow("during the last break") << QList<int>{1, 0, 0} << 1 << None;
    QTest::newRow("after the last break") << QList<int>{1, 0, 0} << 2 << None;
}

void TestTournamentClock::nextBreak()
{
    QFETCH(QList<int>, breakFlags);
    QFETCH(int, skips);
    start(breakFlags);
    for (int i = 0; i < skips; ++i)
        m_clock->skipRoundClick();
    pass(milliseconds(9001));
    QTEST(breakText(m_clock->snapshot()), "nextBreak");
}

void TestTournamentClock::wakeUpAimsAtTheNextShownSecond()
{
    start({0, 0});
    const QTimer& wake = m_clock->wakeTimer();
    QVERIFY(wake.isActive());
    QVERIFY(wake.isSingleShot());
    // The shown second changes after 1000 ms, and the timer aims one millisecond later. After 300
    // ms played, 700 remain to the change and the interval becomes 701.
    QCOMPARE(wake.interval(), 1001);
    pass(milliseconds(300));
    QCOMPARE(wake.interval(), 701);
    m_clock->pauseResumeTournament();
    QVERIFY(!wake.isActive());
    m_clock->pauseResumeTournament();
    // No time passed during the pause, so the timer takes up the same rest of the second and does
    // not start a new one.
    QCOMPARE(wake.interval(), 701);
}

void TestTournamentClock::warningOncePerLevel()
{
    m_clock->setWarningLead(seconds(60));
    QSignalSpy warned(m_clock.get(), &TournamentClock::warningReached);
    start({0, 0, 0});
    // 1:01 is left, one second above the lead. The next second reaches 1:00 and the warning comes
    // exactly there.
    pass(minutes(13) + seconds(59));
    QCOMPARE(warned.size(), 0);
    pass(seconds(1));
    QCOMPARE(warned.size(), 1);
    QCOMPARE(warned.first().first().value<RoundData>().shownTimeLeft(), seconds(60));
    // Down to 0:30. The clock remembers that it has warned, so further updates inside the lead
    // stay silent.
    pass(seconds(30));
    QCOMPARE(warned.size(), 1);
    // Time added above the lead warns again when it comes round.
    m_clock->addTime(minutes(1));
    pass(seconds(30));
    QCOMPARE(warned.size(), 2);
    // A stall into the lead of the next level warns once.
    pass(minutes(15));
    // From 1:00 left, one minute ends level 0 and the other 14 leave 1:00 in level 1, just at the
    // lead. The one call gives a single warning, for the level reached.
    QCOMPARE(warned.size(), 3);
    QCOMPARE(m_clock->snapshot().currentRound, 1);
}

void TestTournamentClock::roundDataChangedOncePerShownSecond()
{
    start({0, 0});
    QSignalSpy changed(m_clock.get(), &TournamentClock::roundDataChanged);
    // A hundred steps of 100 ms are 10 seconds. Most updates leave the shown second as it was and
    // must send nothing, so only ten signals come.
    for (int i = 0; i < 100; ++i)
        pass(milliseconds(100));
    QCOMPARE(changed.size(), 10);
    quint64 revision = 0;
    for (const QList<QVariant>& call : changed) {
        const RoundData data = call.first().value<RoundData>();
        // Revisions must rise strictly from signal to signal, so a receiver can tell newer data
        // from older.
        QVERIFY(data.revision > revision);
        revision = data.revision;
    }
}

void TestTournamentClock::hugeTimesStayInRange_data()
{
    QTest::addColumn<QList<int>>("levelMinutes"); // a break follows the second level
    QTest::addColumn<qint64>("hoursAway");        // a running tournament resumed after this long
    QTest::addColumn<bool>("over");
    QTest::addColumn<qint64>("levelTimeLeft"); // seconds
    QTest::addColumn<qint64>("nextBreak");     // seconds; -1: none
    const qint64 day = 24 * 3600;
    const int most = std::numeric_limits<int>::max();
    // Nothing lasts longer than a day on the clock; the rest of such a level is never counted.
    QTest::newRow("next level of 153,722,868 minutes")
        << QList<int>{15, 153722868, 15} << 0ll << false << 900ll << 900 + day;
    QTest::newRow("next level of the most minutes") << QList<int>{15, most, 15} << 0ll << false << 900ll << 900 + day;
    // Here the cap applies to the level being played, so the clock starts at one day, and the
    // ordinary second level adds 900.
    QTest::newRow("played level of the most minutes") << QList<int>{most, 15, 15} << 0ll << false << day << day + 900;
    // The huge break lies behind the 1800 seconds counted here, so its length must not affect the
    // time until it starts.
    QTest::newRow("levels of 15 minutes, breaks of the most")
        << QList<int>{15, 15, 15} << 0ll << false << 900ll << 1800ll;
    // Saved 300 years ago, or a clock set that far wrong: over long ago.
    QTest::newRow("300 years away") << QList<int>{15, 15, 15} << 300ll * 365 * 24 << true << 0ll << -1ll;
    // With each element held to a day, three levels and one break make four days, far less than
    // the time away.
    QTest::newRow("300 years away, the longest levels")
        << QList<int>{most, most, most} << 300ll * 365 * 24 << true << 0ll << -1ll;
}

void TestTournamentClock::hugeTimesStayInRange()
{
    QFETCH(QList<int>, levelMinutes);
    QFETCH(qint64, hoursAway);
    // Replaces the provider of init() and has to come before beginTournament(), so that the break
    // after the second level is already the longest possible.
    m_clock->setSettingsProvider([] {
        ClockSettings settings;
        settings.breakLength = minutes(std::numeric_limits<int>::max());
        return settings;
    });
    m_levels = LevelDataContainer(QStringLiteral("Long"));
    for (int i = 0; i < levelMinutes.size(); ++i)
        m_levels.addRowWithSmallBlind(25, 50, 0, i == 1 ? 1 : 0, levelMinutes[i]);
    // This local hides the helper start(), which could not be used here anyway: it gives neither
    // the time away nor levels of different lengths.
    TournamentStart start;
    start.players = 10;
    start.timeAway = std::chrono::hours(hoursAway);
    m_clock->beginTournament(m_levels, start);
    QTEST(m_clock->snapshot().phase == Phase::Over, "over");
    // An ended tournament has no element to skip to or time to compare, so these rows are finished
    // here.
    if (m_clock->snapshot().phase == Phase::Over)
        return;
    RoundData data = m_clock->snapshot();
    QTEST(qint64(data.shownTimeLeft().count()), "levelTimeLeft");
    // The shown time to the break is optional; -1 stands for none, as in the table.
    QTEST(data.shownNextBreak() ? qint64(data.shownNextBreak()->count()) : qint64(-1), "nextBreak");
    // The break after the second level lasts a day too, and the level after it comes at its end.
    m_clock->skipRoundClick();
    m_clock->skipRoundClick();
    data = m_clock->snapshot();
    QVERIFY(data.onBreak());
    QCOMPARE(data.shownTimeLeft(), TournamentClock::MaxTimeLeft);
    // Passes exactly the capped length. The break must end on it, and the third level, index 2,
    // follows.
    pass(TournamentClock::MaxTimeLeft);
    QCOMPARE(m_clock->snapshot().phase, Phase::Level);
    QCOMPARE(m_clock->snapshot().currentRound, 2);
}

// As no GUI application is created, the signals and the timer rely only on QCoreApplication.
QTEST_GUILESS_MAIN(TestTournamentClock)
#include "tst_TournamentClock.moc"
