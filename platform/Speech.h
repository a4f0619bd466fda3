#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

#include "Reason.h"
#include "SpeechWording.h"

namespace platform {

// How an announcement is spoken. No engine or voice named: the first engine installed, with its own default voice
// for the language.
struct SpeechOptions {
    QString engine;
    QString voice;
    int rate = 0;     // -10 slowest to 10 fastest; 0 is the voice's own pace
    int volume = 100; // 0 to 100
    // The room's language, a code of platform/Languages. An engine without a voice for it speaks English.
    QString language = QStringLiteral("en");
    bool operator==(const SpeechOptions&) const = default;
};

// An announcement that is worded once it is known which voice says it: in its language, numbers as it reads
// them best.
using SpeechText = std::function<QString(const SpeechWording&)>;

// The speech engines installed, the steadiest first (speech-dispatcher before flite). Loads none of them.
QStringList speechEngines();
// The name the director knows an engine by: "speechd" is "speech-dispatcher".
QString speechEngineTitle(const QString& engine);

// Whether an engine reads numbers written in digits well in a language (speech-dispatcher's espeak-ng does, in
// each of the app's languages); where it does not, they are written in words.
bool speechReadsDigits(const QString& engine, const QString& language);

// Starts an engine off the GUI thread if it is not running yet and tells its voices for the language through
// SpeechStatus::voicesListed, or why it cannot start through SpeechStatus::cannotStart.
void listSpeechVoices(const QString& engine, const QString& language = QStringLiteral("en"));

// Queues an announcement and returns at once. It is spoken whole once every sound playing has finished and
// what is being said has been said; an announcement still waiting is replaced, as it no longer tells what is
// happening. An engine is started at its first announcement, never before. When the engine breaks off, the
// announcement is said again whole, and then sentence by sentence; what still was not said is told.
void say(const SpeechText& text, const SpeechOptions& options = {});
// A text that reads the same for every voice.
void say(const QString& text, const SpeechOptions& options = {});

// How long an engine is waited for before it counts as broken off (a text) or as unable to start.
struct SpeechPatience {
    int startMs = 15000;
    int textMs = 30000;
};
// Tests of the real engines wait less.
void setSpeechPatience(const SpeechPatience& limits);

// Tells whoever shows it what the speech engines did.
class SpeechStatus final : public QObject {
    Q_OBJECT
public:
    static SpeechStatus& instance();

signals:
    // The voices an engine speaks a language with; defaultVoice is the one used when none is chosen. language is
    // the one asked for, or "en" when the engine has no voice for it and speaks English instead.
    void voicesListed(const QString& engine, const QStringList& voices, const QString& defaultVoice,
                      const QString& language);
    void cannotStart(const QString& engine, const platform::Reason& reason);
    // The whole announcement was said; brokeOff: only after the engine had broken off and started again.
    void spoken(const QString& engine, const QString& voice, const QString& text, bool brokeOff);
    // These parts of the announcement were never said, even when tried again.
    void notSaid(const QString& engine, const QString& voice, const QStringList& unsaid,
                 const platform::Reason& reason);
};

// The test form: nothing is spoken. A test engine takes each text the moment it would begin and records it;
// it can be told to break off on chosen texts, as flite does now and then.
struct SpokenSentence {
    QString text;
    SpeechOptions options;
    bool operator==(const SpokenSentence&) const = default;
};

class SpeechRecorder final {
public:
    static void enable();
    static void disable();
    // Every text handed to an engine, retries included.
    static QList<SpokenSentence> spoken();
    static QStringList spokenTexts();
    // The texts the engine said to the end.
    static QStringList heardTexts();
    static void clear();
    // The engines and voices the recorder stands in for; by default one engine "test" with "Alice" and "Bob",
    // whose default voice is the first. These voices speak English.
    static void setEngines(const QList<QPair<QString, QStringList>>& engines);
    // An engine's voices for another language (the first is its default), and whether it reads digits well in
    // every language; by default a test engine reads them in none.
    static void setVoices(const QString& engine, const QString& language, const QStringList& voices);
    static void setReadsDigits(const QString& engine, bool readsDigits);
    // The engine breaks off on this exact text the given number of times (-1: always) with the reason given.
    static void breakOffOn(const QString& text, int times = -1,
                           const QString& reason = QStringLiteral("Audio streaming error."));
    // From now on the engine (by default every engine) fails to start, for this reason; an empty reason lets it
    // start again.
    static void setCannotStart(const QString& reason, const QString& engine = QString());
};

} // namespace platform
