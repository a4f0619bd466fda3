/*
 * Keeps a tournament's entries, its tables and seats, its knock-outs and the table moves still to
 * be made. Changes to who sits where lead to review(), which asks seatingrules what the tables now
 * call for and updates m_moves or m_break without moving anybody. confirmMove() and confirmBreak()
 * then move the players, note the change in m_history for undoLastMove() and run review() again. A
 * seated player is recorded both in the table's occupants and in m_seatOf, so the two must change
 * together. toDictionary() and restore() carry the state to and from a property list.
 */
#include "Seating.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <numeric>

using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

namespace {
// Shared by toDictionary() and restore(), so changing a text makes data saved earlier lose that
// field. Some keys mean different things at different levels: Seats lists occupants in a table but
// seat changes in a break, and Moves lists pending moves at the top but finished changes in a
// history batch.
const QString EntriesKey = QStringLiteral("Entries");
const QString NumberKey = QStringLiteral("Number");
const QString NameKey = QStringLiteral("Name");
const QString OutKey = QStringLiteral("Out");
const QString ReEntryOfKey = QStringLiteral("ReEntryOf");
const QString TablesKey = QStringLiteral("Tables");
const QString SeatsKey = QStringLiteral("Seats");
const QString ClosedKey = QStringLiteral("Closed");
const QString BrokenKey = QStringLiteral("Broken");
const QString KnockoutsKey = QStringLiteral("Knockouts");
const QString EntryKey = QStringLiteral("Entry");
const QString PlaceKey = QStringLiteral("Place");
const QString TableKey = QStringLiteral("Table");
const QString SeatKey = QStringLiteral("Seat");
const QString ReEnteredAsKey = QStringLiteral("ReEnteredAs");
const QString MovesKey = QStringLiteral("Moves");
const QString IdKey = QStringLiteral("Id");
const QString FromTableKey = QStringLiteral("FromTable");
const QString FromSeatKey = QStringLiteral("FromSeat");
const QString ToTableKey = QStringLiteral("ToTable");
const QString ToSeatKey = QStringLiteral("ToSeat");
const QString BreakKey = QStringLiteral("Break");
const QString FinalKey = QStringLiteral("Final");
const QString HistoryKey = QStringLiteral("History");
const QString BrokenTableKey = QStringLiteral("BrokenTable");
const QString RulesKey = QStringLiteral("Rules");
const QString DrawnKey = QStringLiteral("Drawn");
const QString DrawSeedKey = QStringLiteral("DrawSeed");
const QString TablesAtDrawKey = QStringLiteral("TablesAtDraw");

// A missing key and a value that is not a number both give the fallback, so callers test the
// result and not the key.
int intAt(const PlistDict& dict, const QString& key, int fallback = 0)
{
    const PlistValue* value = dict.find(key);
    return value && value->isNumber() ? value->toInt() : fallback;
}

// The result points at the array inside the value and is good only while the dictionary stands
// unchanged. Null means either a missing key or a value of another kind.
const PlistArray* arrayAt(const PlistDict& dict, const QString& key)
{
    const PlistValue* value = dict.find(key);
    return value && value->isArray() ? &value->toArray() : nullptr;
}

PlistDict changeToDictionary(const SeatChange& change)
{
    PlistDict dict;
    dict.insert(EntryKey, change.entry);
    dict.insert(FromTableKey, change.from.table);
    dict.insert(FromSeatKey, change.from.seat);
    dict.insert(ToTableKey, change.to.table);
    dict.insert(ToSeatKey, change.to.seat);
    return dict;
}

// Skips elements that are not dictionaries and takes a null array as empty. Tables and seats are
// not checked here; that is left to restore(), review() and undoLastMove().
QList<SeatChange> changesFrom(const PlistArray* array)
{
    QList<SeatChange> changes;
    if (!array)
        return changes;
    for (const PlistValue& value : *array) {
        if (!value.isDict())
            continue;
        const PlistDict& d = value.toDict();
        changes.append({intAt(d, EntryKey),
                        {intAt(d, FromTableKey), intAt(d, FromSeatKey)},
                        {intAt(d, ToTableKey), intAt(d, ToSeatKey)}});
    }
    return changes;
}

// Walks from the last place down, swapping each with a place from 0 to i; bounded() excludes its
// argument, hence i + 1. An element may stay where it is, which is needed for all orders to be
// equally likely.
void shuffle(QList<int>& list, QRandomGenerator& generator)
{
    for (qsizetype i = list.size() - 1; i > 0; --i)
        list.swapItemsAt(i, qsizetype(generator.bounded(quint32(i + 1))));
}
} // namespace

Seating::Seating(platform::RandomSource& random)
    : m_random(random)
{
}

// ---- Entries ----

int Seating::indexOfEntry(int number) const
{
    // A binary search, which works only while m_entries ascends by number. addEntry() keeps that
    // by numbering past the last entry, and restore() refuses a list that breaks it.
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), number,
                                     [](const SeatEntry& e, int n) { return e.number < n; });
    return it != m_entries.end() && it->number == number ? int(it - m_entries.begin()) : -1;
}

// The pointer leads into m_entries, so it must not be used after an entry has been added or
// removed.
const SeatEntry* Seating::entry(int number) const
{
    const int index = indexOfEntry(number);
    return index < 0 ? nullptr : &m_entries[index];
}

// Names are counted by their case-folded form, so "Anna" and "ANNA" are the same name to
// displayName(). A count that falls to zero is removed, because hasNames() only asks whether the
// table of counts is empty. Unnamed entries are not counted.
void Seating::countName(const QString& name, int delta)
{
    if (name.isEmpty())
        return;
    int& count = m_nameCounts[name.toCaseFolded()];
    count += delta;
    if (count <= 0)
        m_nameCounts.remove(name.toCaseFolded());
}

// Returns the new number, or 0 when the list is full. The number follows the last one and gaps are
// not filled: after 1, 2 and 5 comes 6. The entry gets no seat here; seatEntry() or a draw does
// that.
int Seating::addEntry(const QString& name)
{
    if (m_entries.size() >= MaxEntries)
        return 0;
    SeatEntry entry;
    entry.number = m_entries.isEmpty() ? 1 : m_entries.last().number + 1;
    entry.name = name.trimmed();
    countName(entry.name, 1);
    m_entries.append(entry);
    ++m_active;
    return entry.number;
}

bool Seating::renameEntry(int number, const QString& name)
{
    const int index = indexOfEntry(number);
    const QString trimmed = name.trimmed();
    if (index < 0 || trimmed.isEmpty())
        return false;
    // The old name must be counted out before it is overwritten, or its count would stay and mark
    // a later namesake as a double.
    countName(m_entries[index].name, -1);
    m_entries[index].name = trimmed;
    countName(trimmed, 1);
    return true;
}

