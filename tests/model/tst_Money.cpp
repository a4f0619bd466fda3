/*
 * Checks how tournament money is worked out, kept and shown. TournamentMoney holds the settings
 * and MoneyCounts the entries, rebuys and add-ons; PrizePool::compute turns both, with the
 * starting stack and the players remaining, into pool, fees, payouts, chips in play and average
 * stack. MoneyLedger keeps the settings with running counts and refuses rebuys and add-ons outside
 * their periods, while PrizePoolCache avoids repeating the computation when its inputs have not
 * changed. The rule that runs through the payout tests is that the payouts add up exactly to the
 * pool and do not rise from one place to the next.
 */
#include <QTest>

#include <limits>
#include <numeric>

#include "MoneyFormat.h"
#include "MoneyLedger.h"
#include "PayoutStructure.h"
#include "PrizePool.h"
#include "PrizePoolCache.h"
#include "TournamentMoney.h"

using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

Q_DECLARE_METATYPE(QList<int>)
Q_DECLARE_METATYPE(QList<qint64>)

namespace {
// The start value is a qint64 because accumulate adds in the type of that value; a plain 0 would
// add in int and lose large amounts.
qint64 sum(const QList<qint64>& amounts)
{
    return std::accumulate(amounts.cbegin(), amounts.cend(), qint64(0));
}

// Reads the list backwards and asks whether it rises, so equal neighbours pass: 120, 0, 0 is
// accepted, as is an empty list.
bool falling(const QList<qint64>& amounts)
{
    return std::is_sorted(amounts.crbegin(), amounts.crend());
}

// The common settings: rebuys cost 20 for 1000 chips up to level 4, and the add-on costs 10 for
// 1500 chips at the break after level 4. Tests override single fields where they need other
// figures.
TournamentMoney rebuysAndAddOn()
{
    TournamentMoney money;
    money.buyIn = 20;
    money.rebuysAllowed = true;
    money.rebuyPrice = 20;
    money.rebuyChips = 1000;
    money.rebuyLastLevel = 4;
    money.addOnAllowed = true;
    money.addOnPrice = 10;
    money.addOnChips = 1500;
    money.addOnBreakLevel = 4;
    return money;
}
} // namespace

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other tests. It fixes the default locale, so that results
    // do not depend on the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void prizePoolAndPayouts_data();
    void prizePoolAndPayouts();
    void hugeFiguresSaturate();
    void standardTables_data();
    void standardTables();
    void chipsAndAverage_data();
    void chipsAndAverage();
    void rebuyAndAddOnPeriods_data();
    void rebuyAndAddOnPeriods();
    void ledgerCountsAndUndo();
    void savedFormRoundTrips();
    void unusableSavedValues_data();
    void unusableSavedValues();
    void currencyFormat_data();
    void currencyFormat();
    void noPayoutsWithoutMoney();
    void cacheFollowsItsInputs_data();
    void cacheFollowsItsInputs();
};

