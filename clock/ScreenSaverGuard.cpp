/*
 * Turns every round-data change of the tournament clock into a hold or release of the screen
 * inhibitor, with m_held letting through only real changes of state.
 */
#include "ScreenSaverGuard.h"

#include "ScreenInhibitor.h"
#include "TournamentClock.h"

ScreenSaverGuard::ScreenSaverGuard(TournamentClock& engine, QObject* parent)
    : QObject(parent)
{
    connect(&engine, &TournamentClock::roundDataChanged, this, [this](const RoundData& data) { hold(data.running); });
}

ScreenSaverGuard::~ScreenSaverGuard()
{
    // Gives the hold back if the clock was still running.
    hold(false);
}

void ScreenSaverGuard::hold(bool on)
{
    if (on == m_held)
        return;
    m_held = on;
    if (on)
        platform::ScreenInhibitor::inhibit(tr("A tournament clock is running"));
    else
        platform::ScreenInhibitor::release();
}
