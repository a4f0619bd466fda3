#include "Speech.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <optional>

#include "AudioActivity.h"
#include "Log.h"

namespace platform {

namespace {
// A sound that never reports its end must not silence the announcements for good.
constexpr int LongestSoundWaitMs = 10000;
// Nor an engine that never reports the end of a sentence.
constexpr int LongestSentenceMs = 30000;
constexpr int RetryPauseMs = 200;
constexpr int RecoveryWaitMs = 500;

struct RecorderState {
    bool enabled = false;
    QString cannotSpeak;
    QList<SpokenSentence> spoken;
    QList<QPair<QString, QStringList>> engines = {
        {QStringLiteral("test"), {QStringLiteral("Alice"), QStringLiteral("Bob")}}};
};

RecorderState& recorder()
{
    static RecorderState state;
    return state;
}

// Everything runs on the main thread; the engines synthesize and play on threads of their own.
class SpeechQueue final : public QObject {
public:
    explicit SpeechQueue(QObject* parent)
        : QObject(parent)
    {
        m_soundWait.setSingleShot(true);
        m_soundWait.setInterval(LongestSoundWaitMs);
        connect(&m_soundWait, &QTimer::timeout, this, [this] {
            m_soundWaitOver = true;
            pump();
        });
        m_sentenceWatch.setSingleShot(true);
        m_sentenceWatch.setInterval(LongestSentenceMs);
        connect(&m_sentenceWatch, &QTimer::timeout, this, [this] { sentenceDone(); });
        connect(&AudioActivity::instance(), &AudioActivity::quiet, this, [this] { schedulePump(); });
    }

    static SpeechQueue* instance()
    {
        static QPointer<SpeechQueue> queue;
        if (!queue && QCoreApplication::instance())
            queue = new SpeechQueue(QCoreApplication::instance());
        return queue;
    }

    void say(const QString& text, const SpeechOptions& options)
    {
        m_waiting = SpokenSentence{text, options};
        schedulePump();
    }

    // What a test left waiting must not be said in the next one.
    void forget()
    {
        m_waiting.reset();
        m_busy = false;
        m_failing = false;
        m_parts.clear();
        m_soundWait.stop();
        m_sentenceWatch.stop();
        m_soundWaitOver = false;
    }

    QStringList voices(const QString& engineName)
    {
        QStringList names;
        if (QTextToSpeech* tts = engine(engineName))
            for (const QVoice& voice : tts->availableVoices())
                names.append(voice.name());
        return names;
    }

private:
    void schedulePump()
    {
        if (m_pumpQueued)
            return;
        m_pumpQueued = true;
        // Later in this turn of the loop the sound that goes with the sentence has been started too.
        QTimer::singleShot(0, this, [this] {
            m_pumpQueued = false;
            pump();
        });
    }

    void pump()
    {
        if (!m_waiting || m_busy)
            return;
        if (!AudioActivity::instance().isQuiet() && !m_soundWaitOver) {
            if (!m_soundWait.isActive())
                m_soundWait.start();
            return;
        }
        m_soundWait.stop();
        m_soundWaitOver = false;
        const SpokenSentence sentence = *m_waiting;
        m_waiting.reset();
        speak(sentence);
    }

    void speak(const SpokenSentence& sentence)
    {
        if (recorder().enabled) {
            recorder().spoken.append(sentence);
            if (!recorder().cannotSpeak.isEmpty())
                emit SpeechProblems::instance().cannotSpeak(QStringLiteral("test"), recorder().cannotSpeak);
            schedulePump();
            return;
        }
        m_current = sentence;
        // Said a sentence at a time: flite (Qt 6.4) breaks off ("Audio streaming error.") when a long
        // text outruns its audio buffer.
        static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
        m_parts = sentence.text.split(sentenceEnd, Qt::SkipEmptyParts);
        if (m_parts.isEmpty())
            return;
        logLine(QStringLiteral("Speaking: %1").arg(sentence.text));
        m_busy = true;
        m_tries = 0;
        sayPart();
    }

