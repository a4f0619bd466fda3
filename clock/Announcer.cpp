#include "Announcer.h"

#include <QtGlobal>

#include "SpokenText.h"
#include "TournamentClock.h"

using namespace std::chrono_literals;

Announcer::Announcer(TournamentClock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
    connect(&m_clock, &TournamentClock::elementStarted, this,
            [this](const RoundData& data, bool afterBreak) { announce(elementSentence(data, afterBreak)); });
    connect(&m_clock, &TournamentClock::warningReached, this,
            [this](const RoundData& data) { announce(warningSentence(data)); });
    connect(&m_clock, &TournamentClock::tournamentEnded, this, [this] { announce(endSentence()); });
}

void Announcer::setOptions(const Options& options)
{
    m_options = options;
    m_clock.setWarningLead(options.speak ? std::chrono::seconds(options.warning) : 0s);
}

QString Announcer::elementSentence(const RoundData& data, bool afterBreak)
{
    const QString colourUp = data.colourUps.isEmpty() ? QString() : QLatin1Char(' ') + spoken::colourUp(data.colourUps);
    if (data.phase == RoundData::Phase::Break)
        return spoken::breakStarted(data.elementLength) + colourUp;
    if (data.phase != RoundData::Phase::Level || !data.hasLevel)
        return QString();
    const int level = data.currentRound + 1;
    return (afterBreak ? spoken::breakOver(level, data.smallBlind, data.bigBlind, data.ante)
                       : spoken::levelStarted(level, data.smallBlind, data.bigBlind, data.ante)) +
           colourUp;
}

// The time said is the time shown, in whole minutes: after a stall past the warning it is still true.
QString Announcer::warningSentence(const RoundData& data)
{
    if (data.phase != RoundData::Phase::Level)
        return QString();
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(data.shownTimeLeft());
    return spoken::timeLeftInLevel(minutes);
}

QString Announcer::endSentence()
{
    return spoken::tournamentOver();
}

void Announcer::announce(const QString& sentence)
{
    if (m_options.speak && !sentence.isEmpty())
        platform::say(sentence, m_options.voice);
}

void Announcer::say(const QString& sentence)
{
    announce(sentence);
}
