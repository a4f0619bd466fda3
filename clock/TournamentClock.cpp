/*
 * Runs a tournament as a state machine over levels and breaks, timed by a deadline on the
 * monotonic clock while running and by a stored remainder while paused. Operations change the
 * state first, then publish a snapshot, then announce a new element, and last re-arm the
 * single-shot timer, whose timeout leads back into updateCountDown. enter() sets up an element,
 * advance() picks the next one, and passRunOut() repeats that for whatever has already expired.
 * Levels are read live through a pointer, so code that uses the current round has to allow for a
 * structure that has shrunk. Snapshots are built from scratch on request and carry a revision
 * raised with each publish.
 */
#include "TournamentClock.h"

#include <algorithm>

#include "ChipSchedule.h"
#include "EndEstimate.h"
#include "LevelDataContainer.h"
#include "TimeSource.h"
#include "TournamentLimits.h"

using namespace std::chrono;
using Phase = RoundData::Phase;

namespace {
int players(int count)
{
    return std::clamp(count, 0, TournamentLimits::MaxPlayers);
}

// Far below the limit of nanoseconds, and far beyond any structure: a sum of level lengths stops here.
constexpr nanoseconds MaxUntilBreak = TournamentClock::MaxTimeAway;
} // namespace

TournamentClock::TournamentClock(platform::TimeSource& time, QObject* parent)
    : QObject(parent)
    , m_time(time)
{
    // Registering the type lets the signals carry RoundData through queued connections.
    qRegisterMetaType<RoundData>();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { updateCountDown(); });
}

TournamentClock::~TournamentClock() = default;

void TournamentClock::setSettingsProvider(std::function<ClockSettings()> provider)
{
    m_settings = std::move(provider);
}

void TournamentClock::setWarningLead(seconds lead)
{
    // A negative lead is stored as zero, which checkWarning and enter both treat as no warning.
    m_warningLead = std::max(seconds::zero(), lead);
}

// ---- Reading the structure and the clock ----

nanoseconds TournamentClock::now() const
{
    return m_time.monotonicNow();
}

nanoseconds TournamentClock::timeLeftAt(nanoseconds instant) const
{
    // Paused or over, the stored remainder is the truth and the instant is ignored. While running,
    // the deadline decides, and an overdue element reads as zero, not as a negative time.
    if (!m_running || !tourneyInSession())
        return m_remaining;
    return std::max(nanoseconds::zero(), m_deadline - instant);
}

int TournamentClock::numberOfLevels() const
{
    return m_levels ? m_levels->numberOfLevels() : 0;
}

// A negative duration would never run out; it counts as none. Nothing lasts longer than MaxTimeLeft,
// so every time the clock works with fits its nanoseconds.
seconds TournamentClock::levelLength(int index) const
{
    if (index < 0 || index >= numberOfLevels())
        return seconds::zero();
    return std::clamp<seconds>(minutes(m_levels->getTimeAt(index)), seconds::zero(), MaxTimeLeft);
}

seconds TournamentClock::breakLength() const
{
    // With no provider the default settings give a break length of zero, so a running clock passes
    // straight through a break.
    const ClockSettings settings = m_settings ? m_settings() : ClockSettings{};
    return std::clamp<seconds>(duration_cast<seconds>(settings.breakLength), seconds::zero(), MaxTimeLeft);
}

// No break follows the last level: its end is the end of the tournament.
bool TournamentClock::breakFollows(int level) const
{
    // The range test comes first: it also covers a missing structure, for which numberOfLevels()
    // is 0, so m_levels is not dereferenced then.
    return level >= 0 && level + 1 < numberOfLevels() && m_levels->getBreakAt(level) != 0;
}

bool TournamentClock::tourneyInSession() const
{
    return m_phase == Phase::Level || m_phase == Phase::Break;
}

bool TournamentClock::isRunning() const
{
    return tourneyInSession() && m_running;
}

// ---- Transitions ----

void TournamentClock::setRemaining(nanoseconds left, nanoseconds instant)
{
    // m_running decides which of the two fields holds the time, so it must have its new value
    // before this is called. The other field is left stale.
    if (m_running)
        m_deadline = instant + left;
    else
        m_remaining = left;
}

