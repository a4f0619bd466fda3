/*
 * Chooses a screen and a rectangle for a new window that keep it off the main window where
 * possible. On another screen it is centred; on the same one the strips beside the main window are
 * tried first, then a place over it between the widgets to keep clear.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "FullScreenWindow.h"

namespace {
QRect globalRect(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

QSize fitted(const QSize& wanted, const QSize& minimum, const QSize& room)
{
    // The room has the last word: wanted 300, minimum 400 and room 350 give 350.
    return wanted.expandedTo(minimum).boundedTo(room);
}

bool fits(const QSize& size, const QSize& room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}
} // namespace

QScreen* screenForNewWindow(const QWidget& mainWindow)
{
    QScreen* own = fullscreen::screenOf(mainWindow);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || !own)
        return own;
    // The next screen in the list, wrapping round: from index 1 of 2, (1 + 1) % 2 gives 0.
    return screens.at((screens.indexOf(own) + 1) % screens.size());
}

QRect placeNewWindow(const QSize& wanted, const QSize& minimum, const QWidget& mainWindow,
                     const QList<QWidget*>& keepClear)
{
    QScreen* screen = screenForNewWindow(mainWindow);
    if (!screen)
        return {QPoint(0, 0), wanted};
    const QRect area = screen->availableGeometry();
    if (screen != fullscreen::screenOf(mainWindow) || !mainWindow.isVisible()) {
        QRect rect({0, 0}, fitted(wanted, minimum, area.size()));
        rect.moveCenter(area.center());
        return rect;
    }

    const QRect main = mainWindow.frameGeometry().intersected(area);
    // Right, left, below, above: the first strip that holds the minimum wins, not the largest.
    // With the area spanning 0 to 1919 and the main window 0 to 1199, the right strip starts at
    // 1200 and is 720 wide.
    const QList<QRect> beside = {
        QRect(QPoint(main.right() + 1, area.top()), area.bottomRight()),
        QRect(area.topLeft(), QPoint(main.left() - 1, area.bottom())),
        QRect(QPoint(area.left(), main.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(area.right(), main.top() - 1)),
    };
    for (const QRect& room : beside) {
        if (!room.isValid() || !fits(minimum, room.size()))
            continue;
        QRect rect(room.topLeft(), fitted(wanted, minimum, room.size()));
        // Beside the main window, level with its top where the room allows.
        if (room.height() == area.height())
            rect.moveTop(std::clamp(main.top(), room.top(), room.bottom() - rect.height() + 1));
        return rect;
    }

    // Over the main window, between the widgets to keep clear (its tabs above, its buttons below).
    int top = area.top();
    int bottom = area.bottom();
    for (const QWidget* widget : keepClear) {
        if (!widget || !widget->isVisible())
            continue;
        const QRect clear = globalRect(*widget);
        if (clear.center().y() < main.center().y())
            top = std::max(top, clear.bottom() + 1);
        else
            bottom = std::min(bottom, clear.top() - 1);
    }
    const QRect band(QPoint(area.left(), top), QPoint(area.right(), bottom));
    // When the widgets leave too little height for the minimum, the whole area is used and they
    // may be covered.
    const QRect room = band.isValid() && fits(minimum, band.size()) ? band : area;
    QRect rect(room.topLeft(), fitted(wanted, minimum, room.size()));
    rect.moveCenter({main.center().x(), rect.center().y()});
    // Centring on a main window near the edge could push the new one off the screen, so its left
    // edge is held within the area.
    rect.moveLeft(std::clamp(rect.left(), area.left(), std::max(area.left(), area.right() - rect.width() + 1)));
    return rect;
}
