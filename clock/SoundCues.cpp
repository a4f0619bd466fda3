#include "SoundCues.h"

#include "Sound.h"
#include "TournamentClock.h"

SoundCues::SoundCues(TournamentClock& engine, std::function<ClockSettings()> settings, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{
    connect(&engine, &TournamentClock::soundRequested, this,
            [](const QString& path, int volume) { platform::playSound(path, volume); });
}

void SoundCues::prepare() const
{
    const ClockSettings settings = m_settings();
    if (settings.playSounds)
        platform::prepareSounds({settings.roundSound, settings.breakSound});
}
