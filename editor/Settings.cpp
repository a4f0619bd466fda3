#include "Settings.h"

#include "Paths.h"

namespace settings {

platform::PlistDict defaults()
{
    platform::PlistDict dict;
    dict.insert(BreakLength, QStringLiteral("5"));
    dict.insert(PlaySounds, 0);
    dict.insert(RoundVolume, 100);
    dict.insert(BreakVolume, 100);
    dict.insert(RoundSound, platform::defaultSoundPath(QStringLiteral("Glass")));
    dict.insert(BreakSound, platform::defaultSoundPath(QStringLiteral("Blow")));
    dict.insert(TimerVersion, CurrentTimerVersion);
    dict.insert(LiveView, 0);
    dict.insert(LiveViewPort, DefaultLiveViewPort);
    return dict;
}

} // namespace settings