void TestMoney::prizePoolAndPayouts_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rebuys");
    QTest::addColumn<int>("addOns");
    QTest::addColumn<int>("buyIn");
    QTest::addColumn<int>("fee");
    QTest::addColumn<int>("guarantee");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QList<int>>("byHand"); // empty: the standard table
    QTest::addColumn<qint64>("pool");
    QTest::addColumn<QList<qint64>>("payouts");

    // Rebuys cost 20, add-ons 10 in every row.
    QTest::newRow("no entries") << 0 << 0 << 0 << 20 << 5 << 0 << 1 << QList<int>{} << 0ll << QList<qint64>{0};
    // The guarantee is paid out even when nobody has entered, to the single place that the
    // standard table gives for no entries.
    QTest::newRow("no entries, guaranteed")
        << 0 << 0 << 0 << 20 << 5 << 500 << 10 << QList<int>{} << 500ll << QList<qint64>{500};
    QTest::newRow("one entry takes all") << 1 << 0 << 0 << 20 << 0 << 0 << 5 << QList<int>{} << 20ll
                                         << QList<qint64>{20};
    // 8 x 20 = 160 is raised to the guaranteed 1000, which two places share 65 to 35.
    QTest::newRow("guarantee above the pool")
        << 8 << 0 << 0 << 20 << 5 << 1000 << 1 << QList<int>{} << 1000ll << QList<qint64>{650, 350};
    // 12 x 50 = 600 already exceeds the guarantee, which then has no effect. Three places share
    // 50, 30 and 20 %.
    QTest::newRow("guarantee below the pool")
        << 12 << 0 << 0 << 50 << 5 << 500 << 1 << QList<int>{} << 600ll << QList<qint64>{300, 180, 120};
    // 10 x 20 = 200 goes to the pool; the 10 x 5 = 50 of fees is reported separately.
    QTest::newRow("fee stays out of the pool")
        << 10 << 0 << 0 << 20 << 5 << 0 << 1 << QList<int>{} << 200ll << QList<qint64>{130, 70};
    // 27 x 20 + 9 x 20 + 14 x 10 = 860, three places: 430, 258, 172 exactly; to fives 255 and 170, first the rest.
    QTest::newRow("rebuys and add-ons, to fives")
        << 27 << 9 << 14 << 20 << 2 << 0 << 5 << QList<int>{} << 860ll << QList<qint64>{435, 255, 170};
    QTest::newRow("rebuys and add-ons, whole units")
        << 27 << 9 << 14 << 20 << 2 << 0 << 1 << QList<int>{} << 860ll << QList<qint64>{430, 258, 172};
    // 1485 into 40/25/16/11/8 % is 594, 371.25, 237.6, 163.35, 118.8.
    QTest::newRow("five places to tens") << 45 << 0 << 0 << 33 << 0 << 0 << 10 << QList<int>{} << 1485ll
                                         << QList<qint64>{615, 370, 230, 160, 110};
    // The lower places are cut to whole units, 371 + 237 + 163 + 118 = 889, and first place takes
    // the rest, 1485 - 889 = 596.
    QTest::newRow("five places, whole units")
        << 45 << 0 << 0 << 33 << 0 << 0 << 1 << QList<int>{} << 1485ll << QList<qint64>{596, 371, 237, 163, 118};
    // Shares are in hundredths of a percent, so 6000 and 4000 split 250 into 150 and 100.
    QTest::newRow("by hand") << 10 << 0 << 0 << 25 << 0 << 0 << 1 << QList<int>{6000, 4000} << 250ll
                             << QList<qint64>{150, 100};
    // The shares sum to 4000, so the first place gets 3000 / 4000 of 100, which is 75.
    QTest::newRow("by hand, shares relative to their sum")
        << 10 << 0 << 0 << 10 << 0 << 0 << 1 << QList<int>{3000, 1000} << 100ll << QList<qint64>{75, 25};
    // A table set by hand is used whole, even if two entries cannot fill three places.
    QTest::newRow("by hand, more places than entries")
        << 2 << 0 << 0 << 10 << 0 << 0 << 1 << QList<int>{5000, 3000, 2000} << 20ll << QList<qint64>{10, 6, 4};
    // The shares of 60, 36 and 24 all round down to 0 at a unit of 500, so first place receives
    // the whole 120 as the rest.
    QTest::newRow("unit above every share")
        << 12 << 0 << 0 << 10 << 0 << 0 << 500 << QList<int>{} << 120ll << QList<qint64>{120, 0, 0};
    // A unit of 0 would otherwise mean dividing by zero when rounding.
    QTest::newRow("unit of 0 counts as 1")
        << 10 << 0 << 0 << 20 << 0 << 0 << 0 << QList<int>{} << 200ll << QList<qint64>{130, 70};
}

void TestMoney::prizePoolAndPayouts()
{
    QFETCH(int, entries);
    QFETCH(int, rebuys);
    QFETCH(int, addOns);
    QFETCH(int, buyIn);
    QFETCH(int, fee);
    QFETCH(int, guarantee);
    QFETCH(int, unit);
    QFETCH(QList<int>, byHand);
    QFETCH(qint64, pool);
    QFETCH(QList<qint64>, payouts);

    TournamentMoney money = rebuysAndAddOn();
    money.buyIn = buyIn;
    money.fee = fee;
    money.guarantee = guarantee;
    money.roundingUnit = unit;
    money.payoutPercentages = byHand;
    // The stack of 1000 and the single remaining player affect only chips and average, which this
    // test leaves alone.
    const PrizePool figures = PrizePool::compute(money, MoneyCounts{entries, rebuys, addOns}, 1000, 1);
    QCOMPARE(figures.total, pool);
    // The fee is charged per entry and not on rebuys or add-ons: 27 entries at 2 make 54, whatever
    // the 9 rebuys.
    QCOMPARE(figures.fees, qint64(entries) * fee);
    QCOMPARE(figures.payouts, payouts);
    // Rounding may move money between places but must not create or lose any.
    QCOMPARE(sum(figures.payouts), figures.total);
    QVERIFY(falling(figures.payouts));
}

