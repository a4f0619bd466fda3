#pragma once

#include <QList>
#include <QObject>

#include "DisplayCreator.h"
#include "RoundData.h"

class ClockFullScreen;
class ClockPage;
class DisplayController;
class MainWindow;
class SetupController;
class TournamentClock;

// The extra display windows: as many as wanted, each one more subscriber to the engine. A new one
// opens clear of the main window's controls, titled with the structure's name; before a tournament
// they show its first level as it would begin.
class DisplayWindows final : public QObject, public DisplayCreator {
    Q_OBJECT
public:
    DisplayWindows(MainWindow& window, ClockPage& page, SetupController& setup, TournamentClock& engine,
                   const ClockFullScreen& fullScreen, QObject* parent = nullptr);
    // Quitting closes the display windows at once.
    ~DisplayWindows() override;

    DisplayController* spawn();
    // The full-screen command given in a display window acts on that window. False: the window is none of theirs.
    bool toggleFullScreenOf(const QWidget* window);
    const QList<DisplayController*>& fed() const { return m_displays; }

    void removeDisplay(DisplayController* display) override;
    void pauseResumeTournament() override;

private:
    QString title() const;
    void place(DisplayController& display) const;
    RoundData preview() const;
    void refreshPreview();
    void fullScreenLeft();

    MainWindow& m_window;
    ClockPage& m_page;
    SetupController& m_setup;
    TournamentClock& m_engine;
    const ClockFullScreen& m_fullScreen;
    bool m_inSession = false;
    // The display windows still fed; every display controller is a child of this.
    QList<DisplayController*> m_displays;
};
