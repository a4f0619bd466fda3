#pragma once

#include <QList>

#include "PropertyList.h"

// How a director keeps the tables even: when to move a player, from where, and when to break a table.
struct BalanceRules {
    enum class Tie { LowestNumber, HighestNumber };

    // Tables in play may differ by this many players (1 or 2) before a move is proposed...
    int allowedDifference = 1;
    // ...but by 1 only once this many tables or fewer remain (0: the difference above throughout).
    int strictFromTables = 0;
    // Which of equally long tables gives up a player (and which equally short one takes him).
    Tie tie = Tie::LowestNumber;
    // A table breaks when the players fit into one table fewer at this many per table; 0: as many as its open seats.
    int idealPerTable = 0;
    // Tables to break first, in this order; the others break highest-numbered first.
    QList<int> breakingOrder;

    int allowedDifferenceAt(int tablesInPlay) const;

    platform::PlistDict toDictionary() const;
    // Values that cannot be rules keep their defaults.
    static BalanceRules fromDictionary(const platform::PlistDict& dict);
    bool operator==(const BalanceRules&) const = default;
};

// One table in play, as the rules see it.
struct TableCount {
    int table = 0; // the room's number
    int players = 0;
    int openSeats = 0; // seats not closed
};

struct TableMove {
    int fromTable = 0;
    int toTable = 0;
    bool operator==(const TableMove&) const = default;
};

// What the rules ask for now.
struct SeatingProposal {
    enum class Kind { None, Balance, Break };
    Kind kind = Kind::None;
    QList<TableMove> moves;  // Balance: in the order to make them, each from a longest table to a shortest
    int breakTable = 0;      // Break: the table whose players are spread over the others
    bool finalTable = false; // Break: afterwards everybody sits at one table
};

namespace seatingrules {

// Breaking comes first: when the players fit into the other tables (each up to the ideal number and its
// open seats), the table next in the breaking order breaks. Otherwise, while the longest and the shortest
// table differ by more than allowed, one player moves from a longest table to a shortest one with a free seat.
SeatingProposal propose(const QList<TableCount>& tables, const BalanceRules& rules);

// The table that breaks next among these.
int nextToBreak(const QList<TableCount>& tables, const BalanceRules& rules);

// The fewest of these tables that seat the players without a break being due at once: the ones that
// break last. All of them when the players need every table.
QList<int> tablesToUse(const QList<TableCount>& tables, int players, const BalanceRules& rules);

} // namespace seatingrules
