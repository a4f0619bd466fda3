/*
 * Turns the counts of entries, rebuys and add-ons into money, chips and payouts. All products and
 * sums of compute pass through times and plus, which stop at the 64-bit limits, and the total it
 * reaches is then split by PayoutStructure.
 */
#include "PrizePool.h"

#include <algorithm>
#include <limits>

#include "PayoutStructure.h"

namespace {
constexpr qint64 Max = std::numeric_limits<qint64>::max();
constexpr qint64 Min = std::numeric_limits<qint64>::min();

qint64 times(qint64 count, qint64 each)
{
    qint64 product = 0;
    if (!__builtin_mul_overflow(count, each, &product))
        return product;
    // Equal signs can overflow only upwards, different signs only downwards; a zero factor never
    // gets here.
    return (count < 0) == (each < 0) ? Max : Min;
}

qint64 plus(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both terms have the same sign, so the sign of a decides.
    return a < 0 ? Min : Max;
}
} // namespace

PrizePool PrizePool::compute(const TournamentMoney& money, const MoneyCounts& counts, qint64 startingStack,
                             int playersRemaining)
{
    PrizePool pool;
    pool.collected =
        std::max<qint64>(0, plus(plus(times(counts.entries, money.buyIn), times(counts.rebuys, money.rebuyPrice)),
                                 times(counts.addOns, money.addOnPrice)));
    // A count below zero brings no money, but its chips are counted as typed, like the average stack.
    pool.fees = std::max<qint64>(0, times(counts.entries, money.fee));
    pool.total = std::max(pool.collected, money.guarantee);
    pool.chipsInPlay = plus(plus(times(counts.entries, startingStack), times(counts.rebuys, money.rebuyChips)),
                            times(counts.addOns, money.addOnChips));
    pool.averageStack = averageOf(pool.chipsInPlay, playersRemaining);
    // A tournament played for nothing pays no places.
    if (!money.hasMoney())
        return pool;
    pool.percentages = money.payoutPercentages.isEmpty() ? PayoutStructure::standardPercentages(counts.entries)
                                                         : money.payoutPercentages;
    pool.payouts = PayoutStructure::amounts(pool.total, pool.percentages, money.roundingUnit);
    return pool;
}

qint64 PrizePool::averageOf(qint64 chipsInPlay, int playersRemaining)
{
    // The division drops the fraction: 100000 chips among 7 players give 14285.
    return playersRemaining != 0 ? chipsInPlay / playersRemaining : 0;
}