// An entry that is out cannot be removed, since its knock-out still names it and restore() refuses
// a knock-out without its entry.
bool Seating::removeEntry(int number)
{
    const int index = indexOfEntry(number);
    if (index < 0 || m_entries[index].out)
        return false;
    // Has to come before the entry goes, or the seat would stay taken by a number that no longer
    // exists.
    unseat(number);
    countName(m_entries[index].name, -1);
    // A re-entry taken back gives the earlier entry its place again.
    if (const int earlier = m_entries[index].reEntryOf)
        for (Knockout& knockout : m_knockouts)
            if (knockout.entry == earlier && knockout.reEnteredAs == number)
                knockout.reEnteredAs = 0;
    // The index found at the top still holds, because nothing in between adds or removes entries.
    m_entries.removeAt(index);
    --m_active;
    review();
    return true;
}

// Drops the people and what happened to them but keeps the tables, with their sizes and closed
// seats. With the list empty, numbering begins at 1 again.
void Seating::clearEntries()
{
    m_entries.clear();
    m_seatOf.clear();
    m_nameCounts.clear();
    m_active = 0;
    m_knockouts.clear();
    m_moves.clear();
    m_break.reset();
    m_history.clear();
    m_drawn = false;
    for (Table& t : m_tables) {
        t.occupants.fill(0);
        t.players = 0;
        t.broken = false;
    }
}

// Brings the tournament back to the moment before the draw with the same people. Re-entries are
// dropped because the entry they came from returns to play: of entries 1, 2 and 3, where 3 is a
// re-entry of 1, entries 1 and 2 remain, both in. Kept entries hold on to their numbers.
void Seating::startOver()
{
    QList<SeatEntry> kept;
    for (SeatEntry e : std::as_const(m_entries)) {
        if (e.reEntryOf)
            continue;
        e.out = false;
        kept.append(e);
    }
    m_entries = kept;
    m_nameCounts.clear();
    // Counted afresh, since the dropped re-entries shared names with the entries they came from.
    for (const SeatEntry& e : std::as_const(m_entries))
        countName(e.name, 1);
    m_active = int(m_entries.size());
    m_seatOf.clear();
    m_knockouts.clear();
    m_moves.clear();
    m_break.reset();
    m_history.clear();
    m_drawn = false;
    m_seed = 0;
    m_tablesAtDraw = 0;
    for (Table& t : m_tables) {
        t.occupants.fill(0);
        t.players = 0;
        t.broken = false;
    }
}

// A name held by more than one entry gets its number, as in "Anna (#3)". Entries that are out
// still count, so a re-entry and its earlier entry can be told apart.
QString Seating::displayName(int number) const
{
    const SeatEntry* e = entry(number);
    if (!e || e->name.isEmpty())
        return QCoreApplication::translate("Seating", "Entry %1").arg(number);
    // Both values go into one arg() call, so a "%2" inside a name is left as it is.
    if (m_nameCounts.value(e->name.toCaseFolded()) > 1)
        return QStringLiteral("%1 (#%2)").arg(e->name, QString::number(number));
    return e->name;
}

bool Seating::hasNames() const
{
    return !m_nameCounts.isEmpty();
}

// ---- Tables ----

QList<TableSpec> Seating::defaultTables(int players)
{
    // Rounds up, with at least one table even for no players. If a table had ten seats, 21 players
    // would need (21 + 9) / 10 = 3. The loop stops at MaxTables, so a very large field may not fit
    // the result.
    const int count = std::max(1, (players + DefaultSeatsPerTable - 1) / DefaultSeatsPerTable);
    QList<TableSpec> tables;
    for (int n = 1; n <= std::min(count, MaxTables); ++n)
        tables.append({n, DefaultSeatsPerTable, {}});
    return tables;
}

namespace {
// Why a table cannot be one of the room's, or empty when it can.
QString tableProblem(const TableSpec& tableSpec)
{
    if (tableSpec.number < 1 || tableSpec.number > Seating::MaxTableNumber)
        return QCoreApplication::translate("Seating", "Table number %1 is not a number from 1 to %2.")
            .arg(QString::number(tableSpec.number), QString::number(Seating::MaxTableNumber));
    if (tableSpec.seats < 1 || tableSpec.seats > Seating::MaxSeatsPerTable)
        return QCoreApplication::translate("Seating", "Table %1 has %2 seats; a table has from 1 to %3 seats.")
            .arg(QString::number(tableSpec.number), QString::number(tableSpec.seats),
                 QString::number(Seating::MaxSeatsPerTable));
    return {};
}

QString listedTwice(int number)
{
    return QCoreApplication::translate("Seating", "Table %1 is listed twice: give each table a number of its own.").arg(number);
}
} // namespace

// Makes occupants and closed equally long, which the rest of the class relies on when it uses one
// index for both.
Seating::Table Seating::emptyTable(const TableSpec& tableSpec)
{
    Table t;
    t.number = tableSpec.number;
    t.occupants = QList<int>(tableSpec.seats, 0);
    t.closed = QList<bool>(tableSpec.seats, false);
    // Seats are numbered from 1 and the lists from 0. Closed seats beyond the table are dropped
    // here, as tableProblem() does not look at them.
    for (int seat : tableSpec.closedSeats)
        if (seat >= 1 && seat <= tableSpec.seats)
            t.closed[seat - 1] = true;
    return t;
}

// Returns an empty string on success and otherwise the reason. The whole list is checked before
// anything is changed, so a refusal leaves the room as it was.
QString Seating::setTables(const QList<TableSpec>& specs)
{
    if (specs.isEmpty())
        return QCoreApplication::translate("Seating", "There must be at least one table.");
    if (specs.size() > MaxTables)
        return QCoreApplication::translate("Seating", "There can be at most %1 tables.").arg(MaxTables);
    QSet<int> numbers;
    for (const TableSpec& tableSpec : specs) {
        if (const QString problem = tableProblem(tableSpec); !problem.isEmpty())
            return problem;
        if (numbers.contains(tableSpec.number))
            return listedTwice(tableSpec.number);
        numbers.insert(tableSpec.number);
    }
    // New tables undo the draw: nobody has a seat until the next one, and moves and history go
    // because they name seats of the old tables. The entries and knock-outs stay.
    m_tables.clear();
    m_seatOf.clear();
    for (const TableSpec& tableSpec : specs)
        m_tables.append(emptyTable(tableSpec));
    indexTables();
    m_moves.clear();
    m_break.reset();
    m_history.clear();
    m_drawn = false;
    return {};
}

