#pragma once

#include <QString>

#include "PropertyList.h"
#include "Settings.h"

// The keys of the settings file, spelt out as the file spells them, for tests that write settings files
// of their own.
namespace settings {
inline const QString BreakLength = QStringLiteral("BreakLength");
inline const QString PlaySounds = QStringLiteral("PlaySounds");
inline const QString RoundVolume = QStringLiteral("RoundVolume");
inline const QString BreakVolume = QStringLiteral("BreakVolume");
inline const QString RoundSound = QStringLiteral("RoundSound");
inline const QString BreakSound = QStringLiteral("BreakSound");
inline const QString TimerVersion = QStringLiteral("TimerVersion");
inline const QString LiveView = QStringLiteral("LiveView");
inline const QString LiveViewPort = QStringLiteral("LiveViewPort");
inline const QString RoomViewNames = QStringLiteral("RoomViewNames");
inline const QString SpeakAnnouncements = QStringLiteral("SpeakAnnouncements");
inline const QString SpeechEngine = QStringLiteral("SpeechEngine");
inline const QString SpeechVoice = QStringLiteral("SpeechVoice");
inline const QString SpeechRate = QStringLiteral("SpeechRate");
inline const QString SpeechVolume = QStringLiteral("SpeechVolume");
inline const QString WarningMinutes = QStringLiteral("WarningMinutes");
inline const QString Currency = QStringLiteral("Currency");
inline const QString PayoutRounding = QStringLiteral("PayoutRounding");
inline const QString TournamentMoney = QStringLiteral("TournamentMoney");

// A new settings file's contents, with the sounds as full paths.
inline platform::PlistDict defaults()
{
    const Settings fresh = Settings::defaults();
    platform::PlistDict dict;
    settingsfile::write(dict, fresh, settingsfile::all());
    dict.insert(RoundSound, fresh.roundSound);
    dict.insert(BreakSound, fresh.breakSound);
    return dict;
}
} // namespace settings
