#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "PropertyList.h"
#include "RandomSource.h"
#include "SeatingRules.h"

// One entry of the tournament: a number, and a name when the director types names.
struct SeatEntry {
    int number = 0;
    QString name; // empty: the entry is known by its number
    bool out = false;
    int reEntryOf = 0; // the knocked-out entry this one buys back in for; 0 for a first entry
};

// A seat as the room numbers it: the table's own number and the seat at it, from 1.
struct Seat {
    int table = 0;
    int seat = 0;
    bool isValid() const { return table > 0 && seat > 0; }
    bool operator==(const Seat&) const = default;
};

// A table as the director sets it up.
struct TableSpec {
    int number = 0;
    int seats = 10;
    QList<int> closedSeats; // seat numbers nobody may sit at
    bool operator==(const TableSpec&) const = default;
};

struct Knockout {
    int entry = 0;
    int place = 0;       // the players remaining at that moment, the one knocked out included
    Seat seat;           // where the entry sat
    int reEnteredAs = 0; // the entry that bought back in for this one: its place no longer counts
};

// A move the rules ask for: a player leaves fromTable for the seat `to`. Which player leaves is the
// director's choice: the one due in the big blind next, which only the table can see.
struct PendingMove {
    int id = 0;
    int fromTable = 0;
    Seat to;
};

// One player's move, known in full: pending when a table breaks, done once confirmed.
struct SeatChange {
    int entry = 0;
    Seat from;
    Seat to;
};

struct PendingBreak {
    int table = 0;
    QList<SeatChange> seats; // every player of the table, with the free seat drawn for him
    bool finalTable = false; // afterwards everybody sits at one table
};

// A move or break the room must hear about: a table breaking, or a player from one table to a seat.
struct SeatInstruction {
    int breakingTable = 0; // the table that breaks, else 0
    int fromTable = 0;
    Seat to;
    bool operator==(const SeatInstruction&) const = default;
};

struct FinishingPlace {
    int place = 0;
    int entry = 0;
};

// The people of a tournament and where they sit: the entries, the tables, the seat draw, late entries,
// knock-outs with their finishing places, and the moves and breaks that keep the tables even. After every
// change that alters a table's count the rules are asked again; what they propose waits for the director.
class Seating final {
public:
    static constexpr int MaxTableNumber = 99999;
    static constexpr int MaxSeatsPerTable = 30;
    static constexpr int MaxTables = 5000;
    static constexpr int MaxEntries = 100000;
    static constexpr int DefaultSeatsPerTable = 10;

    explicit Seating(platform::RandomSource& random = platform::systemRandom());
    Seating(const Seating&) = delete;
    Seating& operator=(const Seating&) = delete;

    // ---- Entries ----
    const QList<SeatEntry>& entries() const { return m_entries; }
    const SeatEntry* entry(int number) const;
    // The new entry's number. name is trimmed; empty for an entry known by its number.
    int addEntry(const QString& name = {});
    // False for an unknown entry or a name that is empty once trimmed.
    bool renameEntry(int number, const QString& name);
    // Frees the entry's seat; the rules may then propose a move. False for an unknown or knocked-out entry.
    bool removeEntry(int number);
    void clearEntries();
    // The next tournament with the same players: every first entry in again with its name, re-entries gone,
    // no knock-outs, nobody seated, every table back; the tables and rules stay.
    void startOver();
    // "Anna"; "Anna (#7)" when another entry has the same name; "Entry 7" without a name.
    QString displayName(int number) const;
    int activeCount() const { return m_active; }
    bool hasNames() const;

    // ---- Tables ----
    // The fewest tables of at most 10 seats for this many players, numbered from 1.
    static QList<TableSpec> defaultTables(int players);
    // Empty when the tables are taken; otherwise why not, and nothing changes. Everybody is unseated.
    QString setTables(const QList<TableSpec>& tables);
    // A table more once the seats are drawn: everybody keeps his seat. It stays empty until the tables in
    // play are full; the first player seated there brings it into the balancing. Empty, or why not.
    QString addTable(const TableSpec& table);
    // Another number, seats or closed seats for a table nobody sits at; the draw stands.
    QString changeEmptyTable(int number, const TableSpec& table);
    QString removeEmptyTable(int number);
    QList<TableSpec> tables() const;
    QList<int> tableNumbers() const;
    int openSeats() const; // on tables not broken
    bool isBroken(int table) const;
    bool isClosed(Seat seat) const;
    enum class CloseResult { Done, Taken, NoSuchSeat };
    // A taken seat is closed only evenIfTaken; its player then gets another seat as a late entry would.
    CloseResult setSeatClosed(Seat seat, bool closed, bool evenIfTaken = false);