// Only sets state: publishing, announcing and scheduling are left to the caller. The start may lie
// in the past, which can put the deadline there too; passRunOut then moves on from it.
void TournamentClock::enter(Element element, int level, nanoseconds start, std::optional<milliseconds> timeLeft)
{
    m_phase = element == Element::Level ? Phase::Level : Phase::Break;
    m_round = level;
    const seconds full = element == Element::Level ? levelLength(level) : breakLength();
    const nanoseconds left = timeLeft ? std::clamp<nanoseconds>(*timeLeft, nanoseconds::zero(), MaxTimeLeft) : full;
    // The length is stretched to hold the time left: a 20-minute level entered with 25 minutes
    // left counts as 25 minutes long.
    m_elementLength = std::max(full, ceil<seconds>(left));
    // A level that begins inside its warning lead gives no warning.
    m_warned = m_warningLead > seconds::zero() && left <= m_warningLead;
    setRemaining(left, start);
}

bool TournamentClock::advance(nanoseconds start)
{
    // A break keeps the index of the level it follows. Leaving level 3 with a break flag therefore
    // enters the break with m_round still 3, and the next call, now in the break phase, goes on to
    // level 4.
    if (m_phase == Phase::Level && breakFollows(m_round)) {
        enter(Element::Break, m_round, start);
        return true;
    }
    // Levels deleted meanwhile: the last existing level is the last.
    if (m_round + 1 >= numberOfLevels())
        return false;
    enter(Element::Level, m_round + 1, start);
    return true;
}

void TournamentClock::finish(nanoseconds left, nanoseconds at)
{
    // The end is known on the monotonic clock but is kept as wall time, so the lag is subtracted:
    // an end noticed 90 seconds late is dated 90 seconds before the present wall time.
    m_endedAt = m_time.wallNowUtc().addMSecs(-duration_cast<milliseconds>(std::max(nanoseconds::zero(), now() - at)).count());
    m_timer.stop();
    // The remainder and the phase are settled before publishing, because the snapshot reads them.
    // Subscribers get the final state through publish before tournamentEnded arrives.
    m_remaining = left;
    m_running = false;
    m_phase = Phase::Over;
    publish(true);
    emit tournamentEnded(snapshot());
}

void TournamentClock::announce(bool afterBreak)
{
    emit elementStarted(snapshot(), afterBreak);
}

void TournamentClock::checkWarning()
{
    if (m_phase != Phase::Level || m_warned || m_warningLead <= seconds::zero())
        return;
    // The test uses the time as shown, so the warning agrees with the display. At zero it is too
    // late to warn.
    const RoundData data = snapshot();
    if (data.shownTimeLeft() > m_warningLead || data.shownTimeLeft() <= seconds::zero())
        return;
    // Set before the signal, so a slot that calls back into the clock does not cause a second
    // warning.
    m_warned = true;
    emit warningReached(data);
}

void TournamentClock::publish(bool discrete)
{
    // Raised before the snapshot is taken, so the data carries the new revision. m_lastShown is
    // likewise stored before the signals, for updateCountDown to compare with.
    ++m_revision;
    const RoundData data = snapshot();
    m_lastShown = data.shownTimeLeft();
    emit roundDataChanged(data);
    if (discrete)
        emit stateChanged(data);
}

// One wake-up per change of the shown second: the timer aims just past the next whole second of time left.
void TournamentClock::schedule()
{
    if (!isRunning()) {
        m_timer.stop();
        return;
    }
    const nanoseconds left = m_deadline - now();
    // With 12.3 s left the display shows 13 and changes at 12.0, so the timer is set to 301 ms.
    // With exactly 12 s left the remainder is 0 and a full second is waited. An overdue deadline
    // gets the minimum of 1 ms.
    nanoseconds untilChange = left % seconds(1);
    if (untilChange <= nanoseconds::zero())
        untilChange = left <= nanoseconds::zero() ? nanoseconds::zero() : nanoseconds(seconds(1));
    m_timer.start(ceil<milliseconds>(untilChange) + milliseconds(1));
}

// ---- Operations ----

void TournamentClock::beginTournament(const LevelDataContainer& levels, int players, qint64 startingStack)
{
    TournamentStart start;
    start.players = players;
    start.startingStack = startingStack;
    beginTournament(levels, start);
}