// A new table is empty, so tablesInPlay() leaves it out while others have players. Late entries
// reach it through seatEntry() once the tables in play are full.
QString Seating::addTable(const TableSpec& tableSpec)
{
    if (m_tables.size() >= MaxTables)
        return QCoreApplication::translate("Seating", "There can be at most %1 tables.").arg(MaxTables);
    if (const QString problem = tableProblem(tableSpec); !problem.isEmpty())
        return problem;
    if (table(tableSpec.number))
        return listedTwice(tableSpec.number);
    m_tables.append(emptyTable(tableSpec));
    indexTables();
    review();
    return {};
}

QString Seating::changeEmptyTable(int number, const TableSpec& tableSpec)
{
    const Table* old = table(number);
    if (!old)
        return QCoreApplication::translate("Seating", "There is no table %1.").arg(number);
    // Moves and breaks only ever go to tables with players, so an empty one has no seat promised.
    if (old->broken || old->players > 0)
        return QCoreApplication::translate("Seating", "Table %1 has players or has broken: only a table nobody sits at can change while the "
                              "seats are drawn. Add a table instead.")
            .arg(number);
    if (const QString problem = tableProblem(tableSpec); !problem.isEmpty())
        return problem;
    // A table may keep its own number while its seats change; only a number held by another table
    // is refused.
    if (tableSpec.number != number && table(tableSpec.number))
        return listedTwice(tableSpec.number);
    // The new table takes the old one's position in the list, but its number may differ, so the
    // index must be rebuilt before review() looks tables up.
    m_tables[m_tableIndex.value(number)] = emptyTable(tableSpec);
    indexTables();
    review();
    return {};
}

QString Seating::removeEmptyTable(int number)
{
    const Table* old = table(number);
    if (!old)
        return QCoreApplication::translate("Seating", "There is no table %1.").arg(number);
    if (old->broken || old->players > 0)
        return QCoreApplication::translate("Seating", "Table %1 has players or has broken: only a table nobody sits at can go while the seats "
                              "are drawn.")
            .arg(number);
    if (m_tables.size() <= 1)
        return QCoreApplication::translate("Seating", "There must be at least one table.");
    // The tables behind it move up one position, which makes the index wrong until indexTables()
    // has run.
    m_tables.removeAt(m_tableIndex.value(number));
    indexTables();
    review();
    return {};
}

// The reverse of emptyTable(): list positions become seat numbers from 1. Broken tables are
// included, and nothing in the result marks them as such.
QList<TableSpec> Seating::tables() const
{
    QList<TableSpec> specs;
    for (const Table& t : m_tables) {
        TableSpec tableSpec{t.number, int(t.occupants.size()), {}};
        for (int i = 0; i < t.closed.size(); ++i)
            if (t.closed[i])
                tableSpec.closedSeats.append(i + 1);
        specs.append(tableSpec);
    }
    return specs;
}

QList<int> Seating::tableNumbers() const
{
    QList<int> numbers;
    for (const Table& t : m_tables)
        numbers.append(t.number);
    return numbers;
}

// Counts seats that are not closed, whether or not somebody sits there: a table of ten with one
// closed seat and six players adds 9. Broken tables add nothing.
int Seating::openSeats() const
{
    int open = 0;
    for (const Table& t : m_tables)
        if (!t.broken)
            open += int(std::count(t.closed.begin(), t.closed.end(), false));
    return open;
}

// The pointer leads into m_tables and goes stale once a table is added or removed. The lookup goes
// through m_tableIndex, so every such change has to be followed by indexTables().
Seating::Table* Seating::table(int number)
{
    const auto it = m_tableIndex.constFind(number);
    return it == m_tableIndex.constEnd() ? nullptr : &m_tables[*it];
}

void Seating::indexTables()
{
    m_tableIndex.clear();
    for (int i = 0; i < m_tables.size(); ++i)
        m_tableIndex.insert(m_tables[i].number, i);
}

const Seating::Table* Seating::table(int number) const
{
    return const_cast<Seating*>(this)->table(number);
}

bool Seating::isBroken(int number) const
{
    const Table* t = table(number);
    return t && t->broken;
}

// Also false for a seat that does not exist, so false alone does not mean that somebody can sit
// there; isFree() answers that.
bool Seating::isClosed(Seat seat) const
{
    const Table* t = table(seat.table);
    return t && seat.seat >= 1 && seat.seat <= t->closed.size() && t->closed[seat.seat - 1];
}

// Gives 0 for an empty seat and for one that does not exist. Entry numbers start at 1, so 0 cannot
// be a player.
int Seating::occupant(Seat seat) const
{
    const Table* t = table(seat.table);
    if (!t || seat.seat < 1 || seat.seat > t->occupants.size())
        return 0;
    return t->occupants[seat.seat - 1];
}

int Seating::playersAt(int number) const
{
    const Table* t = table(number);
    return t ? t->players : 0;
}

// Looks only at the table as it stands. A seat promised to a pending move or break still counts as
// free, so callers handing out seats compare with reservedSeats() as well.
bool Seating::isFree(Seat seat) const
{
    const Table* t = table(seat.table);
    return t && !t->broken && seat.seat >= 1 && seat.seat <= t->occupants.size() && !t->closed[seat.seat - 1] &&
           t->occupants[seat.seat - 1] == 0;
}

// Checks nothing: the seat must exist and be free, and the entry must have no other seat.
// Otherwise players and m_seatOf would no longer agree with occupants.
void Seating::put(int entry, Seat seat)
{
    Table* t = table(seat.table);
    t->occupants[seat.seat - 1] = entry;
    ++t->players;
    m_seatOf.insert(entry, seat);
}

// For an entry without a seat, take() returns a default Seat and the method stops there, so
// callers need not ask first.
void Seating::unseat(int entry)
{
    const Seat seat = m_seatOf.take(entry);
    if (!seat.isValid())
        return;
    Table* t = table(seat.table);
    t->occupants[seat.seat - 1] = 0;
    --t->players;
}

Seating::CloseResult Seating::setSeatClosed(Seat seat, bool closed, bool evenIfTaken)
{
    Table* t = table(seat.table);
    if (!t || seat.seat < 1 || seat.seat > t->closed.size())
        return CloseResult::NoSuchSeat;
    const int sitting = t->occupants[seat.seat - 1];
    // Nobody is moved unless the caller insists; Taken lets it ask first and call again with
    // evenIfTaken.
    if (closed && sitting && !evenIfTaken)
        return CloseResult::Taken;
    // The order matters: the player leaves, the seat closes, and only then is a new seat looked
    // for. With the seat still open, seatEntry() could put him straight back.
    if (closed && sitting)
        unseat(sitting);
    t->closed[seat.seat - 1] = closed;
    // seatEntry() runs review() itself once it has found a seat. In the other case review() is
    // called here, and a move promised to a seat now closed is given another.
    if (closed && sitting)
        seatEntry(sitting);
    else
        review();
    return CloseResult::Done;
}

