/*
 * Checks the money side of the tournament clock without any widgets: when rebuys and add-ons are
 * accepted, and what the pool, payouts, chips and average stack come to. A test starts the clock
 * with a ledger of settings and counts, moves fake time or skips rounds, gives commands and reads
 * the outcome from a snapshot. Fake time does nothing by itself: updateCountDown() has to follow
 * each advance before the clock notices. Other tests send the ledger through its dictionary form,
 * try the largest fields, and count how often the figures are worked out.
 */
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <limits>
#include <memory>
#include <numeric>

#include "FakeTimeSource.h"
#include "RoomTexts.h"
#include "LevelDataContainer.h"
#include "PayoutStructure.h"
#include "RoundData.h"
#include "TournamentClock.h"
#include "TournamentLimits.h"
#include "TournamentState.h"

using namespace std::chrono;

namespace {
// Ten levels of 15 minutes with breaks after levels 4 and 8 (1-based).
LevelDataContainer levelsWithBreaks()
{
    LevelDataContainer levels(QStringLiteral("Money"));
    const QList<int> breaks = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0};
    // i counts from 0, so level 4 is i = 3: blinds 100/200, with a 1 in the break column, which
    // puts a break after that level.
    for (int i = 0; i < breaks.size(); ++i)
        levels.addRowWithSmallBlind(25 * (i + 1), 50 * (i + 1), 0, qint8(breaks[i]), 15);
    return levels;
}

// A 20-unit buy-in, rebuys of 20 for 1000 chips up to level 4, an add-on of 20 for 1500 chips at the
// break after level 4.
TournamentMoney rebuyTournament()
{
    TournamentMoney money;
    money.buyIn = 20;
    // The fee stays out of the prize pool. With 27 entries the pool is 27 x 20 = 540, not 27 x 22
    // = 594.
    money.fee = 2;
    money.rebuysAllowed = true;
    money.rebuyPrice = 20;
    money.rebuyChips = 1000;
    money.rebuyLastLevel = 4;
    money.addOnAllowed = true;
    money.addOnPrice = 20;
    money.addOnChips = 1500;
    money.addOnBreakLevel = 4;
    return money;
}
} // namespace

// init() makes a new clock for each test, but the fake time and the levels belong to the object
// and are shared. Time is not set back between tests, so a test should rely on how far it advances
// and not on an absolute time.
class TestMoneyEngine : public QObject {
    Q_OBJECT
private slots:
    // The room texts group digits by the default locale, so it is set once before the first test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup() { m_clock.reset(); }

    void periodsFollowTheClock_data();
    void periodsFollowTheClock();
    void aTournamentOfRebuysAndAddOns();
    void undoAndLateEntries();
    void roomTexts();
    void nothingToShowWithoutMoney();
    void settingsChangedMidTournamentKeepTheCounts();
    void resumedCountsStay();
    void nothingCountsOutsideATournament();
    void savedTournamentKeepsTheMoney_data();
    void savedTournamentKeepsTheMoney();
    void fieldsUpToTheLimits_data();
    void fieldsUpToTheLimits();
    void figuresFollowTheirInputs();

private:
    // The defaults are the rebuy tournament with 27 players. Pass an empty ledger for a tournament
    // without money.
    void begin(const MoneyLedger& money = MoneyLedger(rebuyTournament()), int players = 27);

    FakeTimeSource m_time;
    LevelDataContainer m_levels = levelsWithBreaks();
    // The clock works on m_time and is declared after it, so it is also destroyed before it.
    std::unique_ptr<TournamentClock> m_clock;
};

void TestMoneyEngine::init()
{
    m_clock = std::make_unique<TournamentClock>(m_time);
    // Sets the break to ten minutes. The rebuy evening advances by exactly that much to get from
    // the break into level 5.
    m_clock->setSettingsProvider([] {
        ClockSettings settings;
        settings.breakLength = minutes(10);
        return settings;
    });
}

// Leaves the players remaining, the level and the break state at their defaults, which starts at
// level 1 with all players in.
void TestMoneyEngine::begin(const MoneyLedger& money, int players)
{
    TournamentStart start;
    start.players = players;
    start.startingStack = 1000;
    start.money = money;
    m_clock->beginTournament(m_levels, start);
}

