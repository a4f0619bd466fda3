#pragma once

#include <QObject>
#include <QRect>

#include "FullScreenWindow.h"
#include "MyWindow.h"

class ChromeHider;
class ClockPage;
class FullScreenChrome;
class MainWindow;
class TournamentClock;

// The main window's full screen and its keys: Escape leaves full screen, Space pauses a running
// tournament. Full screen only says which screen; the clock's board sizes itself.
class ClockFullScreen final : public QObject, public MyWindowDelegate {
    Q_OBJECT
public:
    ClockFullScreen(MainWindow& window, ClockPage& page, TournamentClock& engine, QObject* parent = nullptr);
    ~ClockFullScreen() override;

    void toggle();
    bool isOn() const { return m_on; }
    // The window that shows the clock full screen: the main window itself, while full screen.
    MyWindow* window() const;
    // The menus, tabs and controls that float over the full-screen clock.
    const FullScreenChrome& chrome() const { return *m_chrome; }
    // Hides the tabs, the controls and the cursor of the full-screen clock while nobody touches them.
    ChromeHider& chromeHider() const { return *m_chromeHider; }

    void switchFullScreen(bool mayEnter) override;
    bool inSitu() const override;
    void pauseResumeTournament() override;
    void windowResized(QWidget* window, const QSize& size) override;

signals:
    void changed(bool on);

private:
    void enter();
    void leave();

    MainWindow& m_window;
    ClockPage& m_page;
    TournamentClock& m_engine;
    WindowFullScreen m_fullScreen;
    FullScreenChrome* m_chrome; // child of this
    ChromeHider* m_chromeHider; // child of this
    bool m_on = false;
    bool m_clockShownBefore = true;
};