// ---- The draw and seats ----

Seating::DrawResult Seating::draw()
{
    return draw(m_random.newSeed());
}

// Seats everybody still in from scratch. The tables, then each table's seats, then the players are
// shuffled from one generator, so the order of these steps is part of the result: changing it
// would give other seats for the same seed. Every refusal returns before any seat is touched.
Seating::DrawResult Seating::draw(quint32 seed)
{
    DrawResult result;
    if (m_tables.isEmpty()) {
        result.message = QCoreApplication::translate("Seating", "There is no table to seat the players at: set up the tables first.");
        return result;
    }
    QList<int> players;
    for (const SeatEntry& e : m_entries)
        if (!e.out)
            players.append(e.number);
    if (players.isEmpty()) {
        result.message = QCoreApplication::translate("Seating", "There is nobody to seat: add the entries first.");
        return result;
    }
    // Broken tables count here, unlike in openSeats(), because the draw puts them back into play.
    int open = 0;
    for (const Table& t : m_tables)
        open += int(std::count(t.closed.begin(), t.closed.end(), false));
    if (players.size() > open) {
        // With 23 entries and 20 open seats, 3 are missing.
        result.missingSeats = int(players.size()) - open;
        result.message =
            QCoreApplication::translate("Seating", "%1 entries but only %2 open seats: %3 more seats are needed. "
                           "Nobody was seated; add a table or open seats, then draw again.")
                .arg(QString::number(players.size()), QString::number(open), QString::number(result.missingSeats));
        return result;
    }

    QRandomGenerator generator(seed);
    // How many sit at each table: one more each round, in a random order of tables for the last round,
    // skipping tables that are full.
    QList<int> order;
    // Holds positions in m_tables, not table numbers; counts and capacity use the same positions.
    for (int i = 0; i < m_tables.size(); ++i)
        order.append(i);
    shuffle(order, generator);
    QList<int> counts(m_tables.size(), 0);
    QList<int> capacity;
    QList<TableCount> all;
    for (const Table& t : m_tables) {
        capacity.append(int(std::count(t.closed.begin(), t.closed.end(), false)));
        all.append({t.number, 0, capacity.last()});
    }
    // Tables that would break at once are left empty, for late entries.
    const QList<int> used = seatingrules::tablesToUse(all, int(players.size()), m_rules);
    // A capacity of 0 makes the dealing loop pass over the table.
    for (int i = 0; i < m_tables.size(); ++i)
        if (!used.contains(m_tables[i].number))
            capacity[i] = 0;
    qsizetype left = players.size();
    // The tables used may not hold everybody at the ideal number; then every open seat counts.
    if (std::accumulate(capacity.begin(), capacity.end(), qsizetype(0)) < left)
        for (int i = 0; i < m_tables.size(); ++i)
            capacity[i] = int(std::count(m_tables[i].closed.begin(), m_tables[i].closed.end(), false));
    // Ends because the open seats were found to suffice above. For 23 players at three tables of
    // ten, seven rounds place 21 and the last two go to the first two tables in the shuffled
    // order, giving 8, 8 and 7.
    while (left > 0) {
        for (int i : order) {
            if (left == 0)
                break;
            if (counts[i] < capacity[i]) {
                ++counts[i];
                --left;
            }
        }
    }
    QList<Seat> seats;
    for (int i = 0; i < m_tables.size(); ++i) {
        QList<int> open;
        for (int s = 0; s < m_tables[i].closed.size(); ++s)
            if (!m_tables[i].closed[s])
                open.append(s + 1);
        shuffle(open, generator);
        // Keeps the first counts[i] of the shuffled seats, which is a random choice of which seats
        // stay empty. Sorting them afterwards takes no chance away, as the players are shuffled
        // too.
        open.resize(counts[i]);
        std::sort(open.begin(), open.end());
        for (int s : open)
            seats.append({m_tables[i].number, s});
    }
    // The counts add up to the number of players, so there is exactly one seat for each in the
    // pairing below.
    shuffle(players, generator);

    // Clears all seats in one go, so put() finds every seat free and the counts at zero.
    m_seatOf.clear();
    for (Table& t : m_tables) {
        t.occupants.fill(0);
        t.players = 0;
        t.broken = false;
    }
    for (qsizetype i = 0; i < players.size(); ++i)
        put(players[i], seats[i]);
    m_moves.clear();
    m_break.reset();
    m_history.clear();
    // Must be set before review(), which drops all proposals while nothing is drawn.
    m_drawn = true;
    m_seed = seed;
    // Only tables that received players count, since finalTable() uses the number to tell a final
    // table from a tournament that began at one.
    m_tablesAtDraw = int(std::count_if(counts.begin(), counts.end(), [](int c) { return c > 0; }));
    review();
    result.ok = true;
    result.message = QCoreApplication::translate("Seating", "%1 entries seated at %2 tables.")
                         .arg(QString::number(players.size()), QString::number(m_tablesAtDraw));
    return result;
}

// Seats that are still empty but already promised. Leaving them out of a search keeps two players
// from being sent to the same one.
QList<Seat> Seating::reservedSeats() const
{
    QList<Seat> reserved;
    for (const PendingMove& move : m_moves)
        reserved.append(move.to);
    if (m_break)
        for (const SeatChange& change : m_break->seats)
            reserved.append(change.to);
    return reserved;
}

// Draws a free seat at the table with the fewest players, or returns an invalid Seat when there is
// none. The extra counts stand for players promised to a table but not yet sitting there.
Seat Seating::randomShortestSeat(const QList<const Table*>& candidates, const QList<Seat>& reserved,
                                 const QHash<int, int>& extra) const
{
    int fewest = -1;
    QList<Seat> seats;
    for (const Table* t : candidates) {
        QList<Seat> free;
        for (int s = 0; s < t->occupants.size(); ++s) {
            const Seat seat{t->number, s + 1};
            if (!t->closed[s] && t->occupants[s] == 0 && !reserved.contains(seat))
                free.append(seat);
        }
        // A full table cannot be the answer, so it must not set the lowest count either.
        if (free.isEmpty())
            continue;
        const int players = t->players + extra.value(t->number);
        // A shorter table replaces the seats gathered so far and an equal one adds to them. With 6
        // players at a table of ten, 6 at a table of nine and 7 at a third, the draw is among 4 +
        // 3 = 7 seats.
        if (fewest < 0 || players < fewest) {
            fewest = players;
            seats = free;
        } else if (players == fewest) {
            seats += free;
        }
    }
    if (seats.isEmpty())
        return {};
    return seats[qsizetype(m_random.bounded(quint32(seats.size())))];
}