// Each row names a place in the schedule and what is open there. Breaks count as stops of their
// own: three skips reach level 4, four the break after it, five level 5. Nine skips reach the
// second break, as 8 levels and 1 break come before it.
void TestMoneyEngine::periodsFollowTheClock_data()
{
    QTest::addColumn<int>("skips"); // from the start of level 1
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("rebuy");
    QTest::addColumn<bool>("addOn");
    QTest::newRow("level 1") << 0 << "Round 1 Time Remaining" << true << false;
    QTest::newRow("level 4") << 3 << "Round 4 Time Remaining" << true << false;
    // The one row with both open: rebuys run on through the break after their last level, and the
    // add-on begins there.
    QTest::newRow("the break after level 4") << 4 << "Break Time Remaining" << true << true;
    // The add-on lasts one level beyond its break, then closes in level 6.
    QTest::newRow("level 5") << 5 << "Round 5 Time Remaining" << false << true;
    QTest::newRow("level 6") << 6 << "Round 6 Time Remaining" << false << false;
    QTest::newRow("the break after level 8") << 9 << "Break Time Remaining" << false << false;
}

// Compares the open flags of the snapshot with what the commands really do, so the two cannot
// drift apart unnoticed.
void TestMoneyEngine::periodsFollowTheClock()
{
    QFETCH(int, skips);
    QFETCH(QString, where);
    QFETCH(bool, rebuy);
    QFETCH(bool, addOn);
    begin();
    for (int i = 0; i < skips; ++i)
        m_clock->skipRoundClick();
    RoundData data = m_clock->snapshot();
    QCOMPARE(RoomTexts(data).toDictionary().find(QStringLiteral("Level"))->toString(), where);
    QCOMPARE(data.rebuyOpen, rebuy);
    QCOMPARE(data.addOnOpen, addOn);

    // The spy is created after the skips, so that it counts the signals of the two commands alone.
    QSignalSpy changed(m_clock.get(), &TournamentClock::stateChanged);
    m_clock->addRebuy();
    m_clock->addAddOn();
    data = m_clock->snapshot();
    QCOMPARE(data.rebuys, rebuy ? 1 : 0);
    QCOMPARE(data.addOns, addOn ? 1 : 0);
    // Only a change is announced (and so saved); a refused command changes nothing.
    QCOMPARE(changed.size(), int(rebuy) + int(addOn));
    // Paused, the commands act as well.
    m_clock->pauseResumeTournament();
    m_clock->addRebuy();
    // The second rebuy is given while paused. Where rebuys are closed the count stays at 0, so a
    // pause does not open them either.
    QCOMPARE(m_clock->snapshot().rebuys, rebuy ? 2 : 0);
}

// The director's evening: 27 entries, 9 rebuys during the first four levels, 14 add-ons at the break.
void TestMoneyEngine::aTournamentOfRebuysAndAddOns()
{
    begin();
    // Each pass plays one level of 15 minutes, 7 before the rebuys and 8 after, so the commands
    // fall well inside the level. The rebuys come to 3 + 2 + 2 + 2 = 9.
    for (int level = 0; level < 4; ++level) {
        m_time.advance(minutes(7));
        m_clock->updateCountDown();
        for (int i = 0; i < (level == 0 ? 3 : 2); ++i)
            m_clock->addRebuy();
        m_time.advance(minutes(8));
        m_clock->updateCountDown();
    }
    RoundData data = m_clock->snapshot();
    // After 4 x 15 minutes the clock must have moved into the break by itself, without a skip.
    QVERIFY(data.onBreak());
    QCOMPARE(data.rebuys, 9);
    for (int i = 0; i < 14; ++i)
        m_clock->addAddOn();
    for (int i = 0; i < 7; ++i)
        m_clock->knockoutPlayer();
    m_time.advance(minutes(10));
    m_clock->updateCountDown();
    m_clock->addRebuy(); // level 5: the rebuy period is over
    data = m_clock->snapshot();

    // currentRound counts from 0, so 4 means level 5.
    QCOMPARE(data.currentRound, 4);
    QCOMPARE(data.rebuys, 9);
    QCOMPARE(data.addOns, 14);
    // By hand: 27 x 20 + 9 x 20 + 14 x 20 = 1000 (the fees of 27 x 2 are the house's).
    QCOMPARE(data.prizePool, 1000);
    // 27 entries pay three places: 50, 30 and 20 %.
    QCOMPARE(data.payouts, (QList<qint64>{500, 300, 200}));
    // 27 x 1000 + 9 x 1000 + 14 x 1500 = 57000 chips among 20 players.
    QCOMPARE(data.chipsInPlay, 57000);
    QCOMPARE(data.averageStack, 2850);
}

