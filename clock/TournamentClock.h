#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

#include "MoneyLedger.h"
#include "PrizePoolCache.h"
#include "RoundData.h"

class LevelDataContainer;

namespace platform {
class TimeSource;
}

// What the clock takes from the settings, read afresh at every transition.
struct ClockSettings {
    std::chrono::minutes breakLength{0};
    bool expectedEndInRoom = false;
};

// Where a tournament begins: the players, the stack, and optionally a place in the structure
// other than the start of the first level (a tournament resumed or restarted after an interruption).
struct TournamentStart {
    int players = 0;           // counts beyond TournamentLimits::MaxPlayers are taken as that
    int playersRemaining = -1; // -1: all of them
    qint64 startingStack = 0;
    int level = 0;
    bool onBreak = false;                              // in the break after `level`
    std::optional<std::chrono::milliseconds> timeLeft; // none: the element's full length
    bool running = true;
    bool announced = true; // the start is told to the subscribers (its sound, its announcement)
    // Time that has passed since the place above was true (a saved tournament resumed): counted on
    // a running clock, passing the levels and breaks that ran out meanwhile.
    std::chrono::milliseconds timeAway{0};
    // The money settings, with the rebuys and add-ons already taken (a tournament resumed).
    MoneyLedger money;
    QString currency; // ISO 4217; empty for the locale's own
};

// The tournament: its state, its time and its transitions, told to its subscribers. Time comes from the
// time source as deadlines, never from counted ticks, so after any stall the next update shows the
// truth; the levels and breaks passed meanwhile are gone through with one start told, for the one reached.
class TournamentClock final : public QObject {
    Q_OBJECT
public:
    explicit TournamentClock(platform::TimeSource& time, QObject* parent = nullptr);
    ~TournamentClock() override;

    void setSettingsProvider(std::function<ClockSettings()> provider);
    // The level's time left at which warningReached is sent; 0 turns it off.
    void setWarningLead(std::chrono::seconds lead);

    // The structure is read live (edits show at once) and must outlive the tournament.
    void beginTournament(const LevelDataContainer& levels, const TournamentStart& start);
    void beginTournament(const LevelDataContainer& levels, int players, qint64 startingStack);
    void pauseResumeTournament();
    // Reads the time source and passes the levels and breaks that have run out.
    void updateCountDown();
    // Ends the current level or break now: the next one begins with its full length.
    void skipRoundClick();
    // Back to the start of the element before the current one (the level at the start restarts).
    void previousRoundClick();
    void knockoutPlayer();
    void undoKnockout();
    void addEntry();
    void setPlayers(int remaining, int total);
    // The seat changes waiting for the director, shown to the room until they are made.
    void setTableMoves(int breakingTable, const QList<RoundTableMove>& moves);
    // More or less time on the current level or break, running or paused. Time left never goes
    // below 0:00: taken down to it, the element ends (at once while running, on resume when paused).
    void addTime(std::chrono::seconds delta);
    void setTimeLeft(std::chrono::milliseconds timeLeft);
    // Jumps to a level with the given time left, keeping the clock running or paused.
    void startAt(int level, std::chrono::milliseconds timeLeft);
    void endTournament();

    // Rebuys while the rebuy period runs, the add-on at its break; undo takes back the last one.
    void addRebuy();
    void undoRebuy();
    void addAddOn();
    void undoAddOn();
    // New money settings for the running tournament; the rebuys and add-ons taken stay counted.
    void setTournamentMoney(const TournamentMoney& money);
    void setCurrency(const QString& currency);
    const MoneyLedger& money() const { return m_money; }
    const QString& currency() const { return m_currency; }

    // The structure being played was edited: the views show the edit at once, paused or not, and it is saved.
    void levelsEdited();
    // What the first level of a tournament about to begin would show, by the same rules as a
    // tournament begun paused: before the first tournament the display windows show it.
    RoundData preview(const LevelDataContainer& levels, int players, qint64 startingStack) const;

