#include "Speech.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QVoice>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "AudioActivity.h"
#include "Log.h"

namespace platform {

namespace {
// A sound that never reports its end must not silence the announcements for good.
constexpr int LongestSoundWaitMs = 10000;
// Nor an engine that never reports the end of a text (textMs), nor one that never finishes starting (startMs):
// speech-dispatcher can wait for ever for a dispatcher that hangs.
SpeechPatience& patience()
{
    static SpeechPatience limits;
    return limits;
}
// How long quitting waits for an engine to let go.
constexpr int StopWaitMs = 2000;
// A moment for the engine's own thread to let go of a broken audio stream before the next try.
constexpr int RetryPauseMs = 200;

const QString BrokeOffReason = QStringLiteral("Audio streaming error.");

struct RecorderState {
    bool enabled = false;
    QHash<QString, QString> cannotStart; // engine -> reason; "" for every engine
    QList<SpokenSentence> spoken;
    QStringList heard;
    QHash<QString, QPair<int, QString>> breakOffs; // text -> times left (-1: always), reason
    QList<QPair<QString, QStringList>> engines = {
        {QStringLiteral("test"), {QStringLiteral("Alice"), QStringLiteral("Bob")}}};
};

RecorderState& recorder()
{
    static RecorderState state;
    return state;
}

// The events an engine reports, always on the GUI thread.
struct EngineEvents {
    std::function<void(const QStringList& voices, const QString& defaultVoice)> started;
    std::function<void(const QString& reason)> cannotStart;
    std::function<void()> finished;
    std::function<void(const QString& reason)> brokeOff;
};

// One speech engine: started once, then said one text at a time.
class Engine : public QObject {
public:
    Engine(const QString& name, EngineEvents events, QObject* parent)
        : QObject(parent)
        , m_name(name)
        , m_events(std::move(events))
    {
    }
    const QString& name() const { return m_name; }
    virtual void start() = 0;
    // voice: a name the engine listed, or empty for its default voice.
    virtual void say(const QString& text, const QString& voice, int rate, int volume) = 0;
    // Lets go of the engine; false when it does not let go within waitMs and must be left to the end of the
    // process.
    virtual bool stop(int waitMs)
    {
        (void)waitMs;
        return true;
    }

protected:
    QString m_name;
    EngineEvents m_events;
};

// Answers from the recorder's script; the end of a text a turn of the loop later, as a real engine does.
class TestEngine final : public Engine {
public:
    using Engine::Engine;

    // Started at once: a test engine has nothing to load.
    void start() override
    {
        [this] {
            const QString reason = recorder().cannotStart.value(m_name, recorder().cannotStart.value(QString()));
            if (!reason.isEmpty()) {
                m_events.cannotStart(reason);
                return;
            }
            for (const auto& [engine, voices] : std::as_const(recorder().engines))
                if (engine == m_name) {
                    m_events.started(voices, voices.value(0));
                    return;
                }
            m_events.cannotStart(QStringLiteral("the engine is not installed"));
        }();
    }

    void say(const QString& text, const QString& voice, int rate, int volume) override
    {
        recorder().spoken.append({text, {m_name, voice, rate, volume}});
        QTimer::singleShot(0, this, [this, text] {
            auto found = recorder().breakOffs.find(text);
            if (found != recorder().breakOffs.end() && found->first != 0) {
                if (found->first > 0)
                    --found->first;
                m_events.brokeOff(found->second);
                return;
            }
            recorder().heard.append(text);
            m_events.finished();
        });
    }
};

// The real engine lives on a thread of its own: speech-dispatcher takes seconds to connect and list its voices,
// and no engine is started before an announcement or the preferences need it.
class QtEngine final : public Engine {
public:
    // A thread for each engine: one stuck in starting holds up no other.
    QtEngine(const QString& name, EngineEvents events, QObject* parent)
        : Engine(name, std::move(events), parent)
        , m_thread(new QThread)
        , m_worker(new QObject)
    {
        m_thread->setObjectName(QStringLiteral("speech ") + name);
        m_worker->moveToThread(m_thread);
        m_thread->start();
    }

    // Not called for an engine that did not stop: that one is left to the end of the process.
    ~QtEngine() override
    {
        stop(-1);
        delete m_thread;
    }