    void sayPart()
    {
        QTextToSpeech* tts = engine(m_current.options.engine);
        if (!tts) {
            logOnce(QStringLiteral("No speech engine is installed; announcements are not spoken."));
            sentenceDone();
            return;
        }
        // An engine that cannot start (no audio device) stays so and would never answer.
        if (tts->state() == QTextToSpeech::Error) {
            cannotSpeak(tts->engine(), tts->errorString());
            sentenceDone();
            return;
        }
        const QVoice voice = voiceFor(*tts, m_tries < 2 ? m_current.options.voice : QString());
        if (tts->voice() != voice)
            tts->setVoice(voice);
        tts->setRate(qBound(-10, m_current.options.rate, 10) / 10.0);
        tts->setVolume(qBound(0, m_current.options.volume, 100) / 100.0);
        m_failing = false;
        ++m_attempt;
        m_sentenceWatch.start();
        tts->say(m_parts.first());
    }

    // The chosen voice, or the engine's own one when none is chosen or it is not there.
    QVoice voiceFor(const QTextToSpeech& tts, const QString& name) const
    {
        if (!name.isEmpty()) {
            const QList<QVoice> voices = tts.availableVoices();
            for (const QVoice& voice : voices)
                if (voice.name() == name)
                    return voice;
        }
        return m_defaultVoices.value(tts.engine());
    }

    void sentenceDone()
    {
        m_sentenceWatch.stop();
        m_busy = false;
        m_failing = false;
        m_parts.clear();
        schedulePump();
    }

    // Now and then the audio stream breaks off as a part begins ("Audio streaming error."); the engine
    // reports Ready right after, and the part is said once more. An engine that stays failed (no audio
    // device) is given up on.
    void sentenceFailed(QTextToSpeech* tts)
    {
        if (!m_busy || m_failing)
            return;
        m_failing = true;
        QTimer::singleShot(RecoveryWaitMs, this, [this, tts = QPointer<QTextToSpeech>(tts), attempt = m_attempt] {
            if (!m_busy || !m_failing || attempt != m_attempt)
                return;
            cannotSpeak(tts ? tts->engine() : QString(), tts ? tts->errorString() : QString());
            sentenceDone();
        });
    }

    void readyAgain(QTextToSpeech* tts)
    {
        if (!m_busy)
            return;
        if (!m_failing) {
            m_sentenceWatch.stop();
            m_tries = 0;
            if (!m_parts.isEmpty())
                m_parts.removeFirst();
            if (m_parts.isEmpty()) {
                sentenceDone();
                return;
            }
            // The next part once the engine has finished with this one.
            QTimer::singleShot(0, this, [this, attempt = m_attempt] {
                if (m_busy && attempt == m_attempt && !m_parts.isEmpty())
                    sayPart();
            });
            return;
        }
        // Said once more; then, for a chosen voice, once with the engine's own voice (some voices never
        // get through); then given up.
        const QString chosen = m_current.options.voice;
        const bool ownVoiceLeft =
            m_tries == 1 && !chosen.isEmpty() && m_defaultVoices.value(tts->engine()).name() != chosen;
        if (m_tries >= 2 || (m_tries == 1 && !ownVoiceLeft)) {
            cannotSpeak(tts->engine(), tts->errorString());
            sentenceDone();
            return;
        }
        ++m_tries;
        ++m_attempt;
        if (m_tries == 1) {
            logLine(QStringLiteral("The speech engine %1 broke off (%2); saying it once more: %3")
                        .arg(tts->engine(), tts->errorString(), m_parts.value(0)));
        } else {
            logLine(QStringLiteral("The voice %1 of the speech engine %2 broke off again (%3); the voice %4 says it.")
                        .arg(chosen, tts->engine(), tts->errorString(), m_defaultVoices.value(tts->engine()).name()));
            emit SpeechProblems::instance().voiceFailed(tts->engine(), chosen, tts->errorString());
        }
        // A moment for the engine's own thread to let go of the broken stream.
        QTimer::singleShot(RetryPauseMs, this, [this, attempt = m_attempt] {
            if (m_busy && attempt == m_attempt && !m_parts.isEmpty())
                sayPart();
        });
    }

