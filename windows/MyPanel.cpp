#include "MyPanel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>

#include "Log.h"

namespace {

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

MyPanel::MyPanel(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setFocusPolicy(Qt::StrongFocus);
    // A display window never keeps the application running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void MyPanel::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    m_currentFlags = int(event->modifiers());
    // A modifier on its own only changes the flags.
    if (isModifierKey(event->key()))
        return;
    // Qt reports the platform's shortcut modifier (Command on macOS) as Control.
    if (m_currentFlags & Qt::ControlModifier)
        platform::logLine(QStringLiteral("Key pressed was %1").arg(event->key()));
    // Holding a key down must not flip the pause or the full screen back and forth.
    if (!m_delegate || event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Escape:
        m_delegate->toggleFullScreen();
        break;
    case Qt::Key_Space:
        m_delegate->pauseRestart();
        break;
    default:
        break;
    }
}

void MyPanel::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    m_currentFlags = int(event->modifiers());
}

void MyPanel::closeEvent(QCloseEvent* event)
{
    // Only the user's request through the window system is the delegate's to decide; closes made by
    // the program itself (the end of a fade, quitting the application) always go through.
    if (!event->spontaneous() || !m_delegate || m_delegate->windowShouldClose(this))
        event->accept();
    else
        event->ignore();
}

void MyPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_delegate)
        m_delegate->windowResized(this, event->size());
}
