#pragma once

#include <optional>

#include "PrizePool.h"

// The figures of one tournament, worked out again only when the money, the counts or the starting
// stack change: a second of the clock, or a knock-out, costs nothing however large the field.
class PrizePoolCache final {
public:
    const PrizePool& figures(const TournamentMoney& money, const MoneyCounts& counts, qint64 startingStack,
                             int playersRemaining);
    // How often the whole figures were worked out.
    int computations() const { return m_computations; }

private:
    struct Inputs {
        TournamentMoney money;
        MoneyCounts counts;
        qint64 startingStack = 0;
        int playersRemaining = 0;
    };
    std::optional<Inputs> m_inputs;
    PrizePool m_pool;
    int m_computations = 0;
};