// Undo takes back the money and the chips together, and does nothing once the count is at 0.
void TestMoneyEngine::undoAndLateEntries()
{
    begin(MoneyLedger(rebuyTournament()), 10);
    m_clock->addRebuy();
    m_clock->addRebuy();
    QCOMPARE(m_clock->snapshot().chipsInPlay, 12000);
    m_clock->undoRebuy();
    RoundData data = m_clock->snapshot();
    QCOMPARE(data.rebuys, 1);
    // 10 x 1000 + 1 x 1000 = 11,000 chips, or 1100 for each of ten players. The pool is 11
    // payments of 20.
    QCOMPARE(data.chipsInPlay, 11000);
    QCOMPARE(data.averageStack, 1100);
    QCOMPARE(data.prizePool, 220);
    m_clock->undoRebuy();
    m_clock->undoRebuy(); // nothing left to take back
    QCOMPARE(m_clock->snapshot().rebuys, 0);
    // No add-on was ever counted here, so this undo must not take the count below 0.
    m_clock->undoAddOn();
    QCOMPARE(m_clock->snapshot().addOns, 0);

    // A late entry pays a buy-in and brings a stack; 11 entries pay three places.
    m_clock->addEntry();
    data = m_clock->snapshot();
    QCOMPARE(data.playersTotal, 11);
    // Again 220, but now from 11 buy-ins and no rebuys. Split 50, 30 and 20 % it gives 110, 66 and
    // 44.
    QCOMPARE(data.prizePool, 220);
    QCOMPARE(data.payouts, (QList<qint64>{110, 66, 44}));
    QCOMPARE(data.chipsInPlay, 11000);
    QCOMPARE(data.averageStack, 1000);
}

// Checks the texts made for the room from a snapshot, with rounding and a currency that differs
// from the locale's.
void TestMoneyEngine::roomTexts()
{
    TournamentMoney money = rebuyTournament();
    money.roundingUnit = 5;
    MoneyLedger ledger(money);
    // The rebuys are booked in the ledger before the clock gets it. The argument is the level
    // counted from 0, and addRebuy() returns whether the rebuy was accepted.
    for (int i = 0; i < 9; ++i)
        QVERIFY(ledger.addRebuy(0));
    TournamentStart start;
    start.players = 45;
    start.startingStack = 1000;
    start.money = ledger;
    // The currency comes from the tournament and not from the locale: the pool is shown in euros
    // although the default locale is that of the United States.
    start.currency = QStringLiteral("EUR");
    m_clock->beginTournament(m_levels, start);
    const platform::PlistDict dict = RoomTexts(m_clock->snapshot()).toDictionary();
    // The order of the keys is compared too. The last six are the money entries, which are left
    // out when a tournament has no money.
    QCOMPARE(dict.keys(),
             (QStringList{"Players", "Break", "LevelTime", "Stack", "Level", "Ante", "Blinds", "NextLevels",
                          "PrizePool", "Payouts", "PlacesPaid", "ChipsInPlay", "Rebuys", "AddOns"}));
    // 45 x 20 + 9 x 20 = 1080 over five places; 2nd to 5th get 270, 172.8, 118.8 and 86.4 cut to fives,
    // first place the rest.
    QCOMPARE(dict.find("PrizePool")->toString(), QStringLiteral("€1,080"));
    // 2nd to 5th get 270, 170, 115 and 85 after rounding down, 640 together, which leaves 1080 -
    // 640 = 440 for the first. The text names three places and then gives the number paid.
    QCOMPARE(dict.find("Payouts")->toString(),
             QStringLiteral("1st €440 \u00B7 2nd €270 \u00B7 3rd €170 \u00B7 5 paid"));
    QCOMPARE(dict.find("PlacesPaid")->toString(), QStringLiteral("5"));
    // Chips are grouped as the money is.
    QCOMPARE(dict.find("ChipsInPlay")->toString(), QStringLiteral("54,000"));
    // 45,000 chips from entries and 9,000 from rebuys, shared by 45 players, make 1,200 each.
    QCOMPARE(dict.find("Stack")->toString(), QStringLiteral("1,200"));
    QCOMPARE(dict.find("Rebuys")->toString(), QStringLiteral("9"));
    QCOMPARE(dict.find("AddOns")->toString(), QStringLiteral("0"));
}

