/*
 * Carries out a command sent by a phone and describes for that phone what it may do now. apply()
 * looks the name up in commands(), asks refusal() whether it can act, then either triggers the
 * matching QAction or, when the seats are kept by entry, lets byEntry() change them. state() uses
 * the same table and the same refusal(), so a command is listed as enabled by the rule apply()
 * will test it with. Changes in the round data, the seats or the money commands shown lead to
 * stateChanged().
 */
#include "RemoteCommands.h"

#include <QAction>
#include <QJsonArray>

#include "ClockCommands.h"
#include "Log.h"
#include "TournamentClock.h"
#include "TournamentSeats.h"
#include "TourneyController.h"

RemoteCommands::RemoteCommands(ClockCommands& commands, TourneyController& director, TournamentClock& engine,
                               TournamentSeats& seats, QObject* parent)
    : QObject(parent)
    , m_commands(commands)
    , m_director(director)
    , m_engine(engine)
    , m_seats(seats)
{
    // The signal is the only source of these two flags, which state() reports as "shown" for
    // addRebuy and addAddOn.
    connect(&commands, &ClockCommands::moneyCommandsShown, this, [this](bool rebuys, bool addOns) {
        m_rebuysShown = rebuys;
        m_addOnsShown = addOns;
        emit stateChanged();
    });
    connect(&engine, &TournamentClock::roundDataChanged, this, &RemoteCommands::stateChanged);
    connect(&seats, &TournamentSeats::changed, this, &RemoteCommands::stateChanged);
    // Called last, once the connection above exists, so that an announcement it sets off reaches
    // the flags, which start out false.
    commands.moneyChanged();
}

// The names are the vocabulary shared with the phone: apply() matches incoming commands against
// them and state() uses them as keys. A name added here also needs its own branch in apply(),
// whose final else answers "Added an add-on".
QList<RemoteCommands::Command> RemoteCommands::commands() const
{
    return {{"pauseResume", m_commands.pauseResume()},     {"knockOut", m_commands.knockOut()},
            {"undoKnockOut", m_commands.undoKnockOut()},   {"addEntry", m_commands.addEntry()},
            {"addMinute", m_commands.addMinute()},         {"takeMinute", m_commands.takeMinute()},
            {"previousLevel", m_commands.previousLevel()}, {"nextLevel", m_commands.nextLevel()},
            {"addRebuy", m_commands.addRebuy()},           {"addAddOn", m_commands.addAddOn()}};
}

// Why a command cannot act now, in words for the phone.
QString RemoteCommands::refusal(const QString& name, QAction* action) const
{
    // An empty result means the command may act. The session is tested first, so without a
    // tournament every command gets that one answer, whatever its action's state.
    const RoundData data = m_engine.snapshot();
    if (!data.inSession())
        return tr("No tournament is running. Begin it on the clock's computer.");
    // Has to come before the isEnabled() test: an enabled nextLevel would otherwise pass, and
    // triggering it on the last level would end the tournament.
    if (name == QLatin1String("nextLevel") && m_director.skippingEnds())
        return tr("This is the last level: moving on ends the tournament. End it on the clock's "
                  "computer.");
    if (action->isEnabled())
        return {};
    if (name == QLatin1String("nextLevel") || name == QLatin1String("previousLevel"))
        return tr("The clock is paused: resume it first.");
    if (name == QLatin1String("knockOut"))
        return tr("Only one player is left.");
    if (name == QLatin1String("undoKnockOut"))
        return tr("No player has been knocked out.");
    // The rebuy and add-on buttons say why their period is not open.
    return action->toolTip().endsWith(u'.') ? action->toolTip()
                                            : tr("%1 is not possible now.").arg(action->iconText());
}

RemoteOutcome RemoteCommands::apply(const QString& device, const QJsonObject& command)
{
    // A missing or non-string "command" becomes an empty string, which matches no name and is
    // answered as unknown.
    const QString name = command.value(QStringLiteral("command")).toString();
    QAction* action = nullptr;
    for (const Command& known : commands())
        if (name == QLatin1String(known.name))
            action = known.action;
    RemoteOutcome outcome;
    if (!action) {
        outcome.text = tr("This clock does not know that command.");
    } else if (const QString why = refusal(name, action); !why.isEmpty()) {
        // Availability is tested again here even though state() reported it, since the tournament
        // may have changed after the phone received that state.
        outcome.text = why;
    } else if (m_seats.byEntry() && (name == QLatin1String("knockOut") || name == QLatin1String("undoKnockOut") ||
                                     name == QLatin1String("addEntry"))) {
        // These three act on a particular entry, so they bypass the QAction and go to the seats;
        // the other commands are triggered in either mode.
        outcome = byEntry(name, command);
    } else {
        action->trigger();
        outcome.applied = true;
        // Taken after the trigger so that the reply carries the new figures: a knock-out with 9
        // players left answers "8 left".
        const RoundData after = m_engine.snapshot();
        if (name == QLatin1String("pauseResume"))
            outcome.text = after.running ? tr("Resumed") : tr("Paused");
        else if (name == QLatin1String("knockOut"))
            outcome.text = tr("Knocked out a player (%1 left)").arg(after.playersRemaining);
        else if (name == QLatin1String("undoKnockOut"))
            outcome.text = tr("Brought back a player (%1 left)").arg(after.playersRemaining);
        else if (name == QLatin1String("addEntry"))
            outcome.text = tr("Added an entry (%1 players)").arg(after.playersTotal);
        else if (name == QLatin1String("addMinute"))
            outcome.text = tr("Added a minute");
        else if (name == QLatin1String("takeMinute"))
            outcome.text = tr("Took a minute off");
        else if (name == QLatin1String("nextLevel"))
            outcome.text = tr("Moved on to the next level");
        else if (name == QLatin1String("previousLevel"))
            outcome.text = tr("Went back a level");
        else if (name == QLatin1String("addRebuy"))
            outcome.text = tr("Added a rebuy");
        else
            outcome.text = tr("Added an add-on");
    }
    // The log names the device, never its token; refusals are logged where they are answered.
    if (outcome.applied) {
        // Both values go into one arg() call, which substitutes them in a single pass; chained
        // calls would also replace a "%2" that happened to stand in a player's name.
        const QString line = tr("%1 from %2").arg(outcome.text, device);
        platform::logLine(QStringLiteral("Remote: %1").arg(line));
        emit applied(line);
    }
    return outcome;
}