    // ---- The draw and seats ----
    struct DrawResult {
        bool ok = false;
        int missingSeats = 0; // more entries than open seats: this many seats more are needed
        QString message;      // for the director
    };
    // Every entry still in gets a random seat, table sizes differing by at most one where the open
    // seats allow it; the same seed gives the same draw. Tables broken before open again.
    DrawResult draw();
    DrawResult draw(quint32 seed);
    bool drawn() const { return m_drawn; }
    quint32 drawSeed() const { return m_seed; }
    Seat seatOf(int entry) const { return m_seatOf.value(entry); }
    int occupant(Seat seat) const; // 0 for a free, closed or unknown seat
    int playersAt(int table) const;
    // A late entry, a re-entry or an unseated entry: a random free seat at one of the shortest tables.
    // Invalid when no seat is free.
    Seat seatEntry(int entry);
    // A knocked-out entry buys back in: a new entry with the same name, seated as a late entry.
    // Its number, or 0 when the entry is not out.
    int reEnter(int outEntry);

    // ---- Knock-outs and places ----
    // The place the entry finishes in (the players remaining, the entry included), or 0 when it is not in.
    int knockOut(int entry);
    // Takes back the last knock-out: the entry returns to its seat (another if that one was taken since).
    // The entry, or 0 with the reason.
    int undoKnockOut(QString* refusal = nullptr);
    const QList<Knockout>& knockouts() const { return m_knockouts; }
    // The places decided so far, best first: the winner once only one entry is left, then the knock-outs.
    QList<FinishingPlace> finishingOrder() const;

    // ---- Balancing and breaking ----
    void setRules(const BalanceRules& rules);
    const BalanceRules& rules() const { return m_rules; }
    const QList<PendingMove>& pendingMoves() const { return m_moves; }
    const std::optional<PendingBreak>& pendingBreak() const { return m_break; }
    bool hasProposal() const { return !m_moves.isEmpty() || m_break.has_value(); }
    // The director moves `entry` from the move's table to its seat. False with the reason when not possible.
    bool confirmMove(int moveId, int entry, QString* refusal = nullptr);
    bool confirmBreak(QString* refusal = nullptr);
    bool canUndoMove() const { return !m_history.isEmpty(); }
    // Puts the players of the last confirmed move or break back where they were.
    bool undoLastMove(QString* refusal = nullptr);
    const QList<SeatChange>& lastChanges() const;
    // Tables with players (before the draw: every table not broken).
    QList<TableCount> tablesInPlay() const;
    // Everybody left sits at one table, after play at more than one.
    bool finalTable() const;
    // What the room is told: "Table 3 → Table 1, seat 7", "Table 4 is breaking".
    QStringList instructions() const;
    // The same, for a voice to word: the break first, then the moves.
    QList<SeatInstruction> pendingInstructions() const;
    static QString text(const SeatInstruction& instruction);
    static QString moveText(int fromTable, Seat to);
    static QString breakText(int table);

    // ---- The saved form ----
    platform::PlistDict toDictionary() const;
    // False with the reason when the dictionary cannot be seats of a tournament; nothing changes then.
    bool restore(const platform::PlistDict& dict, platform::Reason* reason = nullptr);

private:
    struct Table {
        int number = 0;
        QList<int> occupants; // per seat: entry number, 0 when free
        QList<bool> closed;
        bool broken = false;
        int players = 0;
    };
    struct Batch {
        QList<SeatChange> changes;
        int brokenTable = 0;
    };

    static Table emptyTable(const TableSpec& table);
    int indexOfEntry(int number) const;
    Table* table(int number);
    void indexTables();
    const Table* table(int number) const;
    bool isFree(Seat seat) const;
    void put(int entry, Seat seat);
    void unseat(int entry);
    QList<Seat> reservedSeats() const;
    // A random free, unreserved seat at one of the shortest of these tables; counts adds players not yet there.
    Seat randomShortestSeat(const QList<const Table*>& candidates, const QList<Seat>& reserved,
                            const QHash<int, int>& extra = {}) const;
    // Asks the rules again and keeps what they still ask for.
    void review();
    void countName(const QString& name, int delta);

    platform::RandomSource& m_random;
    QList<SeatEntry> m_entries; // by number
    QHash<int, Seat> m_seatOf;
    QHash<QString, int> m_nameCounts;
    int m_active = 0;
    QList<Table> m_tables;
    QHash<int, int> m_tableIndex; // table number -> position in m_tables
    QList<Knockout> m_knockouts;
    QList<PendingMove> m_moves;
    std::optional<PendingBreak> m_break;
    QList<Batch> m_history;
    BalanceRules m_rules;
    bool m_drawn = false;
    quint32 m_seed = 0;
    int m_tablesAtDraw = 0;
    int m_nextMoveId = 1;
};