    // The engine and its plugin are ended on their own thread. A speech-dispatcher that hangs can hold that
    // thread in a call for ever, and the program must still quit.
    bool stop(int waitMs) override
    {
        if (!m_stopping) {
            m_stopping = true;
            QObject* worker = m_worker;
            QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::QueuedConnection);
            m_thread->quit();
        }
        return m_thread->wait(waitMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(waitMs));
    }

    void start() override
    {
        QMetaObject::invokeMethod(m_worker, [this] { startOnThread(); }, Qt::QueuedConnection);
    }

    void say(const QString& text, const QString& voice, int rate, int volume) override
    {
        QMetaObject::invokeMethod(
            m_worker, [this, text, voice, rate, volume] { sayOnThread(text, voice, rate, volume); },
            Qt::QueuedConnection);
    }

private:
    // Back on the GUI thread, unless this engine is gone by then.
    void post(std::function<void()> event)
    {
        QMetaObject::invokeMethod(this, std::move(event), Qt::QueuedConnection);
    }

    void startOnThread()
    {
        m_tts = new QTextToSpeech(m_name, m_worker);
        // flite without an audio device starts Ready but says why it will fail ("No audio device available").
        if (m_tts->state() == QTextToSpeech::Error || !m_tts->errorString().isEmpty()) {
            const QString reason = m_tts->errorString();
            post([this, reason] { m_events.cannotStart(reason); });
            return;
        }
        // The announcements are English: its voices only, without an engine's variants of each
        // (speech-dispatcher lists hundreds, "English (America)+Adam" and the like).
        QString defaultVoice;
        for (const QLocale& locale : m_tts->availableLocales()) {
            if (locale.language() != QLocale::English)
                continue;
            m_tts->setLocale(locale);
            for (const QVoice& voice : m_tts->availableVoices())
                if (!voice.name().contains(QLatin1Char('+')) && !m_voices.contains(voice.name())) {
                    m_voices.insert(voice.name(), voice);
                    m_voiceOrder.append(voice.name());
                }
            if (defaultVoice.isEmpty() || locale.territory() == QLocale::UnitedStates)
                defaultVoice = m_tts->voice().name();
        }
        if (m_voices.contains(QStringLiteral("English (America)")))
            defaultVoice = QStringLiteral("English (America)");
        if (!m_voices.contains(defaultVoice))
            defaultVoice = m_voiceOrder.value(0);
        m_defaultVoice = defaultVoice;
        QObject::connect(m_tts, &QTextToSpeech::stateChanged, m_worker, [this](QTextToSpeech::State state) {
            if (!m_speaking)
                return;
            // flite reports Error and then Ready for one broken text: the first tells.
            if (state == QTextToSpeech::Error) {
                m_speaking = false;
                const QString reason = m_tts->errorString().isEmpty() ? BrokeOffReason : m_tts->errorString();
                post([this, reason] { m_events.brokeOff(reason); });
            } else if (state == QTextToSpeech::Ready) {
                m_speaking = false;
                post([this] { m_events.finished(); });
            }
        });
        const QStringList voices = m_voiceOrder;
        post([this, voices, defaultVoice] { m_events.started(voices, defaultVoice); });
    }

    void sayOnThread(const QString& text, const QString& voice, int rate, int volume)
    {
        if (!m_tts)
            return;
        const QVoice chosen = m_voices.value(voice.isEmpty() ? m_defaultVoice : voice);
        if (!chosen.name().isEmpty() && m_tts->voice() != chosen)
            m_tts->setVoice(chosen);
        m_tts->setRate(qBound(-10, rate, 10) / 10.0);
        m_tts->setVolume(qBound(0, volume, 100) / 100.0);
        // An engine left in Error reports no change of state for the next text: it is told at once.
        if (m_tts->state() == QTextToSpeech::Error) {
            const QString reason = m_tts->errorString().isEmpty() ? BrokeOffReason : m_tts->errorString();
            post([this, reason] { m_events.brokeOff(reason); });
            return;
        }
        m_speaking = true;
        m_tts->say(text);
    }

