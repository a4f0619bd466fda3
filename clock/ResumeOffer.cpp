/*
 * Reads the saved tournament, describes it to the director and acts on the answer. offer() returns
 * at once if nothing was saved, and sets an unreadable file aside with a message. Otherwise it
 * asks in one of two panels, depending on whether the clock was running, and then either deletes
 * the file or calls resume(). resume() fills the setup tab, announces the tournament through
 * resuming() and only then opens it with the director.
 */
#include "ResumeOffer.h"

#include <QLocale>

#include "Alerts.h"
#include "LevelDataContainer.h"
#include "Log.h"
#include "RoomTexts.h"
#include "MoneySetup.h"
#include "SetupController.h"
#include "TimeSource.h"
#include "TournamentClock.h"
#include "TournamentState.h"
#include "TourneyController.h"

namespace {
// The figures of the offer are those of the last save, which can be up to half a minute before the stop.
QString savedAt(const SavedTournament& saved)
{
    return QLocale().toString(saved.savedAtUtc.toLocalTime().time(), QLocale::ShortFormat);
}
} // namespace

ResumeOffer::ResumeOffer(TourneyController& director, SetupController& setup, TournamentClock& engine, QObject* parent)
    : QObject(parent)
    , m_director(director)
    , m_setup(setup)
    , m_engine(engine)
{
}

void ResumeOffer::offer(const QString& stateFilePath)
{
    const QDateTime now = m_engine.timeSource().wallNowUtc();
    const tournamentstate::ReadResult found = tournamentstate::read(stateFilePath);
    if (found.status == tournamentstate::ReadResult::Status::None)
        return;
    if (found.status == tournamentstate::ReadResult::Status::Unreadable) {
        // An empty result means the file could not be moved, which selects the first of the two
        // messages below. The log takes the reason in English, the panel its translated text.
        const QString aside = tournamentstate::setAside(stateFilePath, now);
        qCWarning(lcVarnello).noquote() << QStringLiteral("unreadable tournament state %1 (%2), set aside as %3")
                                               .arg(stateFilePath, found.reason.english(), aside);
        platform::runAlertPanel(
            tr("Saved Tournament Unreadable"),
            aside.isEmpty() ? tr("The tournament saved in “%1” cannot be resumed: %2. The file could not be moved "
                                 "aside and stays as it is; Varnello starts without it.")
                                  .arg(stateFilePath, found.reason.text())
                            : tr("The tournament saved in “%1” cannot be resumed: %2. The file was kept as “%3”; "
                                 "Varnello starts without it.")
                                  .arg(stateFilePath, found.reason.text(), aside),
            tr("OK"));
        return;
    }
    const SavedTournament& saved = found.tournament;
    const qint64 secondsAway = std::chrono::duration_cast<std::chrono::seconds>(saved.timeAway(now)).count();
    // Whole minutes are rounded down: 45 seconds away reads "45 s", 150 seconds reads "2 min".
    const QString away = secondsAway < 60 ? QStringLiteral("%1 s").arg(QString::number(secondsAway))
                                          : tr("%1 min").arg(QString::number(secondsAway / 60));
    // The saved level counts from 0, so level 2 is shown as round 3.
    const QString place = saved.onBreak ? tr("the break after round %1").arg(saved.level + 1)
                                        : tr("round %1").arg(saved.level + 1);
    // The time left is rounded up to whole seconds, as on the clock itself: 61.2 seconds are given
    // as 62.
    const QString where =
        tr("%1 with %2 left, %3 of %4 players")
            .arg(place, roomtexts::minutesAndSeconds(std::chrono::ceil<std::chrono::seconds>(saved.timeLeft)),
                 QString::number(saved.playersRemaining), QString::number(saved.playersTotal));
    // Escape never discards: a running tournament's answers it with Resume Paused, a paused one's with
    // nothing at all, so the director picks.
    int answer = 0;
    // The panel result that means Discard. It is the second button, 0, in the running panel, but
    // the third, -1, in the paused one, so this value must change along with the button order.
    int discard = 0;
    if (saved.running) {
        answer = platform::runAlertPanel(
            tr("Resume Tournament"),
            tr("A tournament was running when Varnello stopped. It was last saved at %1, %2 ago: %3. "
                           "Resume it where it is now (the clock ran on meanwhile), resume it paused where it stood "
                           "when saved, or discard it?")
                .arg(savedAt(saved), away, where),
            tr("Resume"), tr("Discard"), tr("Resume Paused"));
    } else {
        answer = platform::runAlertPanel(
            tr("Resume Tournament"),
            tr("A paused tournament was open when Varnello stopped: %1. Resume it, paused as it was, or "
                           "discard it?")
                .arg(where),
            tr("Resume"), QString(), tr("Discard"));
        discard = -1;
    }
    if (answer == discard) {
        // Deleting the file keeps the next start from offering the discarded tournament again.
        tournamentstate::remove(stateFilePath);
        return;
    }
    // Resume counts the time away; Resume Paused takes the tournament up where it was saved.
    resume(saved, answer == 1);
}

void ResumeOffer::resume(const SavedTournament& saved, bool countTimeAway)
{
    // The setup tab is filled before the tournament opens, so it already matches the levels,
    // players and stack about to be played.
    m_setup.showResumedLevels(saved.structure);
    m_setup.showPlayersAndStack(saved.playersTotal, saved.startingStack);
    // The setup tab shows the money being played, so an edit there starts from it.
    m_setup.moneySetup().setMoney(saved.money.money());
    emit resuming(saved);
    // The time is read afresh instead of reusing the one from offer(), because the panel may have
    // stayed open: 3 minutes away plus 2 minutes until the answer count as 5.
    m_director.openTournament(saved.resumeStart(m_engine.timeSource().wallNowUtc(), countTimeAway));
    // Counting the time away can use up all the remaining levels, so the session is checked only
    // after opening.
    if (!m_engine.tourneyInSession())
        platform::runAlertPanel(tr("Tournament Over"),
                                tr("While Varnello was stopped, the clock of the saved tournament ran "
                                               "past its last level, so the tournament is over. Its last figures "
                                               "stay on the clock page."),
                                tr("OK"));
}
