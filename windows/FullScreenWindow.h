#pragma once

#include <QRect>
#include <QString>

class MyWindow;
class MyWindowDelegate;
class QWidget;

// The window that takes over the primary screen while a clock is shown full screen:
// frameless, above other windows, its keys going to the delegate.
namespace fullscreen {

// The primary screen's frame, or the fallback (with a log line) when there is no screen to take.
QRect takeScreen(const QRect& fallback);

// Shows the content in a new full-screen window over the frame; the caller owns the window.
MyWindow* openWindow(const QString& title, MyWindowDelegate* delegate, const QRect& frame, QWidget* content);

// Gives the screen back: closes the window (deleted later, as its own key may have asked for
// this) and logs when it refuses to close or there is no screen to give back.
void closeWindow(MyWindow* window);

} // namespace fullscreen
