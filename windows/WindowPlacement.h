#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where a new window opens: fully on a screen, the one after the main window's when there is one (where
// the room's TV usually is). On the main window's own screen it goes beside the main window when there is
// room, else between the widgets to keep clear (its tabs and its buttons), else anywhere on the screen.
QRect placeNewWindow(const QSize& wanted, const QSize& minimum, const QWidget& mainWindow,
                     const QList<QWidget*>& keepClear);

// The screen a new window opens on, by the rule above.
QScreen* screenForNewWindow(const QWidget& mainWindow);
