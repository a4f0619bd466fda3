#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>

#include "MyPanel.h"
#include "MyWindow.h"
#include "PropertyList.h"
#include "RoundData.h"

class ChromeHider;
class ClockBoard;
class DisplayCreator;
class QAction;
class QMenu;
class QTimer;

namespace Ui {
class DisplayWindow;
}

// The controller of one extra display window: shows the round data it is sent on its clock board (which
// scales itself with its height), goes full screen and back, and fades the window out on close. Its context
// menu and a hint in its corner (shown while the mouse moves) offer the full screen and the way back.
class DisplayController final : public QObject, public MyPanelDelegate, public MyWindowDelegate {
    Q_OBJECT
public:
    // The creator is not owned and must outlive the window's close requests.
    explicit DisplayController(DisplayCreator* creator, QObject* parent = nullptr);
    ~DisplayController() override;

    // The round data on the window's board, as the clock page shows it.
    void showRoundData(const RoundData& data);
    // Before a tournament: the first level as it would begin, in the calm look.
    void showPreview(const RoundData& data);
    // The eight figures from the round data's dictionary; a missing key leaves its field as it was.
    void updateDisplayWithDictionary(const platform::PlistDict& roundData);
    // The window takes any size; the board's fonts follow the board's own height.
    QSize windowWillResize(QWidget* window, const QSize& proposedSize);
    // Tells the creator, starts the fade and keeps the window open for now.
    bool windowShouldClose(QWidget* window) override;
    // One step of the fade; the fade timer calls it every 50 ms.
    void fade();
    void pauseRestart() override;
    // Enters full screen when windowed, leaves it otherwise.
    void toggleFullScreen() override;
    // Whether the window is this display's, windowed or full screen.
    bool owns(const QWidget* window) const;
    // The board's context menu, as a right-click opens it.
    void showContextMenu(const QPoint& globalPos);
    QMenu* contextMenu() const { return m_menu.get(); }
    void bringToFront();
    // True while the display window is not shown: before its first showing and once it has closed.
    bool windowIsClosed() const;
    void setDisplayTitle(const QString& title);
    // Closes at once: no fade, and no removeDisplay for the creator.
    void closeDisplay();

    MyPanel* displayWindow() const { return m_displayWindow.get(); }
    // The board: in the display window, or in the full-screen window while full screen.
    QWidget* content() const;
    ClockBoard& board() const;
    bool isFullScreen() const { return m_isFullScreen; }
    MyWindow* fullScreenWindow() const { return m_mainWindow; }
    bool isFading() const { return m_timer != nullptr; }
    // The opacity the fade works with; the window shows it within its own precision.
    float alphaValue() const { return m_alpha; }

    // The full-screen window's keys: Escape and Space work there as in the display window.
    void switchFullScreen(bool mayEnter) override;
    bool inSitu() const override { return true; }
    void pauseResumeTournament() override;
    void windowResized(QWidget* window, const QSize& size) override;

signals:
    // The display window has closed, after a fade or by closeDisplay.
    void displayClosed(DisplayController* display);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterFullScreen();
    void leaveFullScreen();
    void finishClosing();
    void stopFadeTimer();
    void setAlpha(float alpha);

    std::unique_ptr<MyPanel> m_displayWindow;
    std::unique_ptr<Ui::DisplayWindow> m_ui;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_fullScreenItem = nullptr; // in m_menu
    ChromeHider* m_windowedHider = nullptr; // child of this
    QRect oldRect;
    QTimer* m_timer = nullptr;
    DisplayCreator* myCreator;
    bool m_isFullScreen = false;
    QPointer<MyWindow> m_mainWindow;
    float m_alpha = 1.0f;
};