// Amounts that pass the range of qint64 must stop at its maximum; a wrapped product would give a
// negative or random-looking pool.
void TestMoney::hugeFiguresSaturate()
{
    TournamentMoney money;
    money.buyIn = std::numeric_limits<qint64>::max() / 2;
    money.rebuyPrice = money.buyIn;
    money.rebuyChips = money.buyIn;
    money.roundingUnit = 7;
    // 1000 entries at half the maximum overflow by themselves, and the same holds for the chips,
    // as the stack equals the buy-in.
    const PrizePool figures = PrizePool::compute(money, MoneyCounts{1000, 1000, 0}, money.buyIn, 3);
    QCOMPARE(figures.total, std::numeric_limits<qint64>::max());
    QCOMPARE(figures.chipsInPlay, std::numeric_limits<qint64>::max());
    // The average is taken from the saturated chip count, divided by the 3 players remaining.
    QCOMPARE(figures.averageStack, std::numeric_limits<qint64>::max() / 3);
    QCOMPARE(figures.payouts.size(), 100);
    QCOMPARE(sum(figures.payouts), figures.total);
    QVERIFY(falling(figures.payouts));
    // Starts at 1 because first place carries the rounding rest and need not be a multiple of 7.
    for (qsizetype i = 1; i < figures.payouts.size(); ++i)
        QCOMPARE(figures.payouts[i] % 7, 0);
}

void TestMoney::standardTables_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("places");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("6") << 6 << 1;
    // Two places start at 7 entries and three at 11; the rows on either side pin down both limits.
    QTest::newRow("7") << 7 << 2;
    QTest::newRow("10") << 10 << 2;
    QTest::newRow("11") << 11 << 3;
    QTest::newRow("27") << 27 << 3;
    QTest::newRow("30") << 30 << 3;
    // From here on there is one place per started ten entries: 31 gives 4, 100 gives 10 and 101
    // gives 11.
    QTest::newRow("31") << 31 << 4;
    QTest::newRow("100") << 100 << 10;
    QTest::newRow("101") << 101 << 11;
    QTest::newRow("1000") << 1000 << 100;
    // 9991 entries begin the ten that reaches the limit; larger fields stay at MaxPlaces.
    QTest::newRow("the most places") << 9991 << PayoutStructure::MaxPlaces;
    QTest::newRow("beyond the most places") << 10001 << PayoutStructure::MaxPlaces;
    // Rounding up to tens by adding 9 in int would overflow at this count.
    QTest::newRow("most") << std::numeric_limits<int>::max() << PayoutStructure::MaxPlaces;
}

void TestMoney::standardTables()
{
    QFETCH(int, entries);
    QFETCH(int, places);
    QCOMPARE(PayoutStructure::standardPlaces(entries), places);
    const QList<int> table = PayoutStructure::standardPercentages(entries);
    QCOMPARE(table.size(), places);
    // The shares must make up the whole exactly, or a pool split by them would leave a gap for
    // first place to absorb.
    QCOMPARE(std::accumulate(table.cbegin(), table.cend(), 0), PayoutStructure::Whole);
    QVERIFY(std::is_sorted(table.crbegin(), table.crend()));
    // The table falls, so a last share above 0 means that no paid place is left with nothing.
    QVERIFY(table.last() > 0);
    // With more than one place, the winner's share stays below two thirds; the 65 % of the
    // two-place table just passes.
    QVERIFY(places == 1 || table.first() < PayoutStructure::Whole * 2 / 3);
}

void TestMoney::chipsAndAverage_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rebuys");
    QTest::addColumn<int>("addOns");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<qint64>("chips");
    QTest::addColumn<qint64>("average");
    // Stack 5000, rebuys 1000 chips, add-ons 1500 chips.
    QTest::newRow("start") << 10 << 0 << 0 << 10 << 50000ll << 5000ll;
    // Chips stay in play when players leave: 50000 / 7 is 7142.86, cut to 7142.
    QTest::newRow("knock-outs") << 10 << 0 << 0 << 7 << 50000ll << 7142ll;
    // 27 x 5000 + 9 x 1000 + 14 x 1500 = 165000, and divided by 27 that is 6111 after cutting.
    QTest::newRow("rebuys and add-ons") << 27 << 9 << 14 << 27 << 165000ll << 6111ll;
    QTest::newRow("down to three") << 27 << 9 << 14 << 3 << 165000ll << 55000ll;
    // With nobody remaining the average is 0, not a division by zero.
    QTest::newRow("nobody left") << 10 << 3 << 2 << 0 << 56000ll << 0ll;
    QTest::newRow("no entries") << 0 << 0 << 0 << 0 << 0ll << 0ll;
}

