/*
 * Decides from bare table counts whether a table should break or players should move, and which
 * tables a draw should use. One breaking order underlies both decisions: propose takes the table
 * that goes first, while tablesToUse fills up from the one that goes last. The functions work on
 * copies and only return proposals, so carrying them out is left to the caller. The rules
 * themselves can be written to a property list dictionary and read back.
 */
#include "SeatingRules.h"

#include <algorithm>

using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

namespace {
// Both toDictionary and fromDictionary use these keys. Changing one means that a dictionary
// written earlier no longer supplies that value, and the default applies.
const QString AllowedDifferenceKey = QStringLiteral("AllowedDifference");
const QString StrictFromTablesKey = QStringLiteral("StrictFromTables");
const QString TieKey = QStringLiteral("Tie");
const QString IdealPerTableKey = QStringLiteral("IdealPerTable");
const QString BreakingOrderKey = QStringLiteral("BreakingOrder");

// The ideal number can lower a table's room but not raise it: with an ideal of 8, a table with 9
// open seats counts as 8 and one with 6 open seats as 6.
int capacity(const TableCount& table, const BalanceRules& rules)
{
    return rules.idealPerTable > 0 ? std::min(rules.idealPerTable, table.openSeats) : table.openSeats;
}

// True when a comes before b among tables of equal length.
bool before(const TableCount& a, const TableCount& b, BalanceRules::Tie tie)
{
    return tie == BalanceRules::Tie::LowestNumber ? a.table < b.table : a.table > b.table;
}
} // namespace

// With allowedDifference 2 and strictFromTables 3, four tables may differ by 2 but three tables
// only by 1. The result is at least 1, since with 0 two tables of 5 and 4 would pass the same
// player back and forth.
int BalanceRules::allowedDifferenceAt(int tablesInPlay) const
{
    if (strictFromTables > 0 && tablesInPlay <= strictFromTables)
        return 1;
    return std::max(1, allowedDifference);
}

PlistDict BalanceRules::toDictionary() const
{
    PlistDict dict;
    dict.insert(AllowedDifferenceKey, allowedDifference);
    dict.insert(StrictFromTablesKey, strictFromTables);
    dict.insert(TieKey, tie == Tie::LowestNumber ? QStringLiteral("Lowest") : QStringLiteral("Highest"));
    dict.insert(IdealPerTableKey, idealPerTable);
    PlistArray order;
    for (int table : breakingOrder)
        order.append(table);
    dict.insert(BreakingOrderKey, order);
    return dict;
}

// A missing key or a value of the wrong type leaves the default, while a number out of range is
// clamped: an AllowedDifference of 5 becomes 2. A Tie string other than "Highest" reads as the
// lowest number.
BalanceRules BalanceRules::fromDictionary(const PlistDict& dict)
{
    BalanceRules rules;
    if (const PlistValue* v = dict.find(AllowedDifferenceKey); v && v->isNumber())
        rules.allowedDifference = std::clamp(v->toInt(), 1, 2);
    if (const PlistValue* v = dict.find(StrictFromTablesKey); v && v->isNumber())
        rules.strictFromTables = std::clamp(v->toInt(), 0, 1000);
    if (const PlistValue* v = dict.find(TieKey); v && v->isString())
        rules.tie = v->toString() == QStringLiteral("Highest") ? Tie::HighestNumber : Tie::LowestNumber;
    if (const PlistValue* v = dict.find(IdealPerTableKey); v && v->isNumber())
        rules.idealPerTable = std::clamp(v->toInt(), 0, 100);
    if (const PlistValue* v = dict.find(BreakingOrderKey); v && v->isArray()) {
        // Keeps the stored order but drops items that are not numbers, numbers below 1 and
        // repeats, so each table stands in the order once.
        for (const PlistValue& table : v->toArray())
            if (table.isNumber() && table.toInt() > 0 && !rules.breakingOrder.contains(table.toInt()))
                rules.breakingOrder.append(table.toInt());
    }
    return rules;
}

