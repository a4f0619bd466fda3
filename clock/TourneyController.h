#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include "DisplayCreator.h"
#include "FullScreenWindow.h"
#include "MyWindow.h"
#include "PropertyList.h"

class ChromeHider;
class ClockPage;
class DisplayController;
class LevelDataContainer;
class MainWindow;
class QLabel;
class QTimer;
class SetupController;

// How beginTournament treats a running tournament: ask first (a control), or end at once (the clock itself).
enum class EndMode { Confirm, Immediately };

// The clock engine and the main window's controller: counts levels and breaks down, builds the round
// data, drives the clock tab and the presets menu, scales the clock fonts and runs full-screen mode.
class TourneyController final : public QObject, public MyWindowDelegate, public DisplayCreator {
    Q_OBJECT
public:
    TourneyController(MainWindow& mainWindow, ClockPage& clockPage, SetupController& setupControl,
                      QObject* parent = nullptr);
    ~TourneyController() override;

    void awakeFromNib();

    // The engine.
    void beginTournament(EndMode mode);
    void pauseResumeTournament() override;
    void updateCountDown(); // the 0.1 s tick
    void setTimeDataForCurrentRound();
    void skipRoundClick();
    void previousRoundClick();
    void knockoutPlayer();
    void timerStop();
    bool tourneyInSession() const { return tourneyBegun == 1; }
    bool inSitu() const override { return tourneyBegun != 0; }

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

    // The clock state, read by the tests and the display windows.
    int getCurrentRound() const { return currentRound; }
    int getMinutes() const { return minutes; }
    int getSeconds() const { return seconds; }
    int getNextBreakMin() const { return nextBreakMin; }
    int getNextBreakSec() const { return nextBreakSec; }
    int getCentiSeconds() const { return centiSeconds; }
    int getPlayersRemaining() const { return playersRemaining; }
    bool isOnBreak() const { return onBreak != 0; }
    bool isTimerActive() const { return timerActive != 0; }
    int getEndAlertResult() const { return endAlertResult; }
    QTimer* getTimer() const { return timer; }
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
    void startTicking();
    void stopTicking();
    void endTournament();
    void playSound(const QString& soundKey, const QString& volumeKey) const;
    void setBeginTitles(const QString& title);
    void setTournamentControls(bool running);
    void takePresetsMenuActions();
    bool validLevel(int index) const;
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

    QTimer* timer = nullptr;
    QRect oldRect;
    int centiSeconds = 0;
    int baseHeight = 0;
    int m_isFullScreen = 0;
    int onBreak = 0;
    int playersRemaining = 0;
    int endAlertResult = 0;
    int currentRound = 1;
    int timerActive = 0;
    int tourneyBegun = 0;
    // Counts tournaments begun, so an end confirmation that returns late can tell its tournament is gone.
    int tournamentSerial = 0;
    LevelDataContainer* levels = nullptr;
    platform::PlistDict currentData;
    QHash<QString, double> fontSizes;
    QHash<QString, QLabel*> fontPointers;
    // The captions above the clock fields and their start-up point sizes: they grow with the fields.
    QHash<QLabel*, double> m_captionSizes;
    WindowFullScreen m_fullScreen;
    ChromeHider* m_chromeHider = nullptr; // child of this
    int m_tabBeforeFullScreen = 1;
    int seconds = 0;
    int minutes = 0;
    int nextBreakSec = 0;
    int nextBreakMin = 0;
    // The display windows still fed; every display controller is a child of this one.
    QList<DisplayController*> m_displays;
};