void TestMoney::chipsAndAverage()
{
    QFETCH(int, entries);
    QFETCH(int, rebuys);
    QFETCH(int, addOns);
    QFETCH(int, remaining);
    QFETCH(qint64, chips);
    QFETCH(qint64, average);
    const PrizePool figures =
        PrizePool::compute(rebuysAndAddOn(), MoneyCounts{entries, rebuys, addOns}, 5000, remaining);
    QCOMPARE(figures.chipsInPlay, chips);
    QCOMPARE(figures.averageStack, average);
}

void TestMoney::rebuyAndAddOnPeriods_data()
{
    QTest::addColumn<int>("level"); // 0-based, as the clock counts
    QTest::addColumn<bool>("onBreak");
    QTest::addColumn<bool>("rebuy");
    QTest::addColumn<bool>("addOn");
    // Rebuys up to and including level 4; the add-on at the break after level 4 and during level 5.
    QTest::newRow("level 1") << 0 << false << true << false;
    QTest::newRow("break after level 1") << 0 << true << true << false;
    QTest::newRow("level 4") << 3 << false << true << false;
    // The one moment when both are open. The settings count levels from 1 and the clock from 0, so
    // level 4 there is index 3 here.
    QTest::newRow("break after level 4") << 3 << true << true << true;
    QTest::newRow("level 5") << 4 << false << false << true;
    // The add-on is sold at the break before level 5 and during it, not at the break after it.
    QTest::newRow("break after level 5") << 4 << true << false << false;
    QTest::newRow("level 6") << 5 << false << false << false;
    // An index of -1 would pass a bare upper limit check, so the lower bound matters too.
    QTest::newRow("before the start") << -1 << false << false << false;
}

void TestMoney::rebuyAndAddOnPeriods()
{
    QFETCH(int, level);
    QFETCH(bool, onBreak);
    QFETCH(bool, rebuy);
    QFETCH(bool, addOn);
    TournamentMoney money = rebuysAndAddOn();
    // Takes no break flag: a break counts as part of the level before it, so its answer follows
    // from the level alone.
    QCOMPARE(money.rebuyOpen(level), rebuy);
    QCOMPARE(money.addOnOpen(level, onBreak), addOn);
    // Switching either one off closes it at any level, even though the levels and prices remain
    // set.
    money.rebuysAllowed = false;
    money.addOnAllowed = false;
    QVERIFY(!money.rebuyOpen(level));
    QVERIFY(!money.addOnOpen(level, onBreak));
}

void TestMoney::ledgerCountsAndUndo()
{
    MoneyLedger ledger(rebuysAndAddOn());
    // i % 4 covers the indices 0 to 3, the four levels in which rebuys are open.
    for (int i = 0; i < 9; ++i)
        QVERIFY(ledger.addRebuy(i % 4));
    // A refused rebuy or add-on must not be counted, which the counts of 9 and 14 below confirm.
    QVERIFY(!ledger.addRebuy(4));
    QVERIFY(!ledger.addAddOn(2, false));
    // Alternates between the two openings of the add-on: odd i at the break after index 3, even i
    // during index 4.
    for (int i = 0; i < 14; ++i)
        QVERIFY(ledger.addAddOn(i % 2 ? 3 : 4, i % 2 == 1));
    QCOMPARE(ledger.rebuys(), 9);
    QCOMPARE(ledger.addOns(), 14);
    // The ledger counts rebuys and add-ons only; entries, stack and remaining players come from
    // the caller.
    PrizePool figures = ledger.figures(27, 5000, 20);
    QCOMPARE(figures.chipsInPlay, 27 * 5000 + 9 * 1000 + 14 * 1500);
    QCOMPARE(figures.averageStack, (27 * 5000 + 9 * 1000 + 14 * 1500) / 20);

    // Undo works after the periods are over, and never below none.
    QVERIFY(ledger.undoRebuy());
    QVERIFY(ledger.undoAddOn());
    // One rebuy and one add-on fewer give 162500 chips and a pool of 540 + 160 + 130 = 830.
    figures = ledger.figures(27, 5000, 20);
    QCOMPARE(figures.chipsInPlay, 27 * 5000 + 8 * 1000 + 13 * 1500);
    QCOMPARE(figures.total, 27 * 20 + 8 * 20 + 13 * 10);
    MoneyLedger empty(rebuysAndAddOn());
    QVERIFY(!empty.undoRebuy());
    QVERIFY(!empty.undoAddOn());
    QCOMPARE(empty.rebuys(), 0);
}

