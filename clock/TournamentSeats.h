#pragma once

#include <QObject>
#include <QStringList>

#include "RandomSource.h"
#include "Seating.h"

class TournamentClock;

// The seats of the running tournament beside its clock: a knock-out by entry is one player fewer on
// the clock too, a late entry one more, and every change of seats is told once, with what the room
// must now hear (moves and breaks newly proposed, the final table when it forms).
class TournamentSeats final : public QObject {
    Q_OBJECT
public:
    TournamentSeats(TournamentClock& clock, platform::RandomSource& random, QObject* parent = nullptr);

    Seating& seating() { return m_seating; }
    const Seating& seating() const { return m_seating; }
    // Knock-outs go by entry once the tournament has entries; without them the clock counts alone.
    bool byEntry() const { return !m_seating.entries().isEmpty(); }

    Seating::DrawResult draw();
    // The place, or 0 when the entry is not in.
    int knockOut(int entry);
    // The entry back in, or 0 with the reason.
    int undoKnockOut(QString* refusal = nullptr);
    // A late entry (name may be empty) or a re-entry: seated at once, counted on the clock. 0 when no seat is free.
    int lateEntry(const QString& name);
    int reEnter(int outEntry);
    bool confirmMove(int moveId, int entry, QString* refusal = nullptr);
    bool confirmBreak(QString* refusal = nullptr);
    bool undoLastMove(QString* refusal = nullptr);
    // The seats restored from a saved tournament, without any announcement.
    bool restore(const platform::PlistDict& dict, platform::Reason* reason = nullptr);
    // Ready for the next tournament with the same players (see Seating::startOver).
    void startOver();
    // After edits made to the seating directly (entries, tables, closed seats, rules).
    void notifyChanged();

signals:
    void changed();
    // Instructions the room has not heard yet (a player from table 3 to table 1, seat 7; table 4 breaking).
    void proposed(const QList<SeatInstruction>& instructions);
    void finalTableFormed(int table);

private:
    void afterChange();
    void showMoves();

    TournamentClock& m_clock;
    Seating m_seating;
    QList<SeatInstruction> m_told;
    bool m_finalTable = false;
};
