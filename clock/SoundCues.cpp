#include "SoundCues.h"

#include "RoundData.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "Sound.h"
#include "TournamentClock.h"

SoundCues::SoundCues(TournamentClock& engine, const SettingsStore& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
    connect(&engine, &TournamentClock::elementStarted, this, [this](const RoundData& started) {
        const Cue cue = cueFor(started, m_settings.settings());
        if (!cue.path.isEmpty())
            platform::playSound(cue.path, cue.volume);
    });
    // The media framework loads on the sound thread when sounds are first needed (the first sound, or sounds
    // chosen in the preferences), not at start: a start with sounds on costs no more than one with them off.
    connect(&settings, &SettingsStore::changed, this, [this](SettingSet which) {
        if (which & (Setting::PlaySounds | Setting::RoundSound | Setting::BreakSound))
            prepare();
    });
}

SoundCues::Cue SoundCues::cueFor(const RoundData& started, const Settings& settings)
{
    if (!settings.playSounds)
        return {};
    if (started.phase == RoundData::Phase::Break)
        return {settings.breakSound, settings.breakVolume};
    if (started.phase == RoundData::Phase::Level)
        return {settings.roundSound, settings.roundVolume};
    return {};
}

void SoundCues::prepare() const
{
    const Settings& settings = m_settings.settings();
    if (settings.playSounds)
        platform::prepareSounds({settings.roundSound, settings.breakSound});
}
