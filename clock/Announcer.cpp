/*
 * Turns three signals of the engine into sentences and hands them to the platform's speech. Each
 * handler wraps its sentence in a function of the wording, so the text can be built again for the
 * voice that says it. The static functions decide what is said, and an empty string from them
 * means silence. Whatever the source, announce() is the one gate before speech.
 */
#include "Announcer.h"

#include <QtGlobal>

#include "SpokenText.h"
#include "TournamentClock.h"

using namespace std::chrono_literals;

Announcer::Announcer(TournamentClock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
    using platform::SpeechWording;
    // The round data is captured by value, because the sentence may be built after the signal's
    // reference has ended.
    connect(&m_clock, &TournamentClock::elementStarted, this, [this](const RoundData& data, bool afterBreak) {
        announce([data, afterBreak](const SpeechWording& wording) { return elementSentence(data, afterBreak, wording); });
    });
    connect(&m_clock, &TournamentClock::warningReached, this, [this](const RoundData& data) {
        announce([data](const SpeechWording& wording) { return warningSentence(data, wording); });
    });
    connect(&m_clock, &TournamentClock::tournamentEnded, this,
            [this] { announce([](const SpeechWording& wording) { return endSentence(wording); }); });
}

void Announcer::setOptions(const Options& options)
{
    m_options = options;
    // With speech off the lead is zero, whatever warning is chosen, so the engine is not asked for
    // a warning nobody would hear.
    m_clock.setWarningLead(options.speak ? std::chrono::seconds(options.warning) : 0s);
}

QString Announcer::elementSentence(const RoundData& data, bool afterBreak, const platform::SpeechWording& wording)
{
    QList<spoken::Chip> chips;
    for (const RoundChip& chip : data.colourUps)
        chips.append({chip.value, chip.name});
    // The space belongs to the colour-up, so a sentence without chips ends cleanly.
    const QString colourUp = chips.isEmpty() ? QString() : QLatin1Char(' ') + spoken::colourUp(chips, wording);
    if (data.phase == RoundData::Phase::Break)
        return spoken::breakStarted(data.elementLength, wording) + colourUp;
    // Outside a level and a break nothing is said, not even a colour-up.
    if (data.phase != RoundData::Phase::Level || !data.hasLevel)
        return QString();
    // currentRound counts from 0, so round 0 is spoken as level 1.
    const int level = data.currentRound + 1;
    return (afterBreak ? spoken::breakOver(level, data.smallBlind, data.bigBlind, data.ante, wording)
                       : spoken::levelStarted(level, data.smallBlind, data.bigBlind, data.ante, wording)) +
           colourUp;
}

// The time said is the time shown, in whole minutes: after a stall past the warning it is still true.
QString Announcer::warningSentence(const RoundData& data, const platform::SpeechWording& wording)
{
    if (data.phase != RoundData::Phase::Level)
        return QString();
    // Rounded up: 4:59 is said as five minutes, and so is 5:00, but 5:01 as six.
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(data.shownTimeLeft());
    return spoken::timeLeftInLevel(minutes, wording);
}

QString Announcer::endSentence(const platform::SpeechWording& wording)
{
    return spoken::tournamentOver(wording);
}

void Announcer::announce(const platform::SpeechText& sentence)
{
    // Only the emptiness of this trial text counts; the function itself is passed on, so it must
    // bear being called more than once.
    if (m_options.speak && !sentence(platform::SpeechWording{}).isEmpty())
        platform::say(sentence, m_options.voice);
}

void Announcer::say(const QString& sentence)
{
    // A fixed text ignores the wording and sounds the same for each voice.
    announce([sentence](const platform::SpeechWording&) { return sentence; });
}

void Announcer::say(const platform::SpeechText& sentence)
{
    announce(sentence);
}
