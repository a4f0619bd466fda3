/*
 * Carries changes of the seating through to the clock and to the listeners. Knock-outs, entries,
 * moves and breaks go to the Seating first, and when it refuses, nothing is counted or signalled.
 * On success the clock's player counts follow if a tournament is in session, and then afterChange
 * hands the waiting moves to the clock and emits the signals. The instructions and the final-table
 * state last seen are remembered, so that only news is announced.
 */
#include "TournamentSeats.h"

#include <algorithm>

#include "TournamentClock.h"

TournamentSeats::TournamentSeats(TournamentClock& clock, platform::RandomSource& random, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_seating(random)
{
}

// The clock carries the changes waiting to every view of the round: the board, every display, the room view.
void TournamentSeats::showMoves()
{
    QList<RoundTableMove> moves;
    int breaking = 0;
    if (const auto& pending = m_seating.pendingBreak()) {
        breaking = pending->table;
        QList<SeatChange> seats = pending->seats;
        // In seat order, as the table reads them.
        std::sort(seats.begin(), seats.end(),
                  [](const SeatChange& a, const SeatChange& b) { return a.from.seat < b.from.seat; });
        for (const SeatChange& change : seats)
            moves.append({change.from.table, change.from.seat, change.to.table, change.to.seat});
    }
    // These entries follow those of the breaking table and carry 0 as the seat left, where those
    // carry the real seat.
    for (const PendingMove& move : m_seating.pendingMoves())
        moves.append({move.fromTable, 0, move.to.table, move.to.seat});
    m_clock.setTableMoves(breaking, moves);
}

void TournamentSeats::afterChange()
{
    showMoves();
    const QList<SeatInstruction> now = m_seating.pendingInstructions();
    QList<SeatInstruction> fresh;
    for (const SeatInstruction& instruction : now)
        if (!m_told.contains(instruction))
            fresh.append(instruction);
    // Replaced, not added to: an instruction that is withdrawn and later returns counts as fresh
    // again. It is set before the signals, so a slot calling back in here compares with the new
    // list.
    m_told = now;
    const bool finalTable = m_seating.finalTable();
    const bool formed = finalTable && !m_finalTable;
    m_finalTable = finalTable;
    emit changed();
    if (!fresh.isEmpty())
        emit proposed(fresh);
    if (formed)
        emit finalTableFormed(m_seating.tablesInPlay().first().table);
}

void TournamentSeats::startOver()
{
    m_seating.startOver();
    m_told.clear();
    m_finalTable = false;
    showMoves();
    emit changed();
}

void TournamentSeats::notifyChanged()
{
    afterChange();
}

Seating::DrawResult TournamentSeats::draw()
{
    const Seating::DrawResult result = m_seating.draw();
    // With nothing told, every instruction pending after the draw is fresh. Taking over
    // finalTable() before afterChange keeps a draw that already makes a final table from
    // announcing it as formed.
    m_told.clear();
    m_finalTable = m_seating.finalTable();
    afterChange();
    return result;
}

int TournamentSeats::knockOut(int entry)
{
    const int place = m_seating.knockOut(entry);
    if (!place)
        return 0;
    // Only the remaining players follow the seating; the total stays the clock's own. With 11
    // still active of 20, the clock gets 11 and 20.
    if (m_clock.tourneyInSession())
        m_clock.setPlayers(m_seating.activeCount(), m_clock.snapshot().playersTotal);
    afterChange();
    return place;
}

int TournamentSeats::undoKnockOut(QString* refusal)
{
    const int entry = m_seating.undoKnockOut(refusal);
    if (!entry)
        return 0;
    if (m_clock.tourneyInSession())
        m_clock.setPlayers(m_seating.activeCount(), m_clock.snapshot().playersTotal);
    afterChange();
    return entry;
}

int TournamentSeats::lateEntry(const QString& name)
{
    const int entry = m_seating.addEntry(name);
    if (!entry)
        return 0;
    // Once seats are drawn, an entry that gets none is taken out again before the clock counts it,
    // so the two agree. Before the draw no seat is needed.
    if (m_seating.drawn() && !m_seating.seatEntry(entry).isValid()) {
        m_seating.removeEntry(entry);
        return 0;
    }
    if (m_clock.tourneyInSession())
        m_clock.addEntry();
    afterChange();
    return entry;
}

int TournamentSeats::reEnter(int outEntry)
{
    const int entry = m_seating.reEnter(outEntry);
    if (!entry)
        return 0;
    // Every free seat taken or held for a move: the re-entry waits, and the player keeps his place.
    if (m_seating.drawn() && !m_seating.seatOf(entry).isValid()) {
        m_seating.removeEntry(entry);
        return 0;
    }
    if (m_clock.tourneyInSession())
        m_clock.addEntry();
    afterChange();
    return entry;
}

bool TournamentSeats::confirmMove(int moveId, int entry, QString* refusal)
{
    if (!m_seating.confirmMove(moveId, entry, refusal))
        return false;
    afterChange();
    return true;
}

bool TournamentSeats::confirmBreak(QString* refusal)
{
    if (!m_seating.confirmBreak(refusal))
        return false;
    afterChange();
    return true;
}

bool TournamentSeats::undoLastMove(QString* refusal)
{
    if (!m_seating.undoLastMove(refusal))
        return false;
    afterChange();
    return true;
}

bool TournamentSeats::restore(const platform::PlistDict& dict, platform::Reason* reason)
{
    if (!m_seating.restore(dict, reason))
        return false;
    // What was pending at the save counts as told, so the next change announces only what is new.
    m_told = m_seating.pendingInstructions();
    m_finalTable = m_seating.finalTable();
    showMoves();
    emit changed();
    return true;
}
