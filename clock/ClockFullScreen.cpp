#include "ClockFullScreen.h"

#include "ChromeHider.h"
#include "ClockBoard.h"
#include "ClockPage.h"
#include "FullScreenChrome.h"
#include "MainWindow.h"
#include "TournamentClock.h"

ClockFullScreen::ClockFullScreen(MainWindow& window, ClockPage& page, TournamentClock& engine, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_page(page)
    , m_engine(engine)
    , m_fullScreen(window)
    , m_chrome(new FullScreenChrome(window, page, page.board(), *page.controlBar(), this))
    , m_chromeHider(new ChromeHider(window, this))
{
    m_chromeHider->setChrome(m_chrome->chrome());
    m_chromeHider->setHideWhen([this] { return m_window.clockShown(); });
    // Another page, or the clock again: everything shows for a moment, as after any input.
    connect(m_chrome, &FullScreenChrome::pageFollowed, this, [this] {
        if (m_chromeHider->isOn())
            m_chromeHider->inputSeen();
    });
}

ClockFullScreen::~ClockFullScreen()
{
    m_chromeHider->stop();
}

MyWindow* ClockFullScreen::window() const
{
    return m_on ? &m_window : nullptr;
}

void ClockFullScreen::toggle()
{
    if (m_on)
        leave();
    else
        enter();
}

void ClockFullScreen::switchFullScreen(bool mayEnter)
{
    if (m_on)
        leave();
    else if (mayEnter)
        enter();
}

bool ClockFullScreen::inSitu() const
{
    return m_engine.tourneyInSession();
}

void ClockFullScreen::pauseResumeTournament()
{
    m_engine.pauseResumeTournament();
}

// The clock's board follows its own size, full screen included.
void ClockFullScreen::windowResized(QWidget* /*window*/, const QSize& /*size*/)
{
}

void ClockFullScreen::enter()
{
    m_on = true;
    // Full screen is for the room: it shows the clock, and leaving goes back to the page the user was on.
    m_clockShownBefore = m_window.clockShown();
    m_window.showClock();
    m_fullScreen.enter();
    m_chrome->start();
    m_chromeHider->start();
    emit changed(true);
}

void ClockFullScreen::leave()
{
    m_on = false;
    m_chromeHider->stop();
    m_chrome->stop();
    m_fullScreen.leave();
    if (m_window.clockShown() && !m_clockShownBefore)
        m_window.showSetup();
    emit changed(false);
}