void TestMoneyEngine::nothingToShowWithoutMoney()
{
    begin(MoneyLedger(), 10);
    const RoundData data = m_clock->snapshot();
    QVERIFY(!data.hasMoney);
    QVERIFY(!data.rebuyOpen && !data.addOnOpen);
    // The 14 entries checked in roomTexts() less the six for money.
    QCOMPARE(RoomTexts(data).toDictionary().size(), 8);
    QCOMPARE(data.averageStack, 1000);
    QVERIFY(data.payouts.isEmpty()); // no table is worked out for nothing
    m_clock->addRebuy();
    QCOMPARE(m_clock->snapshot().rebuys, 0);
}

// Replaces the settings under a running tournament. The ledger keeps its counts and prices them by
// the new settings.
void TestMoneyEngine::settingsChangedMidTournamentKeepTheCounts()
{
    begin();
    m_clock->addRebuy();
    m_clock->addRebuy();
    TournamentMoney money = rebuyTournament();
    money.rebuyPrice = 30;
    money.guarantee = 2000;
    m_clock->setTournamentMoney(money);
    const RoundData data = m_clock->snapshot();
    QCOMPARE(data.rebuys, 2);
    // 27 x 20 + 2 x 30 = 600 is below the guarantee, so the pool is the guaranteed 2000.
    QCOMPARE(data.prizePool, 2000);
    QCOMPARE(m_clock->money().money().rebuyPrice, 30);
    money.guarantee = 0;
    m_clock->setTournamentMoney(money);
    // With the guarantee gone the money taken shows again, 600. Both earlier rebuys count at the
    // new price of 30, not at the 20 that held when they were made.
    QCOMPARE(m_clock->snapshot().prizePool, 27 * 20 + 2 * 30);
}

void TestMoneyEngine::resumedCountsStay()
{
    MoneyLedger ledger(rebuyTournament());
    for (int i = 0; i < 5; ++i)
        QVERIFY(ledger.addRebuy(2));
    // Level 3 counted from 0 is level 4, and true says that its break is on, which is when the
    // add-on opens.
    QVERIFY(ledger.addAddOn(3, true));
    // The ledger goes through its dictionary form as it would in a saved file, so a count lost on
    // the way would show in the figures below.
    const std::optional<MoneyLedger> saved = MoneyLedger::fromDictionary(ledger.toDictionary());
    QVERIFY(saved);
    TournamentStart start;
    start.players = 27;
    // Given explicitly because a resumed tournament has fewer players left than entries. The chips
    // still follow the 27 entries.
    start.playersRemaining = 21;
    start.startingStack = 1000;
    start.level = 3;
    start.onBreak = true;
    start.money = *saved;
    m_clock->beginTournament(m_levels, start);
    const RoundData data = m_clock->snapshot();
    QCOMPARE(data.rebuys, 5);
    QCOMPARE(data.addOns, 1);
    QCOMPARE(data.chipsInPlay, 27000 + 5000 + 1500);
    // Integer division drops the fraction: 33500 / 21 gives 1595.
    QCOMPARE(data.averageStack, 33500 / 21);
    QVERIFY(data.addOnOpen);
}

