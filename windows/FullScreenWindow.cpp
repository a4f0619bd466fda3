#include "FullScreenWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include "Log.h"
#include "MyWindow.h"

namespace fullscreen {

QRect takeScreen(const QRect& fallback)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry();
    platform::logLine(QStringLiteral("Couldn't capture the main display!"));
    return fallback;
}

MyWindow* openWindow(const QString& title, MyWindowDelegate* delegate, const QRect& frame, QWidget* content)
{
    auto* window = new MyWindow(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->setObjectName(QStringLiteral("fullScreenWindow"));
    // Closing it never quits the app: the windowed content comes back first.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setWindowTitle(title);
    // A frameless window shows no title; a screen reader still names it.
    window->setAccessibleName(QStringLiteral("%1, full screen").arg(title));
    window->setDelegate(delegate);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->setScreen(screen);
    window->setGeometry(frame);
    window->setCentralWidget(content);
    window->showFullScreen();
    window->raise();
    window->activateWindow();
    return window;
}

void closeWindow(MyWindow* window)
{
    bool released = QGuiApplication::primaryScreen() != nullptr;
    if (window) {
        window->setDelegate(nullptr);
        released = window->close() && released;
        window->deleteLater();
    }
    if (!released)
        platform::logLine(QStringLiteral("Couldn't release the display(s)!"));
}

} // namespace fullscreen
