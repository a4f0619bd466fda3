#include "TourneyController.h"

#include <QCoreApplication>
#include <algorithm>

#include "Alerts.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "MoneySetup.h"
#include "PreferencesController.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "SetupController.h"
#include "StartAtLevelPanel.h"
#include "TournamentClock.h"

namespace {
void tellNotEnoughLevels()
{
    platform::runAlertPanel(QCoreApplication::translate("TourneyController", "Not Enough Levels"),
                            QCoreApplication::translate("TourneyController", "You must have at least one level to begin the tournament"),
                            QCoreApplication::translate("TourneyController", "OK"));
}
} // namespace

TourneyController::TourneyController(MainWindow& window, SetupController& setup, TournamentClock& engine,
                                     QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_setup(setup)
    , m_engine(engine)
{
    connect(&setup, &SetupController::playersEditingFinished, this, [this](int typed) { playersEdited(typed); });
    // During a tournament, edited levels show at once.
    connect(&setup, &SetupController::levelsChanged, &engine, [this] { m_engine.levelsEdited(); });
    // The players field shows who is in the tournament: late entries count.
    connect(&engine, &TournamentClock::roundDataChanged, this, [this](const RoundData& data) {
        if (data.inSession())
            m_setup.showPlayersInTournament(data.playersTotal);
        // The setup tab's summary shows what the clock shows while the tournament runs.
        m_setup.moneySetup().setRunningCounts(
            data.inSession() ? std::optional<MoneyCounts>(MoneyCounts{data.playersTotal, data.rebuys, data.addOns})
                             : std::nullopt);
    });
    connect(&engine, &TournamentClock::tournamentEnded, this, [this] { tournamentFinished(); });
    // Money settings changed on the setup tab or in the preferences reach the running tournament.
    connect(&setup.moneySetup(), &MoneySetup::moneyChanged, this,
            [this] { m_engine.setTournamentMoney(m_setup.getTournamentMoney()); });
    connect(&setup.settingsStore(), &SettingsStore::changed, this, [this](SettingSet which) {
        if (which & (Setting::Currency | Setting::PayoutRounding)) {
            m_engine.setCurrency(m_setup.settings().currency);
            m_engine.setTournamentMoney(m_setup.getTournamentMoney());
        }
    });
    setup.setReplaceLevelsGuard([this] { return mayReplaceLevels(); });
    setup.setTournamentRunningCheck([this] { return m_engine.tourneyInSession(); });
    window.addQuitCheck(this, [this] { return mayQuit(); });
}

TourneyController::~TourneyController()
{
    disconnect(&m_engine, nullptr, this, nullptr);
}

void TourneyController::beginTournament(EndMode mode, const std::optional<StartPlace>& place)
{
    if (m_engine.tourneyInSession()) {
        if (mode == EndMode::Confirm && !confirmEnd())
            return;
        m_lastEndAnswer = 1;
        m_engine.endTournament();
        return;
    }
    if (!m_setup.tournamentFieldsUsable())
        return;
    if (m_setup.getMyLevels().numberOfLevels() == 0) {
        tellNotEnoughLevels();
        return;
    }
    const EnteredPlayers entered = m_setup.enteredPlayers();
    TournamentStart start;
    start.players = entered.players;
    start.startingStack = entered.startingStack;
    start.money = MoneyLedger(m_setup.getTournamentMoney());
    start.currency = m_setup.settings().currency;
    if (place) {
        start.level = place->level;
        start.timeLeft = place->timeLeft;
    }
    openTournament(start);
}

void TourneyController::openTournament(const TournamentStart& start)
{
    ++m_tournamentSerial;
    m_setup.setTournamentRunning(true);
    m_engine.beginTournament(m_setup.getMyLevels(), start);
    if (!m_engine.tourneyInSession()) {
        m_setup.setTournamentRunning(false); // a resumed tournament whose time ran out while the app was away
        return;
    }
    m_window.showClock();
}

void TourneyController::playOrPause()
{
    if (m_engine.tourneyInSession()) {
        m_engine.pauseResumeTournament();
        return;
    }
    // Play, or Space on the focused play button, must not wipe the final figures of a tournament
    // from every screen, nor begin one by a stray key: beginning is confirmed, Cancel the keyboard's answer.
    const bool ended = m_engine.snapshot().phase == RoundData::Phase::Over;
    const QString message =
        ended ? tr("The final figures of the tournament that ended give way, on the clock and on every "
                               "display window, to the first level of a new tournament.")
              : tr("The clock begins the first level for the players and the stack on the Setup tab.");
    if (platform::runConfirmPanel(tr("Begin a New Tournament?"), message, tr("Begin"),
                                  tr("Cancel")) != 1 ||
        m_engine.tourneyInSession())
        return;
    beginTournament(EndMode::Confirm);
}

bool TourneyController::skippingEnds() const
{
    const RoundData now = m_engine.snapshot();
    const LevelDataContainer* played = m_engine.levels();
    return now.phase == RoundData::Phase::Level && played && now.currentRound + 1 >= played->numberOfLevels();
}

void TourneyController::skipLevel()
{
    // Past the last level there is only the end: one stray key must not get there.
    if (skippingEnds() && !confirmEnd())
        return;
    m_engine.skipRoundClick();
}

StartAtLevelPanel* TourneyController::startAtLevelPanel() const
{
    return m_startAtPanel;
}

void TourneyController::loadPane(int tag)
{
    if (tag == 0)
        m_window.showSetup();
    else if (tag == 1 && m_engine.tourneyInSession())
        m_window.showClock();
}

StartAtLevelPanel& TourneyController::startAtPanel()
{
    if (!m_startAtPanel) {
        m_startAtPanel = new StartAtLevelPanel(&m_window);
        connect(m_startAtPanel, &StartAtLevelPanel::accepted, this, [this] { startAtAccepted(); });
    }
    return *m_startAtPanel;
}

void TourneyController::startAtLevel()
{
    const LevelDataContainer& structure = m_setup.getMyLevels();
    const int count = structure.numberOfLevels();
    if (count == 0) {
        tellNotEnoughLevels();
        return;
    }
    const auto length = [&structure, count](int level) {
        return std::chrono::minutes(std::max(0, structure.getTimeAt(std::min(level, count - 1))));
    };
    const RoundData now = m_engine.snapshot();
    if (now.phase == RoundData::Phase::Level)
        startAtPanel().openStartAtLevel(structure, now.currentRound, now.timeLeft, true);
    else if (now.inSession())
        startAtPanel().openStartAtLevel(structure, now.currentRound + 1, length(now.currentRound + 1), true);
    else
        startAtPanel().openStartAtLevel(structure, 0, length(0), false);
}

void TourneyController::setTimeLeft()
{
    const RoundData now = m_engine.snapshot();
    if (!now.inSession())
        return;
    const QString element = now.onBreak() ? tr("the break") : tr("round %1").arg(now.currentRound + 1);
    startAtPanel().openSetTimeLeft(element, now.timeLeft);
}

void TourneyController::startAtAccepted()
{
    StartAtLevelPanel& panel = startAtPanel();
    if (panel.mode() == StartAtLevelPanel::Mode::SetTimeLeft) {
        m_engine.setTimeLeft(panel.timeLeft());
        return;
    }
    if (m_engine.tourneyInSession())
        m_engine.startAt(panel.level(), panel.timeLeft());
    else
        beginTournament(EndMode::Confirm, StartPlace{panel.level(), panel.timeLeft()});
}

// The players field edited during a tournament: the players at the start change, the knock-outs stay.
void TourneyController::playersEdited(int typed)
{
    if (!m_engine.tourneyInSession())
        return;
    const RoundData now = m_engine.snapshot();
    const int knockedOut = std::max(0, now.playersTotal - now.playersRemaining);
    if (typed > 0 && typed != now.playersTotal) {
        // Fewer players than were knocked out cannot have started: one is left at least.
        const int total = std::max(typed, knockedOut + 1);
        m_engine.setPlayers(total - knockedOut, total);
    }
    m_setup.showPlayers(m_engine.snapshot().playersTotal);
}

// True when the running tournament is to end. The clock keeps time while the question is open; the
// tournament may have ended meanwhile, and then there is nothing left to end.
bool TourneyController::confirmEnd()
{
    const int serial = m_tournamentSerial;
    // Space keeps pausing the clock, so the keyboard's answer here is Cancel.
    const int answer = platform::runConfirmPanel(tr("End Tournament"),
                                                 tr("Are you sure you want to end the current tournament?"),
                                                 tr("Yes"), tr("Cancel"));
    if (!m_engine.tourneyInSession() || serial != m_tournamentSerial)
        return false;
    m_lastEndAnswer = answer;
    return answer == 1;
}

bool TourneyController::mayReplaceLevels() const
{
    if (!m_engine.tourneyInSession())
        return true;
    return platform::runConfirmPanel(
               tr("Replace the levels of the running tournament?"),
               tr("The clock goes on at the same level and time, with the blinds of the new levels."),
               tr("Replace"), tr("Cancel")) == 1;
}

bool TourneyController::mayQuit() const
{
    if (!m_engine.tourneyInSession())
        return true;
    return platform::runConfirmPanel(tr("A Tournament Is Running"),
                                     tr("Quitting now stops the clock. The tournament is kept, and Varnello offers "
                                                    "to resume it at the next start. Quit anyway?"),
                                     tr("Quit"), tr("Cancel")) == 1;
}

// The end of a tournament, confirmed or run out: the controls come back, the fields keep the last values.
void TourneyController::tournamentFinished()
{
    m_lastEndAnswer = 1;
    m_setup.setTournamentRunning(false);
}
