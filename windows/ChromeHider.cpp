#include "ChromeHider.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

ChromeHider::ChromeHider(QWidget& window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(IdleTime);
    connect(&m_idle, &QTimer::timeout, this, [this] { idleElapsed(); });
}

ChromeHider::~ChromeHider()
{
    if (m_on)
        qApp->removeEventFilter(this);
}

void ChromeHider::setChrome(const QList<QWidget*>& chrome)
{
    m_chrome.clear();
    for (QWidget* widget : chrome)
        m_chrome.append(widget);
}

void ChromeHider::start()
{
    if (!m_on) {
        m_on = true;
        qApp->installEventFilter(this);
    }
    inputSeen();
}

void ChromeHider::stop()
{
    if (m_on)
        qApp->removeEventFilter(this);
    m_on = false;
    m_idle.stop();
    showChrome();
}

void ChromeHider::inputSeen()
{
    showChrome();
    if (m_on)
        m_idle.start();
}

void ChromeHider::idleElapsed()
{
    m_idle.stop();
    if (!m_on || (m_hideWhen && !m_hideWhen()))
        return;
    // An open menu, or the pointer resting on a control, is someone at work: wait for the next spell.
    if (QApplication::activePopupWidget() || pointerOnChrome()) {
        m_idle.start();
        return;
    }
    for (QWidget* widget : std::as_const(m_chrome))
        if (widget)
            widget->hide();
    m_window.setCursor(Qt::BlankCursor);
    m_hidden = true;
}

void ChromeHider::showChrome()
{
    if (!m_hidden)
        return;
    m_hidden = false;
    for (QWidget* widget : std::as_const(m_chrome))
        if (widget)
            widget->show();
    m_window.unsetCursor();
}

bool ChromeHider::pointerOnChrome() const
{
    for (const QPointer<QWidget>& widget : m_chrome)
        if (widget && widget->isVisible() && widget->underMouse())
            return true;
    return false;
}

bool ChromeHider::belongsToWindow(QObject* object) const
{
    if (object == m_window.windowHandle())
        return true;
    return object->isWidgetType() && static_cast<QWidget*>(object)->window() == &m_window;
}

bool ChromeHider::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        // Only the window itself: a widget's move would count the same motion twice. Showing and hiding
        // widgets can make the window system repeat the last position, which is no input.
        if (watched != m_window.windowHandle())
            break;
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (at != m_lastMouse) {
            m_lastMouse = at;
            inputSeen();
        }
        break;
    }
    case QEvent::Hide:
        // A panel over the full-screen window closed: the keys go back to the window, where the clock's
        // Space and Escape are, even without a window manager to hand them over.
        if (m_takesKeysBack && watched != &m_window && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            QTimer::singleShot(0, this, [this] {
                if (m_on && !QApplication::activeWindow() && m_window.isVisible())
                    m_window.activateWindow();
            });
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        if (belongsToWindow(watched))
            inputSeen();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
