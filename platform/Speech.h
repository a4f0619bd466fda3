#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

namespace platform {

// How a sentence is spoken. No engine or voice named: the first engine installed, with its own default voice.
struct SpeechOptions {
    QString engine;
    QString voice;
    int rate = 0;     // -10 slowest to 10 fastest; 0 is the voice's own pace
    int volume = 100; // 0 to 100
    bool operator==(const SpeechOptions&) const = default;
};

// The speech engines installed; the first is used when none is chosen.
QStringList speechEngines();
// The voices an engine offers: none when it is not installed or cannot start.
QStringList speechVoices(const QString& engine);

// Queues a sentence and returns at once. It is spoken once every sound playing has finished and what is
// being said has been said; a sentence still waiting is replaced, as it no longer tells what is happening.
// Without a working engine nothing is spoken (the log says why) and nothing else is held up.
void say(const QString& text, const SpeechOptions& options = {});

// Tells whoever shows it that an engine could not say a sentence (no audio device, say), each time.
class SpeechProblems final : public QObject {
    Q_OBJECT
public:
    static SpeechProblems& instance();

signals:
    void cannotSpeak(const QString& engine, const QString& reason);
    // The chosen voice broke off twice; the engine's own voice said it instead.
    void voiceFailed(const QString& engine, const QString& voice, const QString& reason);
};

// The test form: nothing is spoken; each sentence is recorded at the moment it would begin.
struct SpokenSentence {
    QString text;
    SpeechOptions options;
    bool operator==(const SpokenSentence&) const = default;
};

class SpeechRecorder final {
public:
    static void enable();
    static void disable();
    static QList<SpokenSentence> spoken();
    static QStringList spokenTexts();
    static void clear();
    // The engines and voices the recorder stands in for; by default one engine "test" with "Alice" and "Bob".
    static void setEngines(const QList<QPair<QString, QStringList>>& engines);
    // From now on each sentence is recorded and then reported as one the engine could not say.
    static void setCannotSpeak(const QString& reason);
};

} // namespace platform
