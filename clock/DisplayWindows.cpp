#include "DisplayWindows.h"

#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

#include "ClockFullScreen.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "FullScreenWindow.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "MenuShortcuts.h"
#include "MyPanel.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TournamentClock.h"
#include "WindowPlacement.h"

DisplayWindows::DisplayWindows(MainWindow& window, ClockPage& page, SetupController& setup, TournamentClock& engine,
                               const ClockFullScreen& fullScreen, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_page(page)
    , m_setup(setup)
    , m_engine(engine)
    , m_fullScreen(fullScreen)
{
    // The room's TV can be set up before the tournament: display windows show the first level meanwhile.
    connect(&setup, &SetupController::levelsChanged, this, [this] { refreshPreview(); });
    connect(&setup, &SetupController::enteredPlayersChanged, this, [this] { refreshPreview(); });
    // The title names the structure being played, which is fetched when a tournament begins.
    connect(&engine, &TournamentClock::roundDataChanged, this, [this](const RoundData& data) {
        if (data.inSession() && !m_inSession) {
            const QString name = title();
            for (DisplayController* display : std::as_const(m_displays))
                display->setDisplayTitle(name);
        }
        m_inSession = data.inSession();
    });
    connect(&fullScreen, &ClockFullScreen::changed, this, [this](bool on) {
        if (!on)
            fullScreenLeft();
    });
}

DisplayWindows::~DisplayWindows()
{
    for (DisplayController* display : findChildren<DisplayController*>(Qt::FindDirectChildrenOnly))
        display->closeDisplay();
}

DisplayController* DisplayWindows::spawn()
{
    auto* display = new DisplayController(this, this);
    connect(display, &DisplayController::displayClosed, this, [this](DisplayController* closed) {
        removeDisplay(closed);
        closed->deleteLater();
    });
    connect(&m_engine, &TournamentClock::roundDataChanged, display,
            [display](const RoundData& data) { display->showRoundData(data); });
    // The director's commands work from the room's screen too, windowed or full screen (the contents move).
    new MenuShortcuts(*display->content(), *m_window.menuBar(), display);
    display->setDisplayTitle(title());
    if (const RoundData now = m_engine.snapshot(); now.phase != RoundData::Phase::NotBegun)
        display->showRoundData(now);
    else
        display->showPreview(preview());
    place(*display);
    display->bringToFront();
    m_displays.append(display);
    return display;
}

bool DisplayWindows::toggleFullScreenOf(const QWidget* window)
{
    for (DisplayController* display : std::as_const(m_displays)) {
        if (display->owns(window)) {
            display->toggleFullScreen();
            return true;
        }
    }
    return false;
}

void DisplayWindows::removeDisplay(DisplayController* display)
{
    m_displays.removeOne(display);
    disconnect(&m_engine, nullptr, display, nullptr);
}

void DisplayWindows::pauseResumeTournament()
{
    m_engine.pauseResumeTournament();
}

QString DisplayWindows::title() const
{
    const QString name = m_setup.getMyLevels().getName();
    return name.isEmpty() ? QStringLiteral("Varnello") : QStringLiteral("Varnello \u2014 %1").arg(name);
}

// Before the first tournament: its first level with the players and stack entered so far.
RoundData DisplayWindows::preview() const
{
    const EnteredPlayers entered = m_setup.enteredPlayers();
    return m_engine.preview(m_setup.getMyLevels(), entered.players, entered.startingStack);
}

void DisplayWindows::refreshPreview()
{
    if (m_engine.snapshot().phase != RoundData::Phase::NotBegun || m_displays.isEmpty())
        return;
    const RoundData first = preview();
    const QString name = title();
    for (DisplayController* display : std::as_const(m_displays)) {
        display->setDisplayTitle(name);
        display->showPreview(first);
    }
}

void DisplayWindows::place(DisplayController& display) const
{
    MyPanel* window = display.displayWindow();
    // The places are for the whole window, its frame included; before it is first shown the window system
    // may not know the frame yet, so room for a title bar is kept.
    window->winId();
    const QMargins margins = window->windowHandle()->frameMargins();
    const QSize frameExtra =
        margins.isNull() ? QSize(8, 32) : QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect frame =
        placeNewWindow(window->size() + frameExtra, window->minimumSize() + frameExtra, m_window,
                       {m_window.menuBar(), m_window.tabView()->tabBar(), m_page.controlBar(),
                        m_setup.page().beginButton()});
    window->resize(frame.size() - frameExtra);
    window->move(frame.topLeft());
    // Over the full-screen clock it must be stacked above it, as the main window's own panels are.
    if (m_fullScreen.isOn() && fullscreen::screenOf(m_window) == screenForNewWindow(m_window)) {
        window->winId();
        window->windowHandle()->setTransientParent(m_window.windowHandle());
    }
}

// Display windows opened over the full-screen clock no longer need to stay above the main window.
void DisplayWindows::fullScreenLeft()
{
    for (DisplayController* display : std::as_const(m_displays))
        if (QWindow* handle = display->displayWindow()->windowHandle();
            handle && handle->transientParent() == m_window.windowHandle())
            handle->setTransientParent(nullptr);
}
