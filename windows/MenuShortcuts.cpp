/*
 * Puts the entries of the menus found at construction on the window as well, then follows each
 * menu's later additions and removals through an event filter. Separators are left out.
 */
#include "MenuShortcuts.h"

#include <QActionEvent>
#include <QMenu>
#include <QMenuBar>

MenuShortcuts::MenuShortcuts(QWidget& window, QMenuBar& menuBar, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    for (QAction* entry : menuBar.actions()) {
        QMenu* menu = entry->menu();
        if (!menu)
            continue;
        menu->installEventFilter(this);
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                m_window.addAction(action);
    }
}

bool MenuShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends these to a menu when its action list changes; the event is passed on, as the menu
    // needs it too.
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved) {
        QAction* action = static_cast<QActionEvent*>(event)->action();
        if (event->type() == QEvent::ActionRemoved)
            m_window.removeAction(action);
        else if (!action->isSeparator())
            m_window.addAction(action);
    }
    return QObject::eventFilter(watched, event);
}