namespace seatingrules {

// Tables in the breaking order that are not among those given are passed over. With the order 5, 2
// and tables 1 to 4, table 2 breaks next; once it is gone, table 4 does. An empty list gives 0.
int nextToBreak(const QList<TableCount>& tables, const BalanceRules& rules)
{
    for (int table : rules.breakingOrder)
        if (std::any_of(tables.begin(), tables.end(), [table](const TableCount& t) { return t.table == table; }))
            return table;
    int highest = 0;
    for (const TableCount& t : tables)
        highest = std::max(highest, t.table);
    return highest;
}

QList<int> tablesToUse(const QList<TableCount>& tables, int players, const BalanceRules& rules)
{
    QList<TableCount> left = tables;
    QList<int> breakFirst;
    // Plays the breaking through to the end to get the full order. Each round must remove the
    // table it found, or the loop would not finish.
    while (!left.isEmpty()) {
        const int next = nextToBreak(left, rules);
        breakFirst.append(next);
        left.removeIf([next](const TableCount& t) { return t.table == next; });
    }
    QList<int> used;
    qint64 room = 0;
    // Walks backwards from the table that breaks last. Four tables of 9 open seats, 20 players and
    // no special order give the room 9, 18, 27, so tables 1, 2 and 3 are returned in that order.
    for (qsizetype i = breakFirst.size() - 1; i >= 0; --i) {
        used.append(breakFirst[i]);
        for (const TableCount& t : tables)
            if (t.table == breakFirst[i])
                room += capacity(t, rules);
        if (room >= players)
            return used;
    }
    return used;
}

SeatingProposal propose(const QList<TableCount>& tables, const BalanceRules& rules)
{
    SeatingProposal proposal;
    if (tables.size() < 2)
        return proposal;

    int players = 0;
    for (const TableCount& t : tables)
        players += t.players;
    const int breaking = nextToBreak(tables, rules);
    qint64 roomElsewhere = 0;
    for (const TableCount& t : tables)
        if (t.table != breaking)
            roomElsewhere += capacity(t, rules);
    // Equality is enough to break: 18 players at three tables of 9 open seats fit exactly into the
    // other two. A break is returned without moves, and balancing is not looked at in the same
    // call.
    if (players <= roomElsewhere) {
        proposal.kind = SeatingProposal::Kind::Break;
        proposal.breakTable = breaking;
        proposal.finalTable = tables.size() == 2;
        return proposal;
    }

    const int allowed = rules.allowedDifferenceAt(int(tables.size()));
    // The moves are tried out on this copy, so each one is chosen with the earlier ones already
    // made. Tables 1, 2 and 3 with 9, 6 and 6 players, a difference of 1 and the lowest number
    // first give 1 to 2, then 1 to 3, ending at 7 each.
    QList<TableCount> counts = tables;
    // Each move brings the two ends closer, so this ends; the bound guards against tables that cannot take more.
    for (int guard = 0; guard <= players; ++guard) {
        TableCount* longest = nullptr;
        TableCount* shortest = nullptr;
        for (TableCount& t : counts) {
            if (!longest || t.players > longest->players ||
                (t.players == longest->players && before(t, *longest, rules.tie)))
                longest = &t;
            // Stands after the search for the longest table on purpose: a full table can give up a
            // player but cannot take one.
            if (t.players >= t.openSeats)
                continue;
            if (!shortest || t.players < shortest->players ||
                (t.players == shortest->players && before(t, *shortest, rules.tie)))
                shortest = &t;
        }
        // Ends when no table has a free seat or the gap is small enough. If both pointers meet at
        // the same table, the gap is 0, so a table never sends a player to itself.
        if (!shortest || longest->players - shortest->players <= allowed)
            break;
        proposal.moves.append({longest->table, shortest->table});
        --longest->players;
        ++shortest->players;
    }
    if (!proposal.moves.isEmpty())
        proposal.kind = SeatingProposal::Kind::Balance;
    return proposal;
}

} // namespace seatingrules
