#pragma once

#include "PropertyList.h"

// Which of the two sounds (and volumes) a control or a request is about.
enum class SoundKind { Round, Break };

// The keys of the SettingsDictionary.
namespace settings {
inline const QString BreakLength = QStringLiteral("BreakLength");
inline const QString PlaySounds = QStringLiteral("PlaySounds");
inline const QString RoundVolume = QStringLiteral("RoundVolume");
inline const QString BreakVolume = QStringLiteral("BreakVolume");
inline const QString RoundSound = QStringLiteral("RoundSound");
inline const QString BreakSound = QStringLiteral("BreakSound");
inline const QString TimerVersion = QStringLiteral("TimerVersion");
inline const QString CurrentTimerVersion = QStringLiteral("0.17");
// Spoken announcements.
inline const QString SpeakAnnouncements = QStringLiteral("SpeakAnnouncements");
inline const QString SpeechEngine = QStringLiteral("SpeechEngine");
inline const QString SpeechVoice = QStringLiteral("SpeechVoice");
inline const QString SpeechRate = QStringLiteral("SpeechRate");
inline const QString SpeechVolume = QStringLiteral("SpeechVolume");
inline const QString WarningMinutes = QStringLiteral("WarningMinutes");
// The room view: on (1) or off (0), and the port it listens on.
inline const QString LiveView = QStringLiteral("LiveView");
inline const QString LiveViewPort = QStringLiteral("LiveViewPort");
inline constexpr int DefaultLiveViewPort = 8765;
// Whether the room view shows the players' names beside their seats (1) or only entry numbers (0, when missing).
inline const QString RoomShowsNames = QStringLiteral("RoomShowsNames");

// The settings used when no readable settings file exists.
platform::PlistDict defaults();

// The announcement settings, read with the defaults standing in for missing or unusable values.
struct Speech {
    bool speak = false;
    QString engine; // empty: the first engine installed
    QString voice;  // empty: the engine's default voice
    int rate = 0;   // -10 to 10
    int volume = 100;
    int warningMinutes = 1; // 0 (off), 1, 2 or 5
    bool operator==(const Speech&) const = default;
};
inline constexpr int WarningChoices[] = {0, 1, 2, 5};
Speech speech(const platform::PlistDict& dict);
void insertSpeech(platform::PlistDict& dict, const Speech& speech);
} // namespace settings

namespace settings {
// The currency of the money figures: an ISO 4217 code, empty for the system locale's own.
inline const QString Currency = QStringLiteral("Currency");
// Payouts are paid in multiples of this many whole units.
inline const QString PayoutRounding = QStringLiteral("PayoutRounding");
// The money settings of the last tournament set up, the defaults of the next one.
inline const QString TournamentMoney = QStringLiteral("TournamentMoney");
} // namespace settings