void TestMoney::savedFormRoundTrips()
{
    TournamentMoney money = rebuysAndAddOn();
    money.fee = 3;
    money.guarantee = 2500;
    money.roundingUnit = 25;
    money.payoutPercentages = {5000, 3000, 2000};
    MoneyLedger ledger(money);
    QVERIFY(ledger.addRebuy(1));
    QVERIFY(ledger.addRebuy(1));
    // Two rebuys but one add-on, so that counts swapped on the way through the dictionary would be
    // noticed.
    QVERIFY(ledger.addAddOn(4, false));
    const std::optional<MoneyLedger> back = MoneyLedger::fromDictionary(ledger.toDictionary());
    // Must come before the dereferences below, as reading back yields an empty optional for a
    // dictionary it cannot use.
    QVERIFY(back);
    QVERIFY(*back == ledger);
    QCOMPARE(back->rebuys(), 2);
    QCOMPARE(back->addOns(), 1);
    QVERIFY(TournamentMoney::fromDictionary(money.toDictionary()) == money);
    QVERIFY(!MoneyLedger::fromDictionary(PlistDict{}));
}

void TestMoney::unusableSavedValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<PlistValue>("value");
    QTest::newRow("negative buy-in") << "BuyIn" << PlistValue(-20);
    QTest::newRow("text buy-in") << "BuyIn" << PlistValue("20");
    // A real number far beyond the range of qint64, which cannot be converted to a valid amount.
    QTest::newRow("huge real guarantee") << "Guarantee" << PlistValue(1e300);
    QTest::newRow("rounding of 0") << "PayoutRounding" << PlistValue(0);
    QTest::newRow("payouts not a list") << "Payouts" << PlistValue(5000);
    // The sum of 5000 is positive, so a check of the sum alone would let this list through.
    QTest::newRow("negative share") << "Payouts" << PlistValue(PlistArray{6000, -1000});
    // Shares are taken relative to their sum, so a sum of 0 would leave nothing to divide by.
    QTest::newRow("all shares 0") << "Payouts" << PlistValue(PlistArray{0, 0});
    QTest::newRow("text share") << "Payouts" << PlistValue(PlistArray{"50", 5000});
    QTest::newRow("dictionary level") << "RebuyLastLevel" << PlistValue(PlistDict{});
    // One entry longer than MaxPlaces, with positive and falling shares, so that its length is the
    // only thing wrong with it.
    PlistArray tooManyPlaces;
    for (int i = 0; i <= PayoutStructure::MaxPlaces; ++i)
        tooManyPlaces.append(i < 10 ? 9000 / 10 : 1);
    QTest::newRow("more places than are ever paid") << "Payouts" << PlistValue(tooManyPlaces);
}

void TestMoney::unusableSavedValues()
{
    QFETCH(QString, key);
    QFETCH(PlistValue, value);
    // Starts from a dictionary that reads back well and replaces one value, so a failure points to
    // that key.
    PlistDict dict = rebuysAndAddOn().toDictionary();
    dict.insert(key, value);
    const TournamentMoney money = TournamentMoney::fromDictionary(dict);
    QVERIFY(money.buyIn >= 0 && money.guarantee >= 0);
    QVERIFY(money.roundingUnit >= 1);
    // A rejected list leaves no shares by hand, which makes compute use the standard table. In the
    // rows for other keys the list was empty from the start.
    QVERIFY(money.payoutPercentages.isEmpty());
    const PrizePool figures = PrizePool::compute(money, MoneyCounts{27, 9, 14}, 5000, 27);
    QCOMPARE(sum(figures.payouts), figures.total);
}