void TournamentClock::beginTournament(const LevelDataContainer& levels, const TournamentStart& start)
{
    // An empty structure is refused before anything changes, so a tournament already in progress
    // carries on.
    if (levels.numberOfLevels() == 0)
        return;
    m_timer.stop();
    m_levels = &levels;
    m_playersTotal = players(start.players);
    // A negative count stands for everyone; a larger one is cut to the total, which must therefore
    // be set first.
    m_playersRemaining = start.playersRemaining < 0 ? m_playersTotal : std::min(start.playersRemaining, m_playersTotal);
    m_startingStack = start.startingStack;
    m_money = start.money;
    m_currency = start.currency;
    // Must precede enter(), which stores either a deadline or a remainder according to this flag.
    m_running = start.running;
    m_lastShown.reset();
    const int level = std::clamp(start.level, 0, numberOfLevels() - 1);
    // A saved break is honoured only if one still follows that level; otherwise the level itself
    // is entered.
    const Element element = start.onBreak && breakFollows(level) ? Element::Break : Element::Level;
    const nanoseconds t = now();
    const nanoseconds away =
        m_running ? nanoseconds(std::clamp<milliseconds>(start.timeAway, milliseconds::zero(), MaxTimeAway))
                  : nanoseconds::zero();
    // Time away is handled by dating the start back. With 10 minutes left and 25 away, the
    // deadline lies 15 minutes ago; if a 20-minute level comes next without a break, passRunOut
    // enters it with 5 minutes left.
    enter(element, level, t - away, start.timeLeft);
    bool moved = false;
    bool afterBreak = false;
    // False means that finish() has already published the end, so nothing may be announced or
    // scheduled after it.
    if (!passRunOut(t, moved, afterBreak))
        return;
    publish(true);
    // A resumed tournament that has moved on meanwhile announces the element it reached.
    if (start.announced || moved)
        announce(afterBreak);
    checkWarning();
    schedule();
}

void TournamentClock::pauseResumeTournament()
{
    if (!tourneyInSession())
        return;
    const nanoseconds t = now();
    if (m_running) {
        // Read while m_running is still true; once it is cleared, timeLeftAt would return the old
        // remainder.
        m_remaining = timeLeftAt(t);
        m_running = false;
        m_timer.stop();
        publish(true);
        return;
    }
    m_deadline = t + m_remaining;
    m_running = true;
    publish(true);
    // Restarts the timer, and ends at once an element that was taken down to 0:00 during the
    // pause.
    updateCountDown();
}

// Loops because several elements can run out in one stall. Each advance starts at the previous
// deadline, so no time is lost between elements. afterBreak describes the last step alone. A
// paused clock does not enter the loop, so an element at zero stays until it is resumed.
bool TournamentClock::passRunOut(nanoseconds instant, bool& moved, bool& afterBreak)
{
    while (m_running && instant >= m_deadline) {
        const bool wasBreak = m_phase == Phase::Break;
        // The next element starts when this one ends, not when the update notices it.
        if (!advance(m_deadline)) {
            finish(nanoseconds::zero(), m_deadline);
            return false;
        }
        moved = true;
        afterBreak = wasBreak && m_phase == Phase::Level;
    }
    return true;
}

void TournamentClock::updateCountDown()
{
    if (!isRunning())
        return;
    const nanoseconds t = now();
    bool moved = false;
    bool afterBreak = false;
    if (!passRunOut(t, moved, afterBreak))
        return;
    // A change of element is a discrete change and gets announced. Otherwise a publish follows
    // only if the rounded-up second differs from the last one sent, so an early or repeated call
    // sends nothing.
    if (moved) {
        publish(true);
        announce(afterBreak);
    } else if (!m_lastShown || ceil<seconds>(timeLeftAt(t)) != *m_lastShown) {
        publish(false);
    }
    checkWarning();
    schedule();
}