// Gives an entry a seat, or a new one if it already sits. An invalid Seat comes back for an entry
// that is out or unknown, and also when no seat is free.
Seat Seating::seatEntry(int number)
{
    const SeatEntry* e = entry(number);
    if (!e || e->out)
        return {};
    // Done before the search, so the player's own table is counted without him and his old seat is
    // among those that can be drawn.
    unseat(number);
    const QList<Seat> reserved = reservedSeats();
    QList<const Table*> inPlay;
    QList<const Table*> standing;
    for (const Table& t : m_tables) {
        if (t.broken)
            continue;
        standing.append(&t);
        if (t.players > 0)
            inPlay.append(&t);
    }
    // A new table opens only when the tables in play are full.
    Seat seat = randomShortestSeat(inPlay, reserved);
    // Tries every standing table, empty ones included, once the tables in play have no unpromised
    // seat left.
    if (!seat.isValid())
        seat = randomShortestSeat(standing, reserved);
    if (!seat.isValid())
        return {};
    put(number, seat);
    review();
    return seat;
}

// Brings a knocked-out player back as a new entry and returns its number, or 0. The old entry
// stays out, and the two are linked from both sides: reEntryOf on the entry and reEnteredAs on the
// knock-out.
int Seating::reEnter(int outEntry)
{
    const SeatEntry* earlier = entry(outEntry);
    if (!earlier || !earlier->out)
        return 0;
    // Only a knock-out not yet followed by a re-entry will do, so one entry cannot come back
    // twice. The new entry can be knocked out and re-enter in its turn.
    auto knockout = std::find_if(m_knockouts.begin(), m_knockouts.end(),
                                 [outEntry](const Knockout& k) { return k.entry == outEntry && !k.reEnteredAs; });
    if (knockout == m_knockouts.end())
        return 0;
    // Adding to m_entries may move its storage, so the earlier pointer must not be used past this
    // call. The knockout iterator stays good, as addEntry() leaves m_knockouts alone.
    const int number = addEntry(earlier->name);
    if (!number)
        return 0;
    m_entries.last().reEntryOf = outEntry;
    knockout->reEnteredAs = number;
    seatEntry(number);
    return number;
}

// ---- Knock-outs ----

int Seating::knockOut(int number)
{
    // The last player in cannot be knocked out; he is the winner, and finishingOrder() gives him
    // first place.
    const int index = indexOfEntry(number);
    if (index < 0 || m_entries[index].out || m_active <= 1)
        return 0;
    // The number still in, counted with the player leaving, is his place: the first out of twelve
    // finishes 12th.
    const int place = m_active;
    // Built before unseat(), which would lose the seat that undoKnockOut() tries to give back.
    Knockout knockout{number, place, seatOf(number), 0};
    unseat(number);
    m_entries[index].out = true;
    --m_active;
    m_knockouts.append(knockout);
    review();
    return place;
}

int Seating::undoKnockOut(QString* refusal)
{
    QString ignored;
    if (!refusal)
        refusal = &ignored;
    if (m_knockouts.isEmpty()) {
        *refusal = QCoreApplication::translate("Seating", "Nobody has been knocked out.");
        return 0;
    }
    // Only the latest knock-out can be undone, since each place was worked out from the number in
    // at that moment. This is a copy because the record is removed further down.
    const Knockout last = m_knockouts.last();
    if (last.reEnteredAs) {
        *refusal = QCoreApplication::translate("Seating", "%1 has re-entered as entry %2: remove that entry first.")
                       .arg(displayName(last.entry), QString::number(last.reEnteredAs));
        return 0;
    }
    const int index = indexOfEntry(last.entry);
    if (index < 0) {
        *refusal = QCoreApplication::translate("Seating", "Entry %1 is no longer in the list.").arg(last.entry);
        // The record is dropped although the call fails, so that the next undo reaches the
        // knock-out before it.
        m_knockouts.removeLast();
        return 0;
    }
    const bool ownSeat = last.seat.isValid() && isFree(last.seat) && !reservedSeats().contains(last.seat);
    // Open seats less promised and taken ones are what is left. With 20 open, 1 promised and 19
    // taken, 19 <= 19 refuses. The check comes before any change, so a refusal leaves the player
    // out.
    if (m_drawn && !ownSeat && openSeats() - int(reservedSeats().size()) <= int(m_seatOf.size())) {
        *refusal = QCoreApplication::translate("Seating", "There is no free seat for %1: undo the last table move or open a seat first.")
                       .arg(displayName(last.entry));
        return 0;
    }
    m_knockouts.removeLast();
    m_entries[index].out = false;
    ++m_active;
    // The old seat is best, but it may have been taken, closed or promised since; then a seat is
    // drawn as for a late entry. Before the draw nobody needs one.
    if (last.seat.isValid() && isFree(last.seat) && !reservedSeats().contains(last.seat)) {
        put(last.entry, last.seat);
        review();
    } else if (m_drawn) {
        seatEntry(last.entry);
    } else {
        review();
    }
    return last.entry;
}

QList<FinishingPlace> Seating::finishingOrder() const
{
    QList<FinishingPlace> places;
    // First place is given only once a single player is left and somebody has been knocked out, so
    // a list with one entry has no winner yet.
    if (m_active == 1 && !m_knockouts.isEmpty())
        for (const SeatEntry& e : m_entries)
            if (!e.out)
                places.append({1, e.number});
    QList<FinishingPlace> out;
    // A knock-out followed by a re-entry is left out, as that player went on. If the first of
    // three goes out 3rd and re-enters, three are in again and the next one out is 3rd too; only
    // the latter is listed.
    for (const Knockout& k : m_knockouts)
        if (!k.reEnteredAs)
            out.append({k.place, k.entry});
    std::sort(out.begin(), out.end(),
              [](const FinishingPlace& a, const FinishingPlace& b) { return a.place < b.place; });
    return places + out;
}

// ---- Balancing and breaking ----

void Seating::setRules(const BalanceRules& rules)
{
    m_rules = rules;
    review();
}

// While somebody sits, empty tables are left out, so that the rules do not try to fill them. With
// nobody seated, all unbroken tables are given.
QList<TableCount> Seating::tablesInPlay() const
{
    QList<TableCount> counts;
    bool anyone = false;
    for (const Table& t : m_tables)
        anyone = anyone || (!t.broken && t.players > 0);
    for (const Table& t : m_tables) {
        if (t.broken || (anyone && t.players == 0))
            continue;
        counts.append({t.number, t.players, int(std::count(t.closed.begin(), t.closed.end(), false))});
    }
    return counts;
}

