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

// The settings used when no readable settings file exists.
platform::PlistDict defaults();
} // namespace settings

namespace settings {
// The currency of the money figures: an ISO 4217 code, empty for the system locale's own.
inline const QString Currency = QStringLiteral("Currency");
// Payouts are paid in multiples of this many whole units.
inline const QString PayoutRounding = QStringLiteral("PayoutRounding");
// The money settings of the last tournament set up, the defaults of the next one.
inline const QString TournamentMoney = QStringLiteral("TournamentMoney");
} // namespace settings