    QThread* m_thread;
    bool m_stopping = false;
    // Touched on the engine's thread only.
    QObject* m_worker;
    QTextToSpeech* m_tts = nullptr;
    QHash<QString, QVoice> m_voices;
    QStringList m_voiceOrder;
    QString m_defaultVoice;
    bool m_speaking = false;
};

// What one engine is known to be.
struct EngineState {
    std::unique_ptr<Engine> engine;
    enum class Start { NotYet, Starting, Started, Failed } start = Start::NotYet;
    QStringList voices;
    QString defaultVoice;
    QString failure;
    bool stuck = false; // its thread never came back from starting it
};

// Everything here runs on the GUI thread; the engines speak on threads of their own.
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
        m_textWatch.setSingleShot(true);
        connect(&m_textWatch, &QTimer::timeout, this,
                [this] { brokeOff(m_engine, QStringLiteral("the engine did not answer")); });
        connect(&AudioActivity::instance(), &AudioActivity::quiet, this, [this] { schedulePump(); });
    }

    ~SpeechQueue() override
    {
        m_testEngines.clear();
        // An engine whose thread is stuck in starting it, or in a text, is left to the end of the process.
        for (auto& [name, state] : m_realEngines)
            if (state.stuck || !state.engine->stop(StopWaitMs)) {
                logLine(QStringLiteral("The speech engine %1 did not stop; leaving it.").arg(name));
                (void)state.engine.release();
            }
        m_realEngines.clear();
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

    void listVoices(const QString& name)
    {
        EngineState* state = engineState(name);
        if (!state)
            return;
        switch (state->start) {
        case EngineState::Start::NotYet:
            startEngine(*state);
            break;
        case EngineState::Start::Starting:
            break; // told once it has started
        case EngineState::Start::Started:
            emit SpeechStatus::instance().voicesListed(name, state->voices, state->defaultVoice);
            break;
        case EngineState::Start::Failed:
            emit SpeechStatus::instance().cannotStart(name, state->failure);
            break;
        }
    }

    // What a test left behind must not be said in the next one; the test engines start afresh.
    void forget()
    {
        m_waiting.reset();
        m_busy = false;
        m_soundWait.stop();
        m_textWatch.stop();
        m_soundWaitOver = false;
        ++m_attempt;
        m_testEngines.clear();
    }

private:
    void schedulePump()
    {
        if (m_pumpQueued)
            return;
        m_pumpQueued = true;
        // Later in this turn of the loop the sound that goes with the announcement has been started too.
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
        m_current = *m_waiting;
        m_waiting.reset();
        begin();
    }

    // The chosen engine, or the first installed one when it is not there; one that cannot start gives way to
    // the next that can.
    QString engineName(const QString& wanted) const
    {
        const QStringList installed = speechEngines();
        if (installed.isEmpty())
            return QString();
        const QString first = installed.contains(wanted) ? wanted : installed.first();
        if (!failed(first))
            return first;
        for (const QString& name : installed)
            if (!failed(name))
                return name;
        return first;
    }

    bool failed(const QString& name) const
    {
        const auto found = engines().find(name);
        return found != engines().end() && found->second.start == EngineState::Start::Failed;
    }

    EngineState* engineState(const QString& wanted)
    {
        const QString name = engineName(wanted);
        if (name.isEmpty())
            return nullptr;
        auto found = engines().find(name);
        if (found != engines().end())
            return &found->second;
        EngineEvents events{
            [this, name](const QStringList& voices, const QString& defaultVoice) {
                engineStarted(name, voices, defaultVoice);
            },
            [this, name](const QString& reason) { engineFailed(name, reason); },
            [this, name] { finished(name); },
            [this, name](const QString& reason) { brokeOff(name, reason); },
        };
        EngineState& state = engines()[name];
        if (recorder().enabled) {
            state.engine = std::make_unique<TestEngine>(name, std::move(events), nullptr);
        } else {
            state.engine = std::make_unique<QtEngine>(name, std::move(events), nullptr);
        }
        return &state;
    }

    void startEngine(EngineState& state)
    {
        state.start = EngineState::Start::Starting;
        state.engine->start();
        const int startMs = patience().startMs;
        QTimer::singleShot(startMs, this, [this, startMs, name = state.engine->name(), test = recorder().enabled] {
            if (test != recorder().enabled)
                return;
            const auto found = engines().find(name);
            if (found != engines().end() && found->second.start == EngineState::Start::Starting) {
                found->second.stuck = true;
                engineFailed(name, QStringLiteral("it did not answer within %1 seconds").arg(startMs / 1000));
            }
        });
    }

    void begin()
    {
        m_busy = true;
        m_stage = Stage::Whole;
        m_pieces = {m_current.text};
        m_piece = 0;
        m_tries = 0;
        m_unsaid.clear();
        m_reason.clear();
        m_brokeOff = false;
        EngineState* state = engineState(m_current.options.engine);
        if (!state) {
            logOnce(QStringLiteral("No speech engine is installed; announcements are not spoken."));
            emit SpeechStatus::instance().cannotStart(QString(), QStringLiteral("no speech engine is installed"));
            done();
            return;
        }
        m_engine = state->engine->name();
        switch (state->start) {
        case EngineState::Start::NotYet:
            startEngine(*state);
            return; // goes on once it has started
        case EngineState::Start::Starting:
            return;
        case EngineState::Start::Started:
            logLine(QStringLiteral("Speaking: %1").arg(m_current.text));
            sayPiece();
            return;
        case EngineState::Start::Failed:
            emit SpeechStatus::instance().cannotStart(m_engine, state->failure);
            done();
            return;
        }
    }

    void engineStarted(const QString& name, const QStringList& voices, const QString& defaultVoice)
    {
        EngineState& state = engines()[name];
        state.start = EngineState::Start::Started;
        state.voices = voices;
        state.defaultVoice = defaultVoice;
        emit SpeechStatus::instance().voicesListed(name, voices, defaultVoice);
        if (m_busy && m_engine == name && m_stage == Stage::Whole && m_tries == 0) {
            logLine(QStringLiteral("Speaking: %1").arg(m_current.text));
            sayPiece();
        }
    }

    void engineFailed(const QString& name, const QString& reason)
    {
        EngineState& state = engines()[name];
        state.start = EngineState::Start::Failed;
        state.failure = reason;
        logOnce(QStringLiteral("The speech engine %1 cannot start: %2").arg(name, reason));
        emit SpeechStatus::instance().cannotStart(name, reason);
        // The announcement goes to the next engine that may start, if there is one.
        if (m_busy && m_engine == name) {
            if (engineName(m_current.options.engine) != name)
                begin();
            else
                done();
        }
    }

    // The chosen voice when the engine has it, else its default one.
    QString voiceToUse() const
    {
        const auto found = engines().find(m_engine);
        if (found == engines().end())
            return QString();
        const QString& chosen = m_current.options.voice;
        if (!chosen.isEmpty() && found->second.voices.contains(chosen))
            return chosen;
        return found->second.defaultVoice;
    }

    void sayPiece()
    {
        const auto found = engines().find(m_engine);
        if (found == engines().end() || m_piece >= m_pieces.size()) {
            done();
            return;
        }
        ++m_attempt;
        m_textWatch.start(patience().textMs);
        found->second.engine->say(m_pieces.at(m_piece), voiceToUse(), m_current.options.rate,
                                  m_current.options.volume);
    }

    void finished(const QString& name)
    {
        if (!m_busy || name != m_engine)
            return;
        m_textWatch.stop();
        ++m_piece;
        m_tries = 0;
        if (m_piece < m_pieces.size()) {
            later(0, [this] { sayPiece(); });
            return;
        }
        announcementOver();
    }

    // flite (Qt 6.4) breaks off now and then ("Audio streaming error."), on one text and not on another, and
    // says the same text whole at the next try. Said again whole; then a sentence at a time, each tried twice.
    void brokeOff(const QString& name, const QString& reason)
    {
        if (!m_busy || name != m_engine)
            return;
        m_textWatch.stop();
        m_brokeOff = true;
        m_reason = reason;
        ++m_tries;
        const QString& piece = m_pieces.at(m_piece);
        if (m_tries == 1) {
            logLine(QStringLiteral("The speech engine %1 broke off (%2); saying it again: %3").arg(name, reason, piece));
            later(RetryPauseMs, [this] { sayPiece(); });
            return;
        }
        if (m_stage == Stage::Whole) {
            static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
            const QStringList sentences = m_current.text.split(sentenceEnd, Qt::SkipEmptyParts);
            if (sentences.size() > 1) {
                logLine(QStringLiteral("The speech engine %1 broke off again (%2); saying it a sentence at a time.")
                            .arg(name, reason));
                m_stage = Stage::Sentences;
                m_pieces = sentences;
                m_piece = 0;
                m_tries = 0;
                later(RetryPauseMs, [this] { sayPiece(); });
                return;
            }
        }
        logLine(QStringLiteral("The speech engine %1 broke off twice (%2) and did not say: %3").arg(name, reason, piece));
        m_unsaid.append(piece);
        ++m_piece;
        m_tries = 0;
        if (m_piece < m_pieces.size()) {
            later(RetryPauseMs, [this] { sayPiece(); });
            return;
        }
        announcementOver();
    }

    void announcementOver()
    {
        const QString voice = voiceToUse();
        if (m_unsaid.isEmpty())
            emit SpeechStatus::instance().spoken(m_engine, voice, m_current.text, m_brokeOff);
        else
            emit SpeechStatus::instance().notSaid(m_engine, voice, m_unsaid, m_reason);
        done();
    }

    void done()
    {
        m_textWatch.stop();
        m_busy = false;
        schedulePump();
    }

    // Runs the step unless the queue has moved on meanwhile.
    void later(int ms, std::function<void()> step)
    {
        QTimer::singleShot(ms, this, [this, attempt = m_attempt, step = std::move(step)] {
            if (m_busy && attempt == m_attempt)
                step();
        });
    }

    // The same trouble at every announcement is logged once.
    void logOnce(const QString& line)
    {
        if (m_logged.contains(line))
            return;
        m_logged.insert(line);
        logLine(line);
    }

    enum class Stage { Whole, Sentences };

    std::optional<SpokenSentence> m_waiting;
    // The real engines are kept for the run: a second flite engine in one process never speaks.
    std::map<QString, EngineState> m_realEngines;
    std::map<QString, EngineState> m_testEngines;
    std::map<QString, EngineState>& engines() { return recorder().enabled ? m_testEngines : m_realEngines; }
    const std::map<QString, EngineState>& engines() const
    {
        return recorder().enabled ? m_testEngines : m_realEngines;
    }
    QSet<QString> m_logged;
    QTimer m_soundWait;
    QTimer m_textWatch;
    bool m_soundWaitOver = false;
    bool m_pumpQueued = false;
    bool m_busy = false;
    SpokenSentence m_current;
    QString m_engine; // the engine saying m_current
    Stage m_stage = Stage::Whole;
    QStringList m_pieces; // what m_current is said as: itself, or its sentences
    qsizetype m_piece = 0;
    int m_tries = 0;   // failed tries of the piece being said
    int m_attempt = 0; // counts every text handed to an engine, so late timers know they are stale
    bool m_brokeOff = false;
    QString m_reason;
    QStringList m_unsaid;
};
} // namespace