bool Seating::finalTable() const
{
    // A tournament drawn at a single table never has a final table in this sense; there must have
    // been more, with one left in play.
    return m_drawn && m_tablesAtDraw > 1 && m_seatOf.size() > 0 && tablesInPlay().size() == 1;
}

// Brings m_moves and m_break into line with the present seats. At most one kind stands at a time:
// a break clears the moves, and anything else clears the break. What was already announced is kept
// where it still holds, so calling this again without a change leaves it alone.
void Seating::review()
{
    if (!m_drawn) {
        m_moves.clear();
        m_break.reset();
        return;
    }
    const QList<TableCount> counts = tablesInPlay();
    const SeatingProposal proposal = seatingrules::propose(counts, m_rules);

    if (proposal.kind != SeatingProposal::Kind::Break) {
        m_break.reset();
        QList<PendingMove> kept;
        QList<TableMove> wanted = proposal.moves;
        // Moves still asked for keep the seat they were given, so what the room was shown stays true.
        for (const PendingMove& move : m_moves) {
            // Each kept move uses up one wanted move. If two moves from table 3 to table 1 are
            // pending and the rules now want one, only the first stays.
            const qsizetype at = wanted.indexOf(TableMove{move.fromTable, move.to.table});
            if (at >= 0 && isFree(move.to)) {
                kept.append(move);
                wanted.removeAt(at);
            }
        }
        // Stored before new seats are drawn, because reservedSeats() reads m_moves. Each move
        // appended below is thereby reserved for the next one as well.
        m_moves = kept;
        for (const TableMove& want : wanted) {
            const Table* to = table(want.toTable);
            const Seat seat = randomShortestSeat({to}, reservedSeats());
            // A move with no free seat is left out until a later review finds one. Ids are counted
            // on and not reused, so confirmMove() can tell a dropped move from a new one.
            if (seat.isValid())
                m_moves.append({m_nextMoveId++, want.fromTable, seat});
        }
        return;
    }

    m_moves.clear();
    const Table* breaking = table(proposal.breakTable);
    QList<int> players;
    // Collected in seat order, and the pending break keeps that order.
    for (int s = 0; s < breaking->occupants.size(); ++s)
        if (breaking->occupants[s])
            players.append(breaking->occupants[s]);
    // The announced break stands if it is the same table and kind, the same players sit in the
    // same seats, and every new seat is still free. Otherwise all the seats are drawn anew.
    if (m_break && m_break->table == proposal.breakTable && m_break->finalTable == proposal.finalTable) {
        bool same = m_break->seats.size() == players.size();
        for (const SeatChange& change : m_break->seats)
            same = same && players.contains(change.entry) && seatOf(change.entry) == change.from && isFree(change.to);
        if (same)
            return;
    }
    PendingBreak pending;
    pending.table = proposal.breakTable;
    pending.finalTable = proposal.finalTable;
    QList<const Table*> others;
    for (const TableCount& count : counts)
        if (count.table != proposal.breakTable)
            others.append(table(count.table));
    // A list of its own, not reservedSeats(), because m_break may still hold the outdated break
    // and its seats should be open to choice again.
    QList<Seat> reserved;
    // Counts those already promised, so the players spread out. Three players going to tables of 7
    // and 8 make it 8 and 8 first, and in the end 9 and 9.
    QHash<int, int> extra;
    for (int player : players) {
        const Seat seat = randomShortestSeat(others, reserved, extra);
        if (!seat.isValid()) {
            // A break is proposed only when everybody at the table has somewhere to go.
            m_break.reset();
            return;
        }
        reserved.append(seat);
        ++extra[seat.table];
        pending.seats.append({player, seatOf(player), seat});
    }
    m_break = pending;
}

// The caller chooses who moves; the seat he gets was fixed when the move was proposed. On failure
// nothing changes and refusal, if given, holds the reason.
bool Seating::confirmMove(int moveId, int number, QString* refusal)
{
    QString ignored;
    if (!refusal)
        refusal = &ignored;
    const auto move =
        std::find_if(m_moves.begin(), m_moves.end(), [moveId](const PendingMove& m) { return m.id == moveId; });
    if (move == m_moves.end()) {
        *refusal = QCoreApplication::translate("Seating", "That move is no longer needed.");
        return false;
    }
    const Seat from = seatOf(number);
    if (from.table != move->fromTable) {
        *refusal = QCoreApplication::translate("Seating", "%1 does not sit at table %2: choose a player of that table.")
                       .arg(displayName(number), QString::number(move->fromTable));
        return false;
    }
    // Copied because erasing the move makes the iterator invalid.
    const Seat to = move->to;
    m_moves.erase(move);
    unseat(number);
    put(number, to);
    // A broken table of 0 marks the batch as a plain move; table numbers start at 1.
    m_history.append({{{number, from, to}}, 0});
    review();
    return true;
}

bool Seating::confirmBreak(QString* refusal)
{
    QString ignored;
    if (!refusal)
        refusal = &ignored;
    if (!m_break) {
        *refusal = QCoreApplication::translate("Seating", "No table is breaking.");
        return false;
    }
    // A copy, since m_break is reset before its seats are used and review() may set a new one.
    const PendingBreak pending = *m_break;
    m_break.reset();
    // The new seats are all at other tables and were reserved against each other, so the players
    // can move in any order.
    for (const SeatChange& change : pending.seats) {
        unseat(change.entry);
        put(change.entry, change.to);
    }
    // The table stays in the list, marked as broken: it takes no more players, but undoLastMove()
    // can bring it back.
    table(pending.table)->broken = true;
    m_history.append({pending.seats, pending.table});
    review();
    return true;
}

const QList<SeatChange>& Seating::lastChanges() const
{
    // A lasting empty list, so that a reference can be returned when there is no history. The
    // reference to a real batch holds only until the history changes.
    static const QList<SeatChange> none;
    return m_history.isEmpty() ? none : m_history.last().changes;
}

