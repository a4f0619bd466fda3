/*
 * Fills a screen in one of two ways: openWindow puts content into a separate frameless window that
 * closeWindow later disposes of, while WindowFullScreen switches an existing window there and
 * back. The second saves the frame and maximized state on enter for leave to restore, and m_on
 * makes repeated calls do nothing. A missing screen is logged and the work goes on.
 */
#include "FullScreenWindow.h"

#include <QCoreApplication>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Log.h"
#include "MyWindow.h"

namespace fullscreen {

// Null when there is no screen at all; takeScreen then hands back its fallback.
QScreen* screenOf(const QWidget& window)
{
    if (QScreen* screen = window.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

QRect takeScreen(QScreen* screen, const QRect& fallback)
{
    if (screen)
        return screen->geometry();
    platform::logLine(QStringLiteral("Couldn't capture the main display!"));
    return fallback;
}

MyWindow* openWindow(const QString& title, MyWindowDelegate* delegate, QScreen* screen, const QRect& frame,
                     QWidget* content)
{
    auto* window = new MyWindow(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->setObjectName(QStringLiteral("fullScreenWindow"));
    // Closing it never quits the app: the windowed content comes back first.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setWindowTitle(title);
    // A frameless window shows no title; a screen reader still names it.
    window->setAccessibleName(QCoreApplication::translate("FullScreenWindow", "%1, full screen").arg(title));
    window->setDelegate(delegate);
    if (screen)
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
        // close has to stand first: with released already false, the other order would skip it. A
        // refused close is only logged, as the window is deleted anyway.
        released = window->close() && released;
        window->deleteLater();
    }
    if (!released)
        platform::logLine(QStringLiteral("Couldn't release the display(s)!"));
}

} // namespace fullscreen

WindowFullScreen::WindowFullScreen(QWidget& window)
    : m_window(window)
{
}

void WindowFullScreen::enter()
{
    if (m_on)
        return;
    m_on = true;
    // Saved before the geometry changes below. Without the m_on guard, a second enter would save
    // the full-screen frame as the one to go back to.
    m_frame = m_window.geometry();
    m_wasMaximized = m_window.isMaximized();
    QScreen* screen = fullscreen::screenOf(m_window);
    const QRect frame = fullscreen::takeScreen(screen, m_frame);
    m_window.setGeometry(frame);
    m_window.showFullScreen();
    m_window.raise();
    m_window.activateWindow();
}

void WindowFullScreen::leave()
{
    if (!m_on)
        return;
    m_on = false;
    // A maximized window gets no setGeometry: m_frame then holds its maximized frame, not a normal
    // size to restore.
    if (m_wasMaximized) {
        m_window.showMaximized();
    } else {
        m_window.showNormal();
        // The window system usually restores the frame by itself; where it does not, this does.
        m_window.setGeometry(m_frame);
    }
    m_window.raise();
    m_window.activateWindow();
    if (!QGuiApplication::primaryScreen())
        platform::logLine(QStringLiteral("Couldn't release the display(s)!"));
}
