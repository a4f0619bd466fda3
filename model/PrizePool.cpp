#include "PrizePool.h"

#include <algorithm>
#include <limits>

#include "PayoutStructure.h"

namespace {
constexpr qint64 Max = std::numeric_limits<qint64>::max();

// Counts and amounts are never negative here; a negative one counts as 0.
qint64 times(qint64 count, qint64 each)
{
    qint64 product = 0;
    if (count <= 0 || each <= 0)
        return 0;
    return __builtin_mul_overflow(count, each, &product) ? Max : product;
}

qint64 plus(qint64 a, qint64 b)
{
    qint64 sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? Max : sum;
}
} // namespace

PrizePool PrizePool::compute(const TournamentMoney& money, const MoneyCounts& counts, qint64 startingStack,
                             int playersRemaining)
{
    PrizePool pool;
    pool.collected = plus(plus(times(counts.entries, money.buyIn), times(counts.rebuys, money.rebuyPrice)),
                          times(counts.addOns, money.addOnPrice));
    pool.fees = times(counts.entries, money.fee);
    pool.total = std::max(pool.collected, money.guarantee);
    pool.chipsInPlay = plus(plus(times(counts.entries, startingStack), times(counts.rebuys, money.rebuyChips)),
                            times(counts.addOns, money.addOnChips));
    pool.averageStack = playersRemaining > 0 ? pool.chipsInPlay / playersRemaining : 0;
    pool.percentages = money.payoutPercentages.isEmpty() ? PayoutStructure::standardPercentages(counts.entries)
                                                         : money.payoutPercentages;
    pool.payouts = PayoutStructure::amounts(pool.total, pool.percentages, money.roundingUnit);
    return pool;
}
