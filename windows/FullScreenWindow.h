#pragma once

#include <QRect>
#include <QString>

class MyWindow;
class MyWindowDelegate;
class QScreen;
class QWidget;

namespace fullscreen {

// The screen a window is on, else the primary one; null when there is no screen at all.
QScreen* screenOf(const QWidget& window);

// The screen's frame, or the fallback (with a log line) when there is no screen to take.
QRect takeScreen(QScreen* screen, const QRect& fallback);

// Shows the content in a new frameless window over the frame of the screen; the caller owns the window.
MyWindow* openWindow(const QString& title, MyWindowDelegate* delegate, QScreen* screen, const QRect& frame,
                     QWidget* content);

// Gives the screen back: closes the window (deleted later, as its own key may have asked for
// this) and logs when it refuses to close or there is no screen to give back.
void closeWindow(MyWindow* window);

} // namespace fullscreen

// Puts a window itself full screen on the screen it is on and back into the frame it had. The window
// stays the one window of its panels, menus and shortcuts, so all of them keep working in full screen and
// every panel it opens is stacked above it by the window system.
class WindowFullScreen final {
public:
    explicit WindowFullScreen(QWidget& window);

    void enter();
    void leave();
    bool isOn() const { return m_on; }

private:
    QWidget& m_window;
    QRect m_frame;
    bool m_wasMaximized = false;
    bool m_on = false;
};
