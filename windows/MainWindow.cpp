#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QWindow>

#include "ui_MainWindow.h"

MainWindow::MainWindow(QWidget* parent)
    : MyWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
{
    m_ui->setupUi(this);
    // The marker shows while the levels in the editor hold changes not stored in a preset.
    setWindowTitle(windowTitle() + QStringLiteral("[*]"));
    connect(m_ui->actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->actionShowEditor, &QAction::triggered, this, [this] { showSetup(); });
    connect(m_ui->actionShowClock, &QAction::triggered, this, [this] { showClock(); });
}

void MainWindow::setPages(QWidget* setup, QWidget* clock)
{
    // At the smallest window the setup page scrolls rather than squash its fields and the level table.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("setupScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(setup);
    m_ui->editorTabLayout->addWidget(scroll);
    m_ui->clockTabLayout->addWidget(clock);
}

QWidget* MainWindow::clockTab() const
{
    return m_ui->clockTab;
}

void MainWindow::showSetup()
{
    m_ui->tabView->setCurrentWidget(m_ui->editorTab);
}

void MainWindow::showClock()
{
    m_ui->tabView->setCurrentWidget(m_ui->clockTab);
}

bool MainWindow::clockShown() const
{
    // By the page, not its place: other tabs may stand between Setup and the clock.
    return m_ui->tabView->currentWidget() == m_ui->clockTab;
}

QTabWidget* MainWindow::tabView() const
{
    return m_ui->tabView;
}

void MainWindow::addPageAfterSetup(QWidget* page, const QString& title)
{
    m_ui->tabView->insertTab(m_ui->tabView->indexOf(m_ui->editorTab) + 1, page, title);
}

QMenu* MainWindow::presetsMenu() const
{
    return m_ui->presetsMenu;
}

QMenu* MainWindow::levelsMenu() const
{
    return m_ui->levelsMenu;
}

QMenu* MainWindow::tournamentMenu() const
{
    return m_ui->tournamentMenu;
}

MainWindow::~MainWindow() = default;

void MainWindow::addQuitCheck(QObject* context, std::function<bool()> canQuit)
{
    m_quitChecks.append({context, std::move(canQuit)});
}

bool MainWindow::canQuit()
{
    // A copy: a check may open windows or run the event loop while it asks.
    const QList<QuitCheck> checks = m_quitChecks;
    for (const QuitCheck& check : checks)
        if (check.context && !check.canQuit())
            return false;
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window manager's close box still reaches this window while a quit question is open, and Qt
    // takes a close during a close as accepted: the open question answers for both.
    if (m_askingToQuit) {
        event->ignore();
        return;
    }
    m_askingToQuit = true;
    QWindow* handle = windowHandle();
    if (handle)
        handle->installEventFilter(this);
    const bool quit = canQuit();
    if (handle)
        handle->removeEventFilter(this);
    m_askingToQuit = false;
    if (!quit) {
        event->ignore();
        return;
    }
    MyWindow::closeEvent(event);
    emit quitAccepted();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_askingToQuit && watched == windowHandle() && event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return MyWindow::eventFilter(watched, event);
}