void TournamentClock::skipRoundClick()
{
    if (!tourneyInSession())
        return;
    const nanoseconds t = now();
    // The skip itself counts as a move, so the announcement below is made whether or not
    // passRunOut goes further.
    bool moved = true;
    bool afterBreak = m_phase == Phase::Break;
    if (!advance(t)) {
        finish(nanoseconds::zero(), t);
        return;
    }
    // True only if a break was skipped and a level was entered; passRunOut overwrites it if it
    // moves on again.
    afterBreak = afterBreak && m_phase == Phase::Level;
    // A break of no length is over as it begins.
    if (!passRunOut(t, moved, afterBreak))
        return;
    publish(true);
    announce(afterBreak);
    checkWarning();
    schedule();
}

void TournamentClock::previousRoundClick()
{
    const int n = numberOfLevels();
    if (!tourneyInSession() || n == 0)
        return;
    // If levels were deleted, the last existing one is taken as the current level.
    const int level = std::min(m_round, n - 1);
    const nanoseconds t = now();
    // From a break this returns to the start of the level before it, which has the same index.
    // From a level it goes to the break in front of it, if there is one, and otherwise to the
    // previous level.
    if (m_phase == Phase::Break)
        enter(Element::Level, level, t);
    else if (level == 0)
        enter(Element::Level, 0, t);
    else if (breakFollows(level - 1))
        enter(Element::Break, level - 1, t);
    else
        enter(Element::Level, level - 1, t);
    publish(true);
    announce(false);
    schedule();
}

void TournamentClock::knockoutPlayer()
{
    // The last player cannot be knocked out, so the count stays at 1 or above here.
    if (!tourneyInSession() || m_playersRemaining <= 1)
        return;
    --m_playersRemaining;
    publish(true);
}

void TournamentClock::undoKnockout()
{
    if (!tourneyInSession() || m_playersRemaining >= m_playersTotal)
        return;
    ++m_playersRemaining;
    publish(true);
}

void TournamentClock::addEntry()
{
    // A new entry raises both counts, and the snapshot works out the chips from the total, so the
    // chips in play grow too.
    if (!tourneyInSession() || m_playersTotal >= TournamentLimits::MaxPlayers)
        return;
    ++m_playersRemaining;
    ++m_playersTotal;
    publish(true);
}

void TournamentClock::setPlayers(int remaining, int total)
{
    if (!tourneyInSession())
        return;
    // The total is set first because the remaining count is limited by it.
    m_playersTotal = players(total);
    m_playersRemaining = std::clamp(remaining, 0, m_playersTotal);
    publish(true);
}

void TournamentClock::setTableMoves(int breakingTable, const QList<RoundTableMove>& moves)
{
    if (breakingTable == m_breakingTable && moves == m_tableMoves)
        return;
    m_breakingTable = breakingTable;
    m_tableMoves = moves;
    // Outside a session the views are still told, but stateChanged is not sent.
    publish(tourneyInSession());
}

int TournamentClock::moneyLevel() const
{
    return std::min(m_round, numberOfLevels() - 1);
}

void TournamentClock::addRebuy()
{
    // The session test comes first, so the ledger is untouched outside a tournament. It is
    // published only if the ledger reports that it took the rebuy; the other money operations work
    // the same way.
    if (tourneyInSession() && m_money.addRebuy(moneyLevel()))
        publish(true);
}

void TournamentClock::undoRebuy()
{
    if (tourneyInSession() && m_money.undoRebuy())
        publish(true);
}

void TournamentClock::addAddOn()
{
    if (tourneyInSession() && m_money.addAddOn(moneyLevel(), m_phase == Phase::Break))
        publish(true);
}

void TournamentClock::undoAddOn()
{
    if (tourneyInSession() && m_money.undoAddOn())
        publish(true);
}

void TournamentClock::setTournamentMoney(const TournamentMoney& money)
{
    if (!tourneyInSession() || m_money.money() == money)
        return;
    m_money.setMoney(money);
    publish(true);
}

void TournamentClock::setCurrency(const QString& currency)
{
    if (m_currency == currency)
        return;
    m_currency = currency;
    if (tourneyInSession())
        publish(true);
}

