#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <chrono>
#include <optional>

#include "DisplayCreator.h"
#include "FullScreenWindow.h"
#include "MyWindow.h"
#include "PropertyList.h"
#include "RoundData.h"

class ChromeHider;
class ClockPage;
class DisplayController;
class LevelDataContainer;
class MainWindow;
class QLabel;
class SetupController;
class StartAtLevelPanel;
class TournamentClock;
struct ClockSettings;
struct SavedTournament;
struct TournamentStart;

// How beginTournament treats a running tournament: ask first (a control), or end at once (the clock itself).
enum class EndMode { Confirm, Immediately };

// A place to begin a tournament other than the start of the first level.
struct StartPlace {
    int level = 0;
    std::chrono::milliseconds timeLeft{0};
};

// The players and starting stack as entered for a new tournament.
struct EnteredPlayers {
    int players = 0;
    qint64 startingStack = 0;
};

// The main window's controller: drives the tournament clock from the clock tab's controls and the
// menus, shows its round data in the clock fields, runs the presets menu, scales the clock fonts
// and runs full-screen mode.
class TourneyController final : public QObject, public MyWindowDelegate, public DisplayCreator {
    Q_OBJECT
public:
    TourneyController(MainWindow& mainWindow, ClockPage& clockPage, SetupController& setupControl,
                      TournamentClock& engine, QObject* parent = nullptr);
    ~TourneyController() override;

    void awakeFromNib();

    // The tournament commands, carried out by the engine.
    void beginTournament(EndMode mode, const std::optional<StartPlace>& place = std::nullopt);
    // Start at Level…: begins at any level with any time left, or moves the running tournament there.
    void startAtLevel();
    // Set Time Left…: the time left of the current level or break.
    void setTimeLeft();
    StartAtLevelPanel* startAtLevelPanel() const;
    // Readies the players of the sounds the clock will play, so the first one does not stall the window.
    void prepareSounds() const;
    // At start-up: offers to resume the tournament the state file holds; sets an unreadable one aside.
    void offerToResume(const QString& stateFilePath);
    void pauseResumeTournament() override;
    // The play/pause control: before a tournament (and after one) it begins one.
    void playPauseClick();
    void updateCountDown();
    // At the last level it asks first, as ending the tournament does.
    void skipRoundClick();
    void previousRoundClick();
    void knockoutPlayer();
    void undoKnockout();
    void addEntry();
    void addTime(std::chrono::seconds delta);
    // The players field edited during a tournament: the players at the start change, the knock-outs stay.
    void playersEdited();
    bool tourneyInSession() const;
    bool inSitu() const override { return tourneyInSession(); }
    TournamentClock& engine() const { return m_engine; }

    // The round data and the clock fields.
    void populateCurrentRoundData();
    void updateDisplays();
    const platform::PlistDict& roundData() const { return currentData; }

    // The main window.
    void populatePresetsMenu();
    void showDisplay();
    void showEditor();
    void loadPane(int tag);
    void setLevels(LevelDataContainer* newLevels) { levels = newLevels; }

    // The extra display windows: as many as wanted, each fed every round data the clock shows.
    DisplayController* spawnDisplay();
    void removeDisplay(DisplayController* display) override;
    const QList<DisplayController*>& fedDisplays() const { return m_displays; }

    // Scaling and full screen.
    QSize windowWillResize(QWidget* window, const QSize& proposedSize);
    static QFont multiplyFont(const QFont& font, double factor, double baseSize);
    void windowResized(QWidget* window, const QSize& size) override;
    void gofull(bool fromControl) override;
    bool isFullScreen() const { return m_isFullScreen != 0; }
    // The window that shows the clock full screen: the main window itself, while full screen.
    MyWindow* fullScreenWindow() const;
    // Hides the tabs, the controls and the cursor of the full-screen clock while nobody touches them.
    ChromeHider& chromeHider() const { return *m_chromeHider; }

    // The clock state as last shown.
    int getCurrentRound() const { return m_shown.currentRound; }
    int getPlayersRemaining() const { return m_shown.playersRemaining; }
    bool isOnBreak() const { return m_shown.onBreak(); }
    bool isTimerActive() const { return m_shown.running; }
    int getEndAlertResult() const { return endAlertResult; }
    int getBaseHeight() const { return baseHeight; }
    const QHash<QString, double>& getFontSizes() const { return fontSizes; }
    const QHash<QString, QLabel*>& getFontPointers() const { return fontPointers; }
    static const QStringList& fontKeys();

signals:
    // Emitted by every updateDisplays with the round data just written into the clock fields.
    void roundDataUpdated(const platform::PlistDict& roundData);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void connectEngine();
    ClockSettings clockSettings() const;
    EnteredPlayers enteredPlayers() const;
    void showRoundData(const RoundData& data);
    void showRunning(bool running);
    void updateControls(const RoundData& data);
    void structureEdited();
    bool confirmEnd();
    bool mayReplaceLevels() const;
    bool mayQuit() const;
    void tournamentFinished();
    void openTournament(const TournamentStart& start);
    void resumeSaved(const SavedTournament& saved, bool countTimeAway);
    StartAtLevelPanel& startAtPanel();
    void startAtAccepted();
    void setBeginTitles(const QString& title);
    void setTournamentControls(bool running);
    void takePresetsMenuActions();
    void enterFullScreen();
    void leaveFullScreen();
    void updateFullScreenControls();
    void syncClockMenuItems();
    QString displayTitle() const;
    void placeDisplay(DisplayController& display) const;
    platform::PlistDict previewRoundData() const;
    void refreshDisplayPreview();

    MainWindow& mainWindow;
    ClockPage& clockPage;
    SetupController& setupControl;
    TournamentClock& m_engine;

    QRect oldRect;
    int baseHeight = 0;
    int m_isFullScreen = 0;
    int endAlertResult = 0;
    // Counts tournaments begun, so an end confirmation that returns late can tell its tournament is gone.
    int tournamentSerial = 0;
    LevelDataContainer* levels = nullptr;
    RoundData m_shown;
    platform::PlistDict currentData;
    QHash<QString, double> fontSizes;
    QHash<QString, QLabel*> fontPointers;
    QPointer<StartAtLevelPanel> m_startAtPanel;
    // The captions above the clock fields and their start-up point sizes: they grow with the fields.
    QHash<QLabel*, double> m_captionSizes;
    WindowFullScreen m_fullScreen;
    ChromeHider* m_chromeHider = nullptr; // child of this
    int m_tabBeforeFullScreen = 1;
    // The display windows still fed; every display controller is a child of this one.
    QList<DisplayController*> m_displays;
};
