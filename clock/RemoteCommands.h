#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include "RemoteHub.h"

class ClockCommands;
class QAction;
class TournamentClock;
class TournamentSeats;
class TourneyController;

// The commands a paired phone may give, applied through the same actions as the app's menus and
// buttons (knock-outs and entries by entry through the same seat commands as the knock-out panel).
// A command that would ask the director a question at the computer (ending the tournament,
// beginning one) is refused with the reason instead: nobody is there to answer it.
class RemoteCommands final : public QObject {
    Q_OBJECT
public:
    RemoteCommands(ClockCommands& commands, TourneyController& director, TournamentClock& engine,
                   TournamentSeats& seats, QObject* parent = nullptr);

    // One command of the phone called `device`.
    RemoteOutcome apply(const QString& device, const QJsonObject& command);
    // What the remote may do now: each command enabled or not, its label, and the entries to knock out.
    QJsonObject state() const;

signals:
    // A command was applied: "Paused from Phone 1".
    void applied(const QString& line);
    // What state() gives may have changed.
    void stateChanged();

private:
    struct Command {
        const char* name;
        QAction* action;
    };
    QList<Command> commands() const;
    QString refusal(const QString& name, QAction* action) const;
    RemoteOutcome byEntry(const QString& name, const QJsonObject& command);

    ClockCommands& m_commands;
    TourneyController& m_director;
    TournamentClock& m_engine;
    TournamentSeats& m_seats;
    bool m_rebuysShown = false;
    bool m_addOnsShown = false;
};
