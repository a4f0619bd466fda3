/*
 * Builds the default settings dictionary and translates the announcement settings between such a
 * dictionary and a Speech struct. speech() never rejects a dictionary: it starts from Speech's own
 * defaults and replaces or clamps stored values that do not fit. insertSpeech writes the same six
 * keys back, and defaults() uses it too, so the announcement defaults live in Speech alone.
 */
#include "Settings.h"

#include "Paths.h"

#include <algorithm>
#include <iterator>
#include <optional>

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
    insertSpeech(dict, Speech{});
    return dict;
}

Speech speech(const platform::PlistDict& dict)
{
    Speech read;
    // Text counts as a number too, as 5 may be stored as "5"; an absent key or another type gives
    // nullopt, so that value_or supplies the default.
    const auto number = [&dict](const QString& key) -> std::optional<int> {
        const platform::PlistValue* value = dict.find(key);
        if (value && (value->isNumber() || value->isString()))
            return value->toInt();
        return std::nullopt;
    };
    const auto text = [&dict](const QString& key) {
        const platform::PlistValue* value = dict.find(key);
        return value && value->isString() ? value->toString() : QString();
    };
    read.speak = number(SpeakAnnouncements).value_or(0) != 0;
    read.engine = text(SpeechEngine);
    read.voice = text(SpeechVoice);
    // A stored rate of 15 becomes 10, not the default.
    read.rate = std::clamp(number(SpeechRate).value_or(read.rate), -10, 10);
    read.volume = std::clamp(number(SpeechVolume).value_or(read.volume), 0, 100);
    const int warning = number(WarningMinutes).value_or(read.warningMinutes);
    // A stored 3 is no choice, so warningMinutes stays 1.
    if (std::find(std::begin(WarningChoices), std::end(WarningChoices), warning) != std::end(WarningChoices))
        read.warningMinutes = warning;
    return read;
}

void insertSpeech(platform::PlistDict& dict, const Speech& speech)
{
    dict.insert(SpeakAnnouncements, speech.speak ? 1 : 0);
    dict.insert(SpeechEngine, speech.engine);
    dict.insert(SpeechVoice, speech.voice);
    dict.insert(SpeechRate, speech.rate);
    dict.insert(SpeechVolume, speech.volume);
    dict.insert(WarningMinutes, speech.warningMinutes);
}

} // namespace settings