    // The chosen engine, or the first installed one when it is not there; created at its first use.
    QTextToSpeech* engine(const QString& wanted)
    {
        const QStringList installed = QTextToSpeech::availableEngines();
        if (installed.isEmpty())
            return nullptr;
        const QString name = installed.contains(wanted) ? wanted : installed.first();
        // Kept for the whole run: a second flite engine in one process never speaks.
        if (QTextToSpeech* known = m_engines.value(name))
            return known;
        auto* tts = new QTextToSpeech(name, this);
        m_defaultVoices.insert(name, tts->voice());
        connect(tts, &QTextToSpeech::stateChanged, this, [this, tts](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Error)
                sentenceFailed(tts);
            else if (state == QTextToSpeech::Ready)
                readyAgain(tts);
        });
        if (tts->state() == QTextToSpeech::Error)
            logOnce(QStringLiteral("The speech engine %1 cannot start: %2").arg(name, tts->errorString()));
        m_engines.insert(name, tts);
        return tts;
    }

    // One line per announcement not heard: rare enough, and each is one the room missed.
    void cannotSpeak(const QString& engineName, const QString& reason)
    {
        logLine(QStringLiteral("The speech engine %1 cannot speak: %2").arg(engineName, reason));
        emit SpeechProblems::instance().cannotSpeak(engineName, reason);
    }

    // The same trouble at every announcement is logged once.
    void logOnce(const QString& line)
    {
        if (m_logged.contains(line))
            return;
        m_logged.insert(line);
        logLine(line);
    }

    std::optional<SpokenSentence> m_waiting;
    QHash<QString, QTextToSpeech*> m_engines;
    QSet<QString> m_logged;
    QHash<QString, QVoice> m_defaultVoices; // each engine's own voice, as it started
    QTimer m_soundWait;
    QTimer m_sentenceWatch;
    bool m_soundWaitOver = false;
    bool m_pumpQueued = false;
    bool m_busy = false;
    bool m_failing = false;
    int m_tries = 0;   // failed tries of the part being said
    int m_attempt = 0; // counts every part handed to the engine, so late timers know they are stale
    SpokenSentence m_current;
    QStringList m_parts; // what is still to be said of m_current
};
} // namespace

SpeechProblems& SpeechProblems::instance()
{
    static SpeechProblems problems;
    return problems;
}

QStringList speechEngines()
{
    if (recorder().enabled) {
        QStringList names;
        for (const auto& engine : std::as_const(recorder().engines))
            names.append(engine.first);
        return names;
    }
    return QTextToSpeech::availableEngines();
}

QStringList speechVoices(const QString& engine)
{
    if (recorder().enabled) {
        for (const auto& [name, voices] : std::as_const(recorder().engines))
            if (name == engine)
                return voices;
        return {};
    }
    if (SpeechQueue* queue = SpeechQueue::instance())
        return queue->voices(engine);
    return {};
}

void say(const QString& text, const SpeechOptions& options)
{
    if (SpeechQueue* queue = SpeechQueue::instance())
        queue->say(text, options);
}

void SpeechRecorder::enable()
{
    recorder().enabled = true;
    if (SpeechQueue* queue = SpeechQueue::instance())
        queue->forget();
}

void SpeechRecorder::disable()
{
    recorder() = RecorderState{};
    if (SpeechQueue* queue = SpeechQueue::instance())
        queue->forget();
}

QList<SpokenSentence> SpeechRecorder::spoken()
{
    return recorder().spoken;
}

QStringList SpeechRecorder::spokenTexts()
{
    QStringList texts;
    for (const SpokenSentence& sentence : std::as_const(recorder().spoken))
        texts.append(sentence.text);
    return texts;
}

void SpeechRecorder::clear()
{
    recorder().spoken.clear();
}

void SpeechRecorder::setEngines(const QList<QPair<QString, QStringList>>& engines)
{
    recorder().engines = engines;
}

void SpeechRecorder::setCannotSpeak(const QString& reason)
{
    recorder().cannotSpeak = reason;
}

} // namespace platform