SpeechStatus& SpeechStatus::instance()
{
    static SpeechStatus status;
    return status;
}

QStringList speechEngines()
{
    QStringList names;
    if (recorder().enabled) {
        for (const auto& engine : std::as_const(recorder().engines))
            names.append(engine.first);
        return names;
    }
    names = QTextToSpeech::availableEngines();
    // Where speech-dispatcher is installed it speaks whole texts that flite breaks off.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const auto rank = [](const QString& name) {
            return name == QLatin1String("speechd") ? 0 : name == QLatin1String("flite") ? 1 : 2;
        };
        return rank(a) < rank(b);
    });
    return names;
}

QString speechEngineTitle(const QString& engine)
{
    return engine == QLatin1String("speechd") ? QStringLiteral("speech-dispatcher") : engine;
}

void listSpeechVoices(const QString& engine)
{
    if (SpeechQueue* queue = SpeechQueue::instance())
        queue->listVoices(engine);
}

void say(const QString& text, const SpeechOptions& options)
{
    if (SpeechQueue* queue = SpeechQueue::instance())
        queue->say(text, options);
}

void setSpeechPatience(const SpeechPatience& limits)
{
    patience() = limits;
}

void SpeechRecorder::enable()
{
    if (SpeechQueue* queue = SpeechQueue::instance())
        queue->forget();
    recorder() = RecorderState{};
    recorder().enabled = true;
}

void SpeechRecorder::disable()
{
    if (SpeechQueue* queue = SpeechQueue::instance())
        queue->forget();
    recorder() = RecorderState{};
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

QStringList SpeechRecorder::heardTexts()
{
    return recorder().heard;
}

void SpeechRecorder::clear()
{
    recorder().spoken.clear();
    recorder().heard.clear();
}

void SpeechRecorder::setEngines(const QList<QPair<QString, QStringList>>& engines)
{
    recorder().engines = engines;
}

void SpeechRecorder::breakOffOn(const QString& text, int times, const QString& reason)
{
    recorder().breakOffs.insert(text, {times, reason});
}

void SpeechRecorder::setCannotStart(const QString& reason, const QString& engine)
{
    recorder().cannotStart.insert(engine, reason);
}

} // namespace platform
