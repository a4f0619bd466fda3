/*
 * Works out how many larger chips each seat's leaving chips buy outright, then hands out further
 * ones for the pooled remainders, at most one per seat.
 */
#include "ChipRace.h"

#include <algorithm>
#include <numeric>

RaceOutcome chipRace(const QList<RaceSeat>& seats, int leavingValue, int largerValue)
{
    RaceOutcome outcome;
    const qsizetype n = seats.size();
    outcome.exchanged.fill(0, n);
    outcome.wins.fill(false, n);
    if (leavingValue <= 0 || largerValue <= 0)
        return outcome;
    QList<qint64> remainders(n, 0);
    qint64 leftOver = 0;
    QList<qsizetype> racers;
    QList<qsizetype> mustWin;
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 worth = qint64(std::max(0, seats[i].leftovers)) * leavingValue;
        outcome.exchanged[i] = int(worth / largerValue);
        remainders[i] = worth % largerValue;
        leftOver += remainders[i];
        if (remainders[i] > 0) {
            racers.append(i);
            // Nothing exchanged and no other chips: without a win this seat would have none left.
            if (outcome.exchanged[i] == 0 && seats[i].otherChips <= 0)
                mustWin.append(i);
        }
    }
    // Half a larger chip or more rounds up: with values 25 and 100, leftovers of 3, 5 and 2 leave
    // 75, 25 and 50, and their sum of 150 gives 2.
    qint64 raced = leftOver / largerValue + (2 * (leftOver % largerValue) >= largerValue ? 1 : 0);
    // Raised to cover the seats that must win, which the sort below puts first.
    raced = std::max<qint64>(raced, mustWin.size());
    raced = std::min<qint64>(raced, racers.size());
    // Those who would be raced out first, then the largest leftovers; equals by seat.
    std::stable_sort(racers.begin(), racers.end(), [&](qsizetype a, qsizetype b) {
        const bool aMust = mustWin.contains(a);
        const bool bMust = mustWin.contains(b);
        if (aMust != bMust)
            return aMust;
        return remainders[a] > remainders[b];
    });
    for (qsizetype k = 0; k < raced; ++k)
        outcome.wins[racers[k]] = true;
    outcome.raced = int(raced);
    return outcome;
}