void TournamentClock::addTime(seconds delta)
{
    if (!tourneyInSession())
        return;
    // The length moves with the time left: a 20-minute level with 5 minutes left, given 10 more,
    // becomes 30 minutes long with 15 left. Taking 10 away instead gives a length of 10 and a time
    // left of 0.
    const nanoseconds left = timeLeftAt(now()) + delta;
    m_elementLength = std::max(seconds::zero(), m_elementLength + delta);
    setTimeLeft(ceil<milliseconds>(std::max(nanoseconds::zero(), left)));
}

void TournamentClock::setTimeLeft(milliseconds timeLeft)
{
    if (!tourneyInSession())
        return;
    const nanoseconds t = now();
    const nanoseconds left = std::clamp<nanoseconds>(timeLeft, nanoseconds::zero(), MaxTimeLeft);
    m_elementLength = std::max(m_elementLength, ceil<seconds>(left));
    // Time raised above the lead arms the warning again. Below or at the lead the flag is left
    // alone, so a level that has warned does not repeat it.
    if (left > m_warningLead)
        m_warned = false;
    setRemaining(left, t);
    publish(true);
    // Taken down to 0:00 while running, the element ends now.
    updateCountDown();
}

void TournamentClock::startAt(int level, milliseconds timeLeft)
{
    const int n = numberOfLevels();
    if (!tourneyInSession() || n == 0)
        return;
    // Leaves a break as well, since the element entered is a level. An index out of range goes to
    // the nearest existing level.
    enter(Element::Level, std::clamp(level, 0, n - 1), now(), timeLeft);
    publish(true);
    announce(false);
    updateCountDown();
}

void TournamentClock::endTournament()
{
    if (!tourneyInSession())
        return;
    const nanoseconds t = now();
    // The time still on the clock is kept for the final snapshot, whereas an element that ran out
    // finishes with zero.
    finish(timeLeftAt(t), t);
}

// ---- The round data ----

void TournamentClock::levelsEdited()
{
    // A change of state like any other: the saved tournament takes the edit at once, so a crash keeps it.
    if (tourneyInSession())
        publish(true);
}

RoundData TournamentClock::preview(const LevelDataContainer& levels, int players, qint64 startingStack) const
{
    // A temporary clock goes through the real start, so the preview follows the same rules. It
    // begins paused, which leaves its timer stopped, and nobody is connected to its signals.
    TournamentClock trial(m_time);
    trial.m_settings = m_settings;
    TournamentStart start;
    start.players = players;
    start.startingStack = startingStack;
    start.running = false;
    start.announced = false;
    trial.beginTournament(levels, start);
    RoundData data = trial.snapshot();
    // Without a level there is nothing to begin; the players and stack still show.
    if (data.phase == Phase::NotBegun) {
        data.phase = Phase::Level;
        data.playersRemaining = data.playersTotal = players;
        data.startingStack = startingStack;
        const PrizePool pool = MoneyLedger().figures(players, startingStack, players);
        data.averageStack = pool.averageStack;
        data.chipsInPlay = pool.chipsInPlay;
    }
    // The trial's own publish raised its revision; it is reset because the preview is not a state
    // of this clock.
    data.revision = 0;
    return data;
}