// Called by apply() once refusal() has let the command through. Each way out sets a text, and
// applied stays false unless the seats really changed, which keeps failures out of the log and the
// applied() signal.
RemoteOutcome RemoteCommands::byEntry(const QString& name, const QJsonObject& command)
{
    Seating& seating = m_seats.seating();
    RemoteOutcome outcome;
    if (name == QLatin1String("knockOut")) {
        // toInt() gives 0 for a missing or non-numeric entry, so those cases end in the request to
        // choose a player.
        const int entry = command.value(QStringLiteral("entry")).toInt();
        if (entry <= 0) {
            outcome.text = tr("Choose the player to knock out.");
            return outcome;
        }
        const QString who = seating.displayName(entry);
        if (!m_seats.knockOut(entry)) {
            outcome.text = tr("%1 is not in the tournament any more, or is the last player left.").arg(who);
            return outcome;
        }
        outcome.applied = true;
        outcome.text = tr("Knocked out %1").arg(who);
        return outcome;
    }
    if (name == QLatin1String("undoKnockOut")) {
        QString why;
        // A result of 0 means nobody was brought back, and the reason in why becomes the reply.
        const int entry = m_seats.undoKnockOut(&why);
        outcome.applied = entry != 0;
        outcome.text = entry ? tr("Brought back %1").arg(seating.displayName(entry)) : why;
        return outcome;
    }
    const int entry = m_seats.lateEntry(QString());
    if (!entry) {
        outcome.text = tr("Every open seat is taken. Add a table or open a closed seat on the Players tab "
                          "of the clock's computer, then add the entry.");
        return outcome;
    }
    outcome.applied = true;
    const Seat seat = seating.seatOf(entry);
    // The entry counts as added even without a valid seat; the reply then leaves out the table and
    // seat.
    outcome.text = seat.isValid()
                       ? tr("Added entry %1 at table %2, seat %3")
                             .arg(QString::number(entry), QString::number(seat.table), QString::number(seat.seat))
                       : tr("Added entry %1").arg(entry);
    return outcome;
}

QJsonObject RemoteCommands::state() const
{
    const RoundData data = m_engine.snapshot();
    QJsonObject commands;
    // The local object hides the method of the same name, hence the this->.
    for (const Command& command : this->commands()) {
        const QString name = QLatin1String(command.name);
        QJsonObject entry{{"enabled", refusal(name, command.action).isEmpty()}};
        // In English, as the page's own words: the page shows it in its viewer's language.
        if (name == QLatin1String("pauseResume"))
            entry.insert(QStringLiteral("label"), data.running ? QStringLiteral("Pause") : QStringLiteral("Resume"));
        if (name == QLatin1String("addRebuy"))
            entry.insert(QStringLiteral("shown"), m_rebuysShown);
        if (name == QLatin1String("addAddOn"))
            entry.insert(QStringLiteral("shown"), m_addOnsShown);
        commands.insert(name, entry);
    }
    QJsonObject state{{"commands", commands}, {"byEntry", m_seats.byEntry()}};
    if (m_seats.byEntry()) {
        // Names go only to paired phones: the room view's own state carries entry numbers alone.
        const Seating& seating = m_seats.seating();
        QJsonArray entries;
        for (const SeatEntry& entry : seating.entries()) {
            // The phone picks whom to knock out from this list, so players already out are left
            // off.
            if (entry.out)
                continue;
            const Seat seat = seating.seatOf(entry.number);
            QJsonObject item{{"entry", entry.number}, {"name", entry.name}};
            // An entry without a valid seat is still listed, just without the "table" and "seat"
            // keys.
            if (seat.isValid()) {
                item.insert(QStringLiteral("table"), seat.table);
                item.insert(QStringLiteral("seat"), seat.seat);
            }
            entries.append(item);
        }
        state.insert(QStringLiteral("entries"), entries);
    }
    return state;
}
