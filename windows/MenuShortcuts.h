#pragma once

#include <QObject>

class QMenuBar;
class QWidget;

// Keeps every command of a window's menus on the window itself, so their shortcuts work while the
// menu bar is hidden (in full screen), including the entries a menu gains later.
class MenuShortcuts final : public QObject {
    Q_OBJECT
public:
    MenuShortcuts(QWidget& window, QMenuBar& menuBar, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};
