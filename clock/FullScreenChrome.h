#pragma once

#include <QObject>

class MainWindow;
class QMenuBar;
class QTabBar;
class QWidget;

// In the main window's full screen the clock page fills the screen and its chrome floats over the board:
// the menus and tabs along the top edge, the clock's controls along the bottom of the board. Showing or
// hiding them never moves or resizes the board. On any other page the window's own menu and tab bars come
// back, as that page is laid out with them.
class FullScreenChrome final : public QObject {
    Q_OBJECT
public:
    FullScreenChrome(MainWindow& window, QWidget& clockPage, QWidget& board, QWidget& controlBar,
                     QObject* parent = nullptr);

    void start();
    void stop();
    // What hides while nobody touches the full-screen clock: the floating menus and tabs, the controls.
    QList<QWidget*> chrome() const;
    // True while the chrome floats over the board (full screen on the clock page).
    bool floating() const { return m_floating; }

signals:
    // Full screen went to another page or came back to the clock.
    void pageFollowed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void floatOver();
    void dock();
    void place();
    void showWindowBars(bool shown);
    void copyTabs();

    MainWindow& m_window;
    QWidget& m_page;
    QWidget& m_board;
    QWidget& m_controls;
    QWidget* m_top;       // child of the page: the menus and the tabs
    QMenuBar* m_menus;    // the window's menus, in the top strip
    QTabBar* m_tabs;      // the window's tabs, in the top strip
    bool m_on = false;
    bool m_floating = false;
    bool m_copying = false;
};
