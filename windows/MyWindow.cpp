#include "MyWindow.h"

#include <QKeyEvent>
#include <QResizeEvent>

MyWindow::MyWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
}

void MyWindow::keyPressEvent(QKeyEvent* event)
{
    m_currentFlags = int(event->modifiers());
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_delegate)
            m_delegate->gofull(false);
        break;
    case Qt::Key_Space:
        if (!m_delegate || !m_delegate->inSitu()) {
            QMainWindow::keyPressEvent(event);
            return;
        }
        m_delegate->pauseResumeTournament();
        break;
    default:
        break;
    }
    event->accept();
}

void MyWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_delegate)
        m_delegate->windowResized(this, event->size());
}