bool Seating::undoLastMove(QString* refusal)
{
    QString ignored;
    if (!refusal)
        refusal = &ignored;
    if (m_history.isEmpty()) {
        *refusal = QCoreApplication::translate("Seating", "No move has been made.");
        return false;
    }
    const Batch batch = m_history.last();
    // Must come before the check below, as isFree() refuses every seat at a broken table. The mark
    // is put back if the undo is refused.
    if (batch.brokenTable)
        if (Table* t = table(batch.brokenTable))
            t->broken = false;
    // All the players are checked before anyone moves, so a break is undone as a whole or not at
    // all. Someone knocked out, removed or moved since stops it.
    for (const SeatChange& change : batch.changes) {
        const SeatEntry* e = entry(change.entry);
        if (!e || e->out || seatOf(change.entry) != change.to || !isFree(change.from)) {
            if (batch.brokenTable)
                table(batch.brokenTable)->broken = true;
            *refusal = QCoreApplication::translate("Seating", "%1 is no longer where the move put him, or his old seat is taken: "
                                      "move the players by hand.")
                           .arg(displayName(change.entry));
            return false;
        }
    }
    for (const SeatChange& change : batch.changes) {
        unseat(change.entry);
        put(change.entry, change.from);
    }
    m_history.removeLast();
    // The tables are as uneven as before, so the same move may be asked for again, perhaps with
    // another seat. A pending move whose seat was just taken back is dropped here.
    review();
    return true;
}

QString Seating::moveText(int fromTable, Seat to)
{
    return QCoreApplication::translate("Seating", "Table %1 → Table %2, seat %3")
        .arg(QString::number(fromTable), QString::number(to.table), QString::number(to.seat));
}

QString Seating::breakText(int table)
{
    return QCoreApplication::translate("Seating", "Table %1 is breaking").arg(table);
}

// A break fills only the first field and a move leaves it at 0, which is how text() tells them
// apart.
QList<SeatInstruction> Seating::pendingInstructions() const
{
    QList<SeatInstruction> instructions;
    if (m_break)
        instructions.append({m_break->table, 0, {}});
    for (const PendingMove& move : m_moves)
        instructions.append({0, move.fromTable, move.to});
    return instructions;
}

QString Seating::text(const SeatInstruction& instruction)
{
    return instruction.breakingTable ? breakText(instruction.breakingTable)
                                     : moveText(instruction.fromTable, instruction.to);
}

QStringList Seating::instructions() const
{
    QStringList lines;
    for (const SeatInstruction& instruction : pendingInstructions())
        lines.append(text(instruction));
    return lines;
}

// ---- The saved form ----

PlistDict Seating::toDictionary() const
{
    // Only what cannot be worked out again is written. The seat of each entry, the number still
    // in, the name counts and the next move id are rebuilt by restore().
    PlistDict dict;
    PlistArray entries;
    entries.reserve(m_entries.size());
    for (const SeatEntry& e : m_entries) {
        PlistDict d;
        d.insert(NumberKey, e.number);
        d.insert(NameKey, platform::xmlSafe(e.name));
        d.insert(OutKey, e.out);
        d.insert(ReEntryOfKey, e.reEntryOf);
        entries.append(d);
    }
    dict.insert(EntriesKey, entries);

    PlistArray tables;
    for (const Table& t : m_tables) {
        PlistDict d;
        d.insert(NumberKey, t.number);
        PlistArray seats;
        PlistArray closed;
        // One number for each seat, 0 for an empty one, so the length of the array also records
        // the size of the table. Closed seats are saved by number, from 1.
        for (int s = 0; s < t.occupants.size(); ++s) {
            seats.append(t.occupants[s]);
            if (t.closed[s])
                closed.append(s + 1);
        }
        d.insert(SeatsKey, seats);
        d.insert(ClosedKey, closed);
        d.insert(BrokenKey, t.broken);
        tables.append(d);
    }
    dict.insert(TablesKey, tables);

    PlistArray knockouts;
    for (const Knockout& k : m_knockouts) {
        PlistDict d;
        d.insert(EntryKey, k.entry);
        d.insert(PlaceKey, k.place);
        d.insert(TableKey, k.seat.table);
        d.insert(SeatKey, k.seat.seat);
        d.insert(ReEnteredAsKey, k.reEnteredAs);
        knockouts.append(d);
    }
    dict.insert(KnockoutsKey, knockouts);

    PlistArray moves;
    for (const PendingMove& m : m_moves) {
        PlistDict d;
        d.insert(IdKey, m.id);
        d.insert(FromTableKey, m.fromTable);
        d.insert(ToTableKey, m.to.table);
        d.insert(ToSeatKey, m.to.seat);
        moves.append(d);
    }
    dict.insert(MovesKey, moves);
    // With no break pending the key is absent, and restore() takes that as none.
    if (m_break) {
        PlistDict d;
        d.insert(TableKey, m_break->table);
        d.insert(FinalKey, m_break->finalTable);
        PlistArray seats;
        for (const SeatChange& change : m_break->seats)
            seats.append(changeToDictionary(change));
        d.insert(SeatsKey, seats);
        dict.insert(BreakKey, d);
    }
    PlistArray history;
    for (const Batch& batch : m_history) {
        PlistDict d;
        d.insert(BrokenTableKey, batch.brokenTable);
        PlistArray changes;
        for (const SeatChange& change : batch.changes)
            changes.append(changeToDictionary(change));
        d.insert(MovesKey, changes);
        history.append(d);
    }
    dict.insert(HistoryKey, history);
    dict.insert(RulesKey, m_rules.toDictionary());
    dict.insert(DrawnKey, m_drawn);
    // Widened because a seed can be larger than an int holds: 3000000000 would turn negative.
    // restore() narrows it back to the same value.
    dict.insert(DrawSeedKey, qint64(m_seed));
    dict.insert(TablesAtDrawKey, m_tablesAtDraw);
    return dict;
}