void TestMoney::currencyFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("text");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // An empty currency code means the currency of the locale.
    QTest::newRow("the locale's own") << us << ""
                                      << "$1,540";
    QTest::newRow("the locale's own, named") << us << "USD"
                                             << "$1,540";
    QTest::newRow("euros in the US") << us << "EUR"
                                     << "€1,540";
    // The code is accepted in lower case, and the locale decides grouping, the place of the symbol
    // and the no-break space before it.
    QTest::newRow("euros in Germany") << de << "eur" << QStringLiteral("1.540\u00A0€");
    // The dollar sign already stands for the US dollar in this locale, so the code is written out
    // to avoid a mix-up.
    QTest::newRow("a shared symbol is spelt out") << us << "CAD"
                                                  << "CAD1,540";
    // The C locale has no currency symbol and does not group digits, so the bare number remains.
    QTest::newRow("no currency in C") << QLocale::c() << ""
                                      << "1540";
}

void TestMoney::currencyFormat()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, currency);
    QFETCH(QString, text);
    QCOMPARE(MoneyFormat(currency, locale).format(1540), text);
    QVERIFY(MoneyFormat::knownCurrencies().contains(QStringLiteral("EUR")));
    QCOMPARE(MoneyFormat::nativeSymbol(QStringLiteral("GBP")), QStringLiteral("£"));
}

// With no money involved there are no payouts at all, unlike the row "no entries" above, where a
// buy-in is set and one place is listed with 0. Chips and average are still worked out.
void TestMoney::noPayoutsWithoutMoney()
{
    TournamentMoney freezeOut;
    freezeOut.rebuyChips = 1000; // chips, but no price
    const PrizePool figures = PrizePool::compute(freezeOut, MoneyCounts{100000, 5, 0}, 5000, 1000);
    QVERIFY(figures.payouts.isEmpty());
    QVERIFY(figures.percentages.isEmpty());
    QCOMPARE(figures.chipsInPlay, 100000ll * 5000 + 5 * 1000);
    QCOMPARE(figures.averageStack, (100000ll * 5000 + 5 * 1000) / 1000);
}

void TestMoney::cacheFollowsItsInputs_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("worksOut"); // the whole figures again
    QTest::newRow("nothing") << "" << false;
    // The copy is a different object with equal contents, so the cache has to compare values, not
    // addresses.
    QTest::newRow("the same settings, copied") << "copy" << false;
    // The number of players remaining affects only the average, which can be updated without a
    // full computation: 630000 chips give 6300 for 100 players and 6363 for 99.
    QTest::newRow("a knock-out") << "remaining" << false;
    QTest::newRow("an entry") << "entries" << true;
    QTest::newRow("a rebuy") << "rebuys" << true;
    QTest::newRow("an add-on") << "addOns" << true;
    QTest::newRow("the stack") << "stack" << true;
    QTest::newRow("the guarantee") << "guarantee" << true;
    QTest::newRow("shares by hand") << "shares" << true;
}

void TestMoney::cacheFollowsItsInputs()
{
    QFETCH(QString, change);
    QFETCH(bool, worksOut);
    TournamentMoney money = rebuysAndAddOn();
    MoneyCounts counts{120, 9, 14};
    qint64 stack = 5000;
    int remaining = 100;
    PrizePoolCache cache;
    // The first call has nothing to reuse and counts as one computation, the base for the check
    // below.
    cache.figures(money, counts, stack, remaining);
    QCOMPARE(cache.computations(), 1);

    if (change == "copy")
        money = TournamentMoney::fromDictionary(money.toDictionary());
    else if (change == "remaining")
        remaining = 99;
    else if (change == "entries")
        ++counts.entries;
    else if (change == "rebuys")
        ++counts.rebuys;
    else if (change == "addOns")
        ++counts.addOns;
    else if (change == "stack")
        stack = 6000;
    else if (change == "guarantee")
        money.guarantee = 100000;
    else if (change == "shares")
        money.payoutPercentages = {7000, 3000};
    // The second call on the same cache sees the one changed input, or none.
    const PrizePool& cached = cache.figures(money, counts, stack, remaining);
    QCOMPARE(cache.computations(), worksOut ? 2 : 1);
    // Whatever was kept, the figures are those worked out afresh.
    const PrizePool fresh = PrizePool::compute(money, counts, stack, remaining);
    QCOMPARE(cached.total, fresh.total);
    QCOMPARE(cached.payouts, fresh.payouts);
    QCOMPARE(cached.chipsInPlay, fresh.chipsInPlay);
    QCOMPARE(cached.averageStack, fresh.averageStack);
}

// Needs an event loop but no GUI, as the money classes are tested without widgets.
QTEST_GUILESS_MAIN(TestMoney)
#include "tst_Money.moc"
