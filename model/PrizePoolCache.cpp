/*
 * Keeps the last computed PrizePool with its inputs and returns a reference to that one stored
 * object, so a later call with other inputs changes what an earlier caller still refers to; copy
 * it to keep it.
 */
#include "PrizePoolCache.h"

const PrizePool& PrizePoolCache::figures(const TournamentMoney& money, const MoneyCounts& counts, qint64 startingStack,
                                         int playersRemaining)
{
    if (!m_inputs || m_inputs->money != money || m_inputs->counts != counts ||
        m_inputs->startingStack != startingStack) {
        m_pool = PrizePool::compute(money, counts, startingStack, playersRemaining);
        m_inputs = Inputs{money, counts, startingStack, playersRemaining};
        ++m_computations;
    } else if (m_inputs->playersRemaining != playersRemaining) {
        // A knock-out changes the average stack only.
        m_pool.averageStack = PrizePool::averageOf(m_pool.chipsInPlay, playersRemaining);
        m_inputs->playersRemaining = playersRemaining;
    }
    return m_pool;
}
