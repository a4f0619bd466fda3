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
// The room view: on (1) or off (0), and the port it listens on.
inline const QString LiveView = QStringLiteral("LiveView");
inline const QString LiveViewPort = QStringLiteral("LiveViewPort");
inline constexpr int DefaultLiveViewPort = 8765;

// The settings used when no readable settings file exists.
platform::PlistDict defaults();
} // namespace settings
