#include "MyWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QToolButton>
#include <QToolTip>

namespace {
// A widget that takes typed text keeps its Space: a line edit, a table's cell editor, a spin box.
bool takesText(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_InputMethodEnabled);
}

// A button of a command that Space must not give (beginning a tournament): Space is the clock's key,
// and a director who has just ended a tournament and presses it must not wipe the final figures.
bool deliberate(const QObject* receiver)
{
    const auto* button = qobject_cast<const QToolButton*>(receiver);
    return button && button->defaultAction() && button->defaultAction()->property(MyWindow::NotBySpace).toBool();
}
} // namespace

MyWindow::MyWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    // Space must pause the clock even when a push button of the window has the focus, which would
    // otherwise take the key as a click; the filter sees the key before the focused widget does.
    qApp->installEventFilter(this);
}

bool MyWindow::spacePausesFor(QObject* receiver) const
{
    if (!receiver->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(receiver);
    if (widget == this || widget->window() != this || takesText(widget))
        return false;
    return m_delegate && m_delegate->inSitu();
}

bool MyWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space)
        return QMainWindow::eventFilter(watched, event);
    if (!spacePausesFor(watched)) {
        if (!deliberate(watched))
            return QMainWindow::eventFilter(watched, event);
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
            auto* button = static_cast<QToolButton*>(watched);
            QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())),
                               tr("Space pauses and resumes a running clock; it does not begin a tournament. "
                                  "To begin one, press Return or click %1.")
                                   .arg(button->defaultAction()->text()),
                               button);
        }
        return true;
    }
    // With any modifier: Shift+Space on a focused button must pause, not press the button.
    if (type == QEvent::KeyPress) {
        m_currentFlags = int(key->modifiers());
        // A held Space bar would toggle the clock over and over.
        if (!key->isAutoRepeat())
            m_delegate->pauseResumeTournament();
    }
    return true;
}

void MyWindow::keyPressEvent(QKeyEvent* event)
{
    m_currentFlags = int(event->modifiers());
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_delegate)
            m_delegate->switchFullScreen(false);
        break;
    case Qt::Key_Space:
        if (!m_delegate || !m_delegate->inSitu()) {
            QMainWindow::keyPressEvent(event);
            return;
        }
        if (!event->isAutoRepeat())
            m_delegate->pauseResumeTournament();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // During a tournament Space belongs to the clock, so Return works the focused button or check box:
        // without a mouse every control stays usable.
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
            button && button->isEnabled() && !event->isAutoRepeat() &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            button->click();
        break;
    default:
        break;
    }
    event->accept();
}

void MyWindow::keyReleaseEvent(QKeyEvent* event)
{
    m_currentFlags = int(event->modifiers());
    QMainWindow::keyReleaseEvent(event);
}

void MyWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_delegate)
        m_delegate->windowResized(this, event->size());
}
