#pragma once

#include <QMetaType>

#include <chrono>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

// A chip as the room is told of it.
struct RoundChip {
    int value = 0;
    QString name;   // "green"
    QString colour; // "#2e7d32"
    bool operator==(const RoundChip&) const = default;
};

// A seat change the room is told of until the director has made it: a player of fromTable goes to
// the seat toSeat of toTable. fromSeat 0: the table's player due in the big blind next, as only the
// table can see; a breaking table's players each have their seat.
struct RoundTableMove {
    int fromTable = 0;
    int fromSeat = 0;
    int toTable = 0;
    int toSeat = 0;
    bool operator==(const RoundTableMove&) const = default;
};

// What the tournament is at one instant: everything a view needs to show it. A value, cheap to copy;
// views that draw more often than it changes extrapolate timeLeft from `at` while `running`.
struct RoundData {
    enum class Phase { NotBegun, Level, Break, Over };
    Phase phase = Phase::NotBegun;
    bool running = false;                               // false while paused, and when not begun or over
    int currentRound = 0;                               // 0-based level; during a break the level it follows
    std::chrono::milliseconds timeLeft{0};              // exact time left of the level or break at instant `at`
    std::chrono::nanoseconds at{0};                     // the time source's monotonic instant timeLeft refers to
    std::chrono::seconds elementLength{0};              // full length of the current level or break
    std::optional<std::chrono::milliseconds> nextBreak; // to the start of the next break; none: no break left
    bool hasLevel = false; // false only when every level was deleted from the structure meanwhile
    int smallBlind = 0;
    int bigBlind = 0;
    int ante = 0;
    bool hasNextLevel = false;
    int nextSmallBlind = 0;
    int nextBigBlind = 0;
    int nextAnte = 0;
    int playersRemaining = 0;
    int playersTotal = 0; // grows with late entries
    qint64 startingStack = 0;
    qint64 averageStack = 0; // chips in play over players remaining; 0 with nobody left
    qint64 chipsInPlay = 0;  // entries' stacks, rebuys' and add-ons' chips
    // The money: counted per tournament, in whole units of `currency` (ISO 4217; empty: the locale's own).
    bool hasMoney = false; // false for a tournament played for nothing: no money figures to show
    qint64 prizePool = 0;
    QList<qint64> payouts; // per place, first place first; they add up to prizePool
    int rebuys = 0;
    int addOns = 0;
    bool rebuyOpen = false; // a rebuy may be taken now
    bool addOnOpen = false; // the add-on may be taken now
    QString currency;
    // The chips coloured up now: at the break after which they leave, or as the level begins when the
    // director placed them after a level without a break. raceInto: the chip they go up into.
    QList<RoundChip> colourUps;
    int raceInto = 0;
    // When the tournament is expected to end (UTC); invalid when nothing can be said. beyondLastLevel: the
    // structure's last level runs out first.
    QDateTime expectedEnd;
    bool expectedEndBeyondLastLevel = false;
    bool expectedEndInRoom = false; // the room's displays show it too (a setting)
    // The seat changes waiting for the director: breakingTable's players first (0: no table breaks), then
    // the moves that even the tables.
    int breakingTable = 0;
    QList<RoundTableMove> tableMoves;
    QDateTime endedAt;              // once over: when the tournament ended (UTC)
    quint64 revision = 0; // one more with every change the clock announces

    bool inSession() const { return phase == Phase::Level || phase == Phase::Break; }
    bool onBreak() const { return phase == Phase::Break; }

    // The time as shown: rounded up to whole seconds, so a level shows 15:00 at its start and the
    // next element begins as 0:01 would end.
    std::chrono::seconds shownTimeLeft() const;
    std::optional<std::chrono::seconds> shownNextBreak() const;
};

Q_DECLARE_METATYPE(RoundData)