void TestMoneyEngine::nothingCountsOutsideATournament()
{
    // No tournament has begun yet, so the commands must be refused without one.
    m_clock->addRebuy();
    m_clock->addAddOn();
    QCOMPARE(m_clock->snapshot().rebuys, 0);
    begin();
    // After the end the commands are refused again, although the clock still holds the ledger and
    // its figures.
    m_clock->endTournament();
    m_clock->addRebuy();
    m_clock->undoAddOn();
    const RoundData data = m_clock->snapshot();
    QCOMPARE(data.rebuys, 0);
    QVERIFY(!data.rebuyOpen);
    // The last figures stay on show after the end.
    QCOMPARE(data.prizePool, 540);
}

// The first column tells the test how to alter the saved dictionary, the others what must come
// back. Missing or unreadable money costs the whole ledger; one bad count falls back to 0 and
// leaves the settings, so the pool is still 27 x 20 = 540.
void TestMoneyEngine::savedTournamentKeepsTheMoney_data()
{
    QTest::addColumn<QString>("change"); // what happened to the file's money
    QTest::addColumn<int>("rebuys");
    QTest::addColumn<qint64>("pool");
    QTest::newRow("as saved") << "" << 4 << qint64(27 * 20 + 4 * 20);
    QTest::newRow("a file from before money") << "no money" << 0 << qint64(0);
    QTest::newRow("money not a dictionary") << "text" << 0 << qint64(0);
    QTest::newRow("a count that is no count") << "bad count" << 0 << qint64(27 * 20);
}

// Saves a running tournament, alters the saved form and resumes it on a second clock. Trouble in
// the money part must not stop the tournament itself from coming back.
void TestMoneyEngine::savedTournamentKeepsTheMoney()
{
    QFETCH(QString, change);
    QFETCH(int, rebuys);
    QFETCH(qint64, pool);
    TournamentStart start;
    start.players = 27;
    start.startingStack = 1000;
    start.money = MoneyLedger(rebuyTournament());
    start.currency = QStringLiteral("EUR");
    m_clock->beginTournament(m_levels, start);
    for (int i = 0; i < 4; ++i)
        m_clock->addRebuy();

    platform::PlistDict dict = SavedTournament::capture(*m_clock, m_time.wallNowUtc()).toDictionary();
    if (change == QLatin1String("no money")) {
        dict.remove(QStringLiteral("Money"));
        dict.remove(QStringLiteral("Currency"));
    } else if (change == QLatin1String("text")) {
        dict.insert(QStringLiteral("Money"), QStringLiteral("lots"));
    } else if (change == QLatin1String("bad count")) {
        platform::PlistDict money = dict.find(QStringLiteral("Money"))->toDict();
        money.insert(QStringLiteral("Rebuys"), QStringLiteral("four"));
        // The inner dictionary was changed as a local value, so it has to be inserted again to
        // take effect.
        dict.insert(QStringLiteral("Money"), money);
    }
    platform::Reason reason;
    const std::optional<SavedTournament> saved = SavedTournament::fromDictionary(dict, &reason);
    QVERIFY2(saved, qPrintable(reason.english()));

    TournamentClock resumed(m_time);
    resumed.beginTournament(saved->structure, saved->resumeStart(m_time.wallNowUtc(), false));
    const RoundData data = resumed.snapshot();
    QCOMPARE(data.rebuys, rebuys);
    QCOMPARE(data.prizePool, pool);
    // The currency has its own key beside the money, so it survives damaged money and is lost in
    // the one row that removes the key.
    QCOMPARE(data.currency, change.isEmpty() ? QStringLiteral("EUR") : change == "no money" ? QString() : "EUR");
    QCOMPARE(data.playersRemaining, 27);
}

// players is what gets asked for and entries what the clock accepts. They differ in the last row,
// where the largest int is cut to MaxPlayers.
void TestMoneyEngine::fieldsUpToTheLimits_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("entries"); // as the clock counts them
    QTest::addColumn<int>("places");
    const int most = TournamentLimits::MaxPlayers;
    // A field this size pays one place in ten: 5000 / 10 = 500.
    QTest::newRow("a tenth of the field paid") << 5000 << 5000 << 500;
    QTest::newRow("the most places paid") << 10000 << 10000 << PayoutStructure::MaxPlaces;
    QTest::newRow("places beyond the most") << 50000 << 50000 << PayoutStructure::MaxPlaces;
    QTest::newRow("the most players") << most << most << PayoutStructure::MaxPlaces;
    QTest::newRow("beyond the most players") << std::numeric_limits<int>::max() << most << PayoutStructure::MaxPlaces;
}