    bool tourneyInSession() const;
    bool inSitu() const { return tourneyInSession(); }
    bool isRunning() const;
    RoundData snapshot() const;
    const LevelDataContainer* levels() const { return m_levels; }
    platform::TimeSource& timeSource() const { return m_time; }
    // The single-shot wake-up, aimed at the next change of the shown second.
    const QTimer& wakeTimer() const { return m_timer; }

    // The longest any level, break or time left is: a level typed longer plays for this long.
    static constexpr std::chrono::hours MaxTimeLeft{24};
    // Time away beyond this (a saved time centuries off) counts as this: every structure is over by then.
    static constexpr std::chrono::hours MaxTimeAway{24 * 365 * 100};
    // How often the prize pool and payouts were worked out (they follow the money and the counts only).
    int figureComputations() const { return m_figures.computations(); }

signals:
    // Every change of the shown second and every change of state.
    void roundDataChanged(const RoundData& data);
    // A discrete change worth keeping (not the passing of a second): begin, level or break change,
    // pause, resume, players, time edits, end.
    void stateChanged(const RoundData& data);
    // A level or break began (data.phase says which); once per batch of transitions, for the element reached.
    void elementStarted(const RoundData& data, bool afterBreak);
    // The level's time left has come down to the warning lead.
    void warningReached(const RoundData& data);
    void tournamentEnded(const RoundData& last);

private:
    enum class Element { Level, Break };

    std::chrono::nanoseconds now() const;
    std::chrono::nanoseconds timeLeftAt(std::chrono::nanoseconds instant) const;
    std::chrono::seconds levelLength(int index) const;
    std::chrono::seconds breakLength() const;
    int numberOfLevels() const;
    bool breakFollows(int level) const;
    // Enters an element that starts at `start` (a deadline for a running clock).
    void enter(Element element, int level, std::chrono::nanoseconds start,
               std::optional<std::chrono::milliseconds> timeLeft = std::nullopt);
    // Moves to the element after the current one, starting at `start`. False: the tournament is over.
    bool advance(std::chrono::nanoseconds start);
    // Passes every element that has run out by `instant`. False: the tournament is over.
    bool passRunOut(std::chrono::nanoseconds instant, bool& moved, bool& afterBreak);
    // Ends the tournament with `left` on the clock; `at` is when it ended, which a stall may have passed.
    void finish(std::chrono::nanoseconds left, std::chrono::nanoseconds at);
    void announce(bool afterBreak);
    void checkWarning();
    void publish(bool discrete);
    void schedule();
    void setRemaining(std::chrono::nanoseconds left, std::chrono::nanoseconds instant);
    // The chips coloured up now and the expected end, for a tournament in session.
    void addChipsAndEnd(RoundData& data, int level) const;
    // The level a rebuy or add-on is taken in: the one played, or the one a break follows.
    int moneyLevel() const;

    platform::TimeSource& m_time;
    std::function<ClockSettings()> m_settings;
    const LevelDataContainer* m_levels = nullptr;
    QTimer m_timer;

    RoundData::Phase m_phase = RoundData::Phase::NotBegun;
    bool m_running = false;
    int m_round = 0;
    std::chrono::nanoseconds m_deadline{0};  // while running: when the element ends
    std::chrono::nanoseconds m_remaining{0}; // while paused (and once over): the exact time left
    std::chrono::seconds m_elementLength{0};
    int m_playersRemaining = 0;
    int m_playersTotal = 0;
    qint64 m_startingStack = 0;
    int m_breakingTable = 0;
    QList<RoundTableMove> m_tableMoves;
    MoneyLedger m_money;
    // Snapshots are taken every second; the figures in them only when their inputs changed.
    mutable PrizePoolCache m_figures;
    QString m_currency;
    std::chrono::seconds m_warningLead{0};
    bool m_warned = false;
    QDateTime m_endedAt; // once over: when, on the wall clock
    quint64 m_revision = 0;
    std::optional<std::chrono::seconds> m_lastShown;
};
