/*
 * Compares the container's size hints with those of the last request let through and swallows the
 * request when neither has changed.
 */
#include "SizeHintGate.h"

#include <QEvent>
#include <QWidget>

SizeHintGate::SizeHintGate(QWidget* container)
    : QObject(container)
    , m_container(container)
{
    container->installEventFilter(this);
}

bool SizeHintGate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_container || event->type() != QEvent::LayoutRequest)
        return QObject::eventFilter(watched, event);
    const QSize hint = m_container->sizeHint();
    const QSize minimumHint = m_container->minimumSizeHint();
    // Both must match: a new minimum alone still has to reach the container.
    if (hint == m_hint && minimumHint == m_minimumHint)
        return true;
    m_hint = hint;
    m_minimumHint = minimumHint;
    return QObject::eventFilter(watched, event);
}