void TestMoneyEngine::fieldsUpToTheLimits()
{
    QFETCH(int, players);
    QFETCH(int, entries);
    QFETCH(int, places);
    TournamentMoney money;
    money.buyIn = 100;
    begin(MoneyLedger(money), players);
    RoundData data = m_clock->snapshot();
    QCOMPARE(data.playersTotal, entries);
    QCOMPARE(data.playersRemaining, entries);
    // entries is widened before the multiplication, so the expected pool is worked out in 64 bits.
    QCOMPARE(data.prizePool, qint64(entries) * 100);
    QCOMPARE(data.payouts.size(), places);
    // The payouts must add up to the pool exactly, with nothing lost in rounding. The start value
    // qint64(0) sets the type of the sum; a plain 0 would add in int.
    QCOMPARE(std::accumulate(data.payouts.cbegin(), data.payouts.cend(), qint64(0)), data.prizePool);
    QVERIFY(data.payouts.last() > 0); // every place paid is paid something
    QCOMPARE(data.chipsInPlay, qint64(entries) * 1000);

    // Late entries and a typed count stop at the most players.
    m_clock->setPlayers(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    // The field is already full, so one more entry must leave both counts where they are.
    m_clock->addEntry();
    data = m_clock->snapshot();
    QCOMPARE(data.playersTotal, TournamentLimits::MaxPlayers);
    QCOMPARE(data.playersRemaining, TournamentLimits::MaxPlayers);
}

// The prize pool and payouts are worked out when the money or the counts change, not every second.
void TestMoneyEngine::figuresFollowTheirInputs()
{
    begin(MoneyLedger(rebuyTournament()), 1000);
    // begin() works the figures out itself, so the later checks count from this value and not from
    // 0.
    const int atBegin = m_clock->figureComputations();
    // 600 seconds are ten minutes of a 15-minute level, so ticks are tested without a change of
    // level.
    for (int i = 0; i < 600; ++i) {
        m_time.advance(seconds(1));
        m_clock->updateCountDown();
    }
    m_clock->pauseResumeTournament();
    m_clock->pauseResumeTournament();
    QCOMPARE(m_clock->figureComputations(), atBegin);

    // A knock-out changes the average only.
    m_clock->knockoutPlayer();
    // The million chips stay in play among 999 players: 1001 after integer division. The pool and
    // payouts do not depend on who is left.
    QCOMPARE(m_clock->snapshot().averageStack, 1000 * 1000 / 999);
    QCOMPARE(m_clock->figureComputations(), atBegin);

    m_clock->addRebuy();
    QCOMPARE(m_clock->snapshot().prizePool, 1001 * 20);
    QCOMPARE(m_clock->figureComputations(), atBegin + 1);
    m_clock->addEntry();
    // 1001 entries pay 101 places: the tenth part, 100.1, is rounded up.
    QCOMPARE(m_clock->snapshot().payouts.size(), 101);
    QCOMPARE(m_clock->figureComputations(), atBegin + 2);
    TournamentMoney money = rebuyTournament();
    m_clock->setTournamentMoney(money); // the same settings: nothing to do
    QCOMPARE(m_clock->figureComputations(), atBegin + 2);
    money.guarantee = 100000;
    m_clock->setTournamentMoney(money);
    // 1001 entries and one rebuy bring in 1002 x 20 = 20,040, so the guarantee decides the pool.
    QCOMPARE(m_clock->snapshot().prizePool, 100000);
    QCOMPARE(m_clock->figureComputations(), atBegin + 3);
}

// Nothing here needs a window, so this macro creates a QCoreApplication and the test runs without
// a display.
QTEST_GUILESS_MAIN(TestMoneyEngine)
#include "tst_MoneyEngine.moc"