RoundData TournamentClock::snapshot() const
{
    RoundData data;
    data.phase = m_phase;
    data.revision = m_revision;
    data.playersRemaining = m_playersRemaining;
    data.playersTotal = m_playersTotal;
    data.startingStack = m_startingStack;
    // Every entry, rebuy and add-on brings chips; no one left to share them gives an average of 0.
    const PrizePool& pool =
        m_figures.figures(m_money.money(), MoneyCounts{m_playersTotal, m_money.rebuys(), m_money.addOns()},
                          m_startingStack, m_playersRemaining);
    data.averageStack = pool.averageStack;
    data.chipsInPlay = pool.chipsInPlay;
    data.prizePool = pool.total;
    data.payouts = pool.payouts;
    data.rebuys = m_money.rebuys();
    data.addOns = m_money.addOns();
    data.currency = m_currency;
    data.hasMoney = m_money.money().hasMoney();
    data.rebuyOpen = tourneyInSession() && m_money.money().rebuyOpen(moneyLevel());
    data.addOnOpen = tourneyInSession() && m_money.money().addOnOpen(moneyLevel(), m_phase == Phase::Break);
    data.breakingTable = m_breakingTable;
    data.tableMoves = m_tableMoves;
    // Before a tournament begins, only the counts, money, currency and table moves are filled in.
    if (m_phase == Phase::NotBegun)
        return data;

    // One reading serves the time stamp, the time left and the next break, so they agree with each
    // other.
    const nanoseconds t = now();
    data.at = t;
    data.running = isRunning();
    data.timeLeft = ceil<milliseconds>(timeLeftAt(t));
    data.elementLength = m_elementLength;

    const int n = numberOfLevels();
    // A level removed during the tournament is never read: the last existing level stands in for it.
    const int level = n == 0 ? -1 : std::min(m_round, n - 1);
    data.currentRound = level >= 0 ? level : m_round;
    data.hasLevel = level >= 0;
    if (data.hasLevel) {
        data.smallBlind = m_levels->getSmallBlindAt(level);
        data.bigBlind = m_levels->getBigBlindAt(level);
        data.ante = m_levels->getAnteAt(level);
    }
    // A finished tournament has no next level, next break or expected end, so those fields keep
    // their defaults.
    if (m_phase == Phase::Over) {
        data.endedAt = m_endedAt;
        return data;
    }
    addChipsAndEnd(data, level);
    if (level >= 0 && level + 1 < n) {
        data.hasNextLevel = true;
        data.nextSmallBlind = m_levels->getSmallBlindAt(level + 1);
        data.nextBigBlind = m_levels->getBigBlindAt(level + 1);
        data.nextAnte = m_levels->getAnteAt(level + 1);
    }

    // The next break starts when the levels up to the next one with the break flag have run.
    nanoseconds untilBreak = timeLeftAt(t);
    // During a break the flag of this level belongs to the break already running, so the search
    // goes on to later levels. With 5 minutes left and a 20-minute level next that has the flag,
    // the result is 25 minutes.
    if (m_phase == Phase::Level && breakFollows(level)) {
        data.nextBreak = ceil<milliseconds>(untilBreak);
        return data;
    }
    for (int i = std::max(level, m_round) + 1; i < n; ++i) {
        untilBreak = std::min(untilBreak + levelLength(i), MaxUntilBreak);
        if (breakFollows(i)) {
            data.nextBreak = ceil<milliseconds>(untilBreak);
            break;
        }
    }
    return data;
}

void TournamentClock::addChipsAndEnd(RoundData& data, int level) const
{
    if (level < 0 || !m_levels)
        return;
    const ChipSchedule schedule(*m_levels);
    const auto told = [this, &data](const ColourUp& up) {
        const Chip* chip = m_levels->chipSet().chipOf(up.chipValue);
        data.colourUps.append({up.chipValue, chip ? chip->name : QString(), chip ? chip->colour : QString()});
    };
    // Colour-ups done at a break are told during that break. The others are told during the level
    // after the one they follow, hence level - 1; the first level has none to tell.
    if (m_phase == Phase::Break) {
        for (const ColourUp& up : schedule.colourUpsAfter(level))
            if (up.atBreak)
                told(up);
        data.raceInto = schedule.raceInto(level);
    } else if (level > 0) {
        for (const ColourUp& up : schedule.colourUpsAfter(level - 1))
            if (!up.atBreak)
                told(up);
        data.raceInto = schedule.raceInto(level - 1);
    }
    // The race value is cleared when no chips are being coloured up at this moment.
    if (data.colourUps.isEmpty())
        data.raceInto = 0;

    const ClockSettings settings = m_settings ? m_settings() : ClockSettings{};
    data.expectedEndInRoom = settings.expectedEndInRoom;
    EndPosition position;
    position.level = level;
    position.onBreak = m_phase == Phase::Break;
    position.timeLeft = duration_cast<seconds>(data.timeLeft);
    position.playersLeft = data.playersRemaining;
    position.chipsInPlay = data.chipsInPlay;
    if (const std::optional<EndForecast> forecast = EndEstimate::forecast(*m_levels, position, breakLength())) {
        // Counted from the present wall time, so the expected end moves later while the clock is
        // paused. Without a forecast the fields keep their defaults.
        data.expectedEnd = m_time.wallNowUtc().addSecs(forecast->remaining.count());
        data.expectedEndBeyondLastLevel = forecast->beyondLastLevel;
    }
}
