#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <optional>

class MainWindow;
class SetupController;
class StartAtLevelPanel;
class TournamentClock;
struct TournamentStart;

// How beginTournament treats a running tournament: ask first (a control), or end at once (the clock itself).
enum class EndMode { Confirm, Immediately };

// A place to begin a tournament other than the start of the first level.
struct StartPlace {
    int level = 0;
    std::chrono::milliseconds timeLeft{0};
};

// The tournament director's commands that need more than the engine: a tournament begun from what
// the setup tab holds, ends and skips past the last level confirmed first, a start at any level and
// the time left set through their panel, and the players field edited during a tournament.
class TourneyController final : public QObject {
    Q_OBJECT
public:
    TourneyController(MainWindow& window, SetupController& setup, TournamentClock& engine, QObject* parent = nullptr);
    ~TourneyController() override;

    void beginTournament(EndMode mode, const std::optional<StartPlace>& place = std::nullopt);
    // Begins the tournament from a given start (a tournament resumed): the setup tab follows it.
    void openTournament(const TournamentStart& start);
    // The play/pause control: before a tournament (and after one) it begins one.
    void playOrPause();
    // At the last level it asks first, as ending the tournament does.
    void skipLevel();
    // Whether skipping now would end the tournament (the last level is being played).
    bool skippingEnds() const;
    // Start at Level…: begins at any level with any time left, or moves the running tournament there.
    void startAtLevel();
    // Set Time Left…: the time left of the current level or break.
    void setTimeLeft();
    StartAtLevelPanel* startAtLevelPanel() const;
    // Tab 0, the setup, can always be shown this way; tab 1, the clock, only during a tournament.
    void loadPane(int tag);
    // The answer to the last question about ending the tournament (1: end it).
    int lastEndAnswer() const { return m_lastEndAnswer; }

private:
    void playersEdited(int typed);
    bool confirmEnd();
    bool mayReplaceLevels() const;
    bool mayQuit() const;
    void tournamentFinished();
    StartAtLevelPanel& startAtPanel();
    void startAtAccepted();

    MainWindow& m_window;
    SetupController& m_setup;
    TournamentClock& m_engine;
    int m_lastEndAnswer = 0;
    // Counts tournaments begun, so an end confirmation that returns late can tell its tournament is gone.
    int m_tournamentSerial = 0;
    QPointer<StartAtLevelPanel> m_startAtPanel;
};
