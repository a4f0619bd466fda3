#pragma once

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

#include "MyWindow.h"

class QMenu;
class QTabWidget;

namespace Ui {
class MainWindow;
}

// The main window: menus and the tab view (tab 0 the setup editor, tab 1 the clock).
class MainWindow final : public MyWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The two tabs' pages, owned by the window from here on.
    void setPages(QWidget* setup, QWidget* clock);
    // Where the clock page is built: a page built elsewhere and moved in has its style sheet applied twice.
    QWidget* clockTab() const;
    void showSetup();
    void showClock();
    bool clockShown() const;
    // The tab view, whose bar gives way to a floating copy while the clock shows full screen.
    QTabWidget* tabView() const;
    // A page of its own in the tab bar, right after Setup.
    void addPageAfterSetup(QWidget* page, const QString& title);
    QMenu* presetsMenu() const;
    QMenu* levelsMenu() const;
    QMenu* tournamentMenu() const;

    // Every way of quitting (File > Quit, Ctrl+Q, the window's close box) asks these in the order they were
    // added; the first that answers false keeps the app open. A check lives as long as its context.
    void addQuitCheck(QObject* context, std::function<bool()> canQuit);
    bool canQuit();

signals:
    // The window has closed for good: the app ends.
    void quitAccepted();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct QuitCheck {
        QPointer<QObject> context;
        std::function<bool()> canQuit;
    };

    std::unique_ptr<Ui::MainWindow> m_ui;
    QList<QuitCheck> m_quitChecks;
    bool m_askingToQuit = false;
};
