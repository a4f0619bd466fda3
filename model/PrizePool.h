#pragma once

#include <QList>

#include "TournamentMoney.h"

// What has been paid in so far.
struct MoneyCounts {
    int entries = 0; // players at the start plus late entries and re-entries
    int rebuys = 0;
    int addOns = 0;
    bool operator==(const MoneyCounts&) const = default;
};

// The money and chips of a tournament at one moment. Sums saturate at the 64-bit limit instead of overflowing.
struct PrizePool {
    qint64 collected = 0; // buy-ins, rebuys and add-ons; fees are not part of it
    qint64 fees = 0;
    qint64 total = 0; // what is paid out: the collected money, at least the guarantee
    qint64 chipsInPlay = 0;
    qint64 averageStack = 0; // chips in play per player remaining; 0 when nobody remains
    QList<int> percentages;  // the payout table used; empty for a tournament played for nothing
    QList<qint64> payouts;   // the amount per place; they add up to total

    static PrizePool compute(const TournamentMoney& money, const MoneyCounts& counts, qint64 startingStack,
                             int playersRemaining);
    static qint64 averageOf(qint64 chipsInPlay, int playersRemaining);
};