// Reads entries, tables and knock-outs into local lists and checks them there. A refusal therefore
// returns false with the present tournament untouched; members are set only after the last check
// that can fail. Damaged moves and history are passed over without refusing.
bool Seating::restore(const PlistDict& dict, platform::Reason* reason)
{
    platform::Reason ignored;
    if (!reason)
        reason = &ignored;
    const PlistArray* entries = arrayAt(dict, EntriesKey);
    const PlistArray* tables = arrayAt(dict, TablesKey);
    if (!entries || !tables) {
        *reason = platform::because("Seating", "its entries or tables are missing");
        return false;
    }
    if (entries->size() > MaxEntries || tables->size() > MaxTables) {
        *reason = platform::because("Seating", "it has more entries or tables than a tournament can have");
        return false;
    }
    QList<SeatEntry> readEntries;
    for (const PlistValue& value : *entries) {
        if (!value.isDict()) {
            *reason = platform::because("Seating", "an entry is damaged");
            return false;
        }
        const PlistDict& d = value.toDict();
        SeatEntry e;
        e.number = intAt(d, NumberKey);
        if (const PlistValue* name = d.find(NameKey); name && name->isString())
            e.name = name->toString().trimmed();
        e.out = intAt(d, OutKey) != 0;
        e.reEntryOf = std::max(0, intAt(d, ReEntryOfKey));
        // Numbers must rise strictly, which also rules out doubles; indexOfEntry() would miss
        // entries in any other order.
        if (e.number < 1 || (!readEntries.isEmpty() && e.number <= readEntries.last().number)) {
            *reason = platform::because("Seating", "its entry numbers are not in order");
            return false;
        }
        readEntries.append(e);
    }
    // The same search as indexOfEntry(), but over the list just read, since m_entries still holds
    // the old tournament.
    const auto find = [&readEntries](int number) -> const SeatEntry* {
        const auto it = std::lower_bound(readEntries.cbegin(), readEntries.cend(), number,
                                         [](const SeatEntry& e, int n) { return e.number < n; });
        return it != readEntries.cend() && it->number == number ? &*it : nullptr;
    };

    QList<Table> readTables;
    QHash<int, Seat> seatOf;
    QSet<int> numbers;
    for (const PlistValue& value : *tables) {
        const PlistDict* d = value.isDict() ? &value.toDict() : nullptr;
        const PlistArray* seats = d ? arrayAt(*d, SeatsKey) : nullptr;
        Table t;
        // Anything that is not a dictionary gets number 0 and is refused by the range check below.
        t.number = d ? intAt(*d, NumberKey) : 0;
        if (!seats || t.number < 1 || t.number > MaxTableNumber || numbers.contains(t.number) || seats->isEmpty() ||
            seats->size() > MaxSeatsPerTable) {
            *reason = platform::because("Seating", "a table is damaged");
            return false;
        }
        numbers.insert(t.number);
        t.broken = intAt(*d, BrokenKey) != 0;
        t.closed = QList<bool>(seats->size(), false);
        if (const PlistArray* closed = arrayAt(*d, ClosedKey))
            for (const PlistValue& seat : *closed)
                if (seat.toInt() >= 1 && seat.toInt() <= seats->size())
                    t.closed[seat.toInt() - 1] = true;
        for (int s = 0; s < seats->size(); ++s) {
            const int number = (*seats)[s].toInt();
            const SeatEntry* e = number ? find(number) : nullptr;
            // A seated entry must exist, still be in and sit only once, in an open seat of a
            // standing table. put() does not check these rules, so they have to hold from the
            // start.
            if (number && (!e || e->out || seatOf.contains(number) || t.closed[s] || t.broken)) {
                *reason = platform::because("Seating", "table %1 seats an entry that cannot sit there")
                              .with({QString::number(t.number)});
                return false;
            }
            t.occupants.append(number);
            if (number) {
                seatOf.insert(number, {t.number, s + 1});
                ++t.players;
            }
        }
        readTables.append(t);
    }

    QList<Knockout> readKnockouts;
    if (const PlistArray* knockouts = arrayAt(dict, KnockoutsKey))
        for (const PlistValue& value : *knockouts) {
            if (!value.isDict())
                continue;
            const PlistDict& d = value.toDict();
            Knockout k{intAt(d, EntryKey),
                       intAt(d, PlaceKey),
                       {intAt(d, TableKey), intAt(d, SeatKey)},
                       intAt(d, ReEnteredAsKey)};
            // The entry has to be marked as out, or undoing the knock-out would count a player in
            // twice.
            const SeatEntry* e = find(k.entry);
            if (!e || !e->out || k.place < 1) {
                *reason = platform::because("Seating", "a knock-out names an entry that is not out");
                return false;
            }
            readKnockouts.append(k);
        }

    m_entries = readEntries;
    // Counted from the list and not read from the file, so it cannot disagree with the entries.
    m_active = int(std::count_if(m_entries.begin(), m_entries.end(), [](const SeatEntry& e) { return !e.out; }));
    m_nameCounts.clear();
    for (const SeatEntry& e : m_entries)
        countName(e.name, 1);
    m_tables = readTables;
    // Needed before the moves, the break and the history are read, as each of them looks tables up
    // by number.
    indexTables();
    m_seatOf = seatOf;
    m_knockouts = readKnockouts;
    const PlistValue* rules = dict.find(RulesKey);
    m_rules = rules && rules->isDict() ? BalanceRules::fromDictionary(rules->toDict()) : BalanceRules();
    m_drawn = intAt(dict, DrawnKey) != 0;
    const PlistValue* seed = dict.find(DrawSeedKey);
    m_seed = seed && seed->isNumber() ? quint32(seed->toInt64()) : 0;
    m_tablesAtDraw = std::max(0, intAt(dict, TablesAtDrawKey));

    // What was proposed stays as the room was told, where it still holds; review() mends the rest.
    m_moves.clear();
    m_nextMoveId = 1;
    if (const PlistArray* moves = arrayAt(dict, MovesKey))
        for (const PlistValue& value : *moves) {
            if (!value.isDict())
                continue;
            const PlistDict& d = value.toDict();
            const PendingMove move{
                intAt(d, IdKey), intAt(d, FromTableKey), {intAt(d, ToTableKey), intAt(d, ToSeatKey)}};
            if (move.id > 0 && table(move.fromTable) && isFree(move.to) && !reservedSeats().contains(move.to)) {
                m_moves.append(move);
                // Keeps new ids clear of the restored ones: after moves 4 and 7 the next is 8.
                m_nextMoveId = std::max(m_nextMoveId, move.id + 1);
            }
        }
    m_break.reset();
    if (const PlistValue* pending = dict.find(BreakKey); pending && pending->isDict()) {
        PendingBreak b;
        b.table = intAt(pending->toDict(), TableKey);
        b.finalTable = intAt(pending->toDict(), FinalKey) != 0;
        b.seats = changesFrom(arrayAt(pending->toDict(), SeatsKey));
        if (table(b.table))
            m_break = b; // checked against the seats by review()
    }
    m_history.clear();
    if (const PlistArray* history = arrayAt(dict, HistoryKey))
        for (const PlistValue& value : *history) {
            if (!value.isDict())
                continue;
            Batch batch{changesFrom(arrayAt(value.toDict(), MovesKey)), intAt(value.toDict(), BrokenTableKey)};
            // Only the tables are checked, as later events may rightly have changed who sits
            // where; undoLastMove() looks at the players and seats when it is asked. A batch
            // without changes is dropped, since there would be nothing to undo.
            const bool sound = std::all_of(batch.changes.begin(), batch.changes.end(), [this](const SeatChange& c) {
                return table(c.from.table) && table(c.to.table);
            });
            if (sound && !batch.changes.isEmpty())
                m_history.append(batch);
        }
    // Drops or replaces restored proposals that no longer fit the seats and rules just read, and
    // clears them all if nothing is drawn.
    review();
    return true;
}
