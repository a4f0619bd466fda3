#pragma once

#include <QList>
#include <QtGlobal>

// One player at a colour-up: how many of the leaving chips he holds, and what his other chips are worth.
struct RaceSeat {
    int leftovers = 0;
    qint64 otherChips = 0;
};

// What the colour-up gives each player in the larger chip.
struct RaceOutcome {
    QList<int> exchanged; // whole larger chips for the leftovers, per player
    QList<bool> wins;     // one more larger chip from the race, per player
    int raced = 0;        // how many larger chips the race hands out
};

// The chip race of one table: leftovers are exchanged for whole larger chips; what is left over at the
// table is raced for: worth at least half a larger chip makes one more, no player gets more than one,
// and a player whose leftovers are all he has is never raced out. The chips raced go to the players
// holding most left over (a draw of cards among equals gives the same numbers).
RaceOutcome chipRace(const QList<RaceSeat>& seats, int leavingValue, int largerValue);
