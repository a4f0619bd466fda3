#pragma once

#include <QObject>
#include <QString>

#include <chrono>

#include "RoundData.h"
#include "Speech.h"

class TournamentClock;

// Says what the room must hear: each new level and break, the end of a break, a warning a chosen time
// before a level ends, and the end of the tournament. It listens to the engine and speaks through the
// speech seam, which waits for the level or break sound to finish; nothing here holds the clock up.
class Announcer final : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool speak = false;
        std::chrono::minutes warning{0}; // 0: no warning
        platform::SpeechOptions voice;
        bool operator==(const Options&) const = default;
    };

    explicit Announcer(TournamentClock& clock, QObject* parent = nullptr);

    void setOptions(const Options& options);
    const Options& options() const { return m_options; }

    // Another part's news for the room (a table move), spoken when announcements are on.
    void say(const QString& sentence);
    void say(const platform::SpeechText& sentence);

    // What is said for each event, worded for the voice; empty when there is nothing to say.
    static QString elementSentence(const RoundData& data, bool afterBreak, const platform::SpeechWording& wording = {});
    static QString warningSentence(const RoundData& data, const platform::SpeechWording& wording = {});
    static QString endSentence(const platform::SpeechWording& wording = {});

private:
    // Nothing is queued when there is nothing to say: the sentence is tried in English first.
    void announce(const platform::SpeechText& sentence);

    TournamentClock& m_clock;
    Options m_options;
};
