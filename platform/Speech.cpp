#include "Speech.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QVoice>

#include <algorithm>
#include <clocale>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "AudioActivity.h"
#include "Languages.h"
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
// How long speech-dispatcher is given to start when the first connection finds it gone.
constexpr int SpeechDispatcherStartMs = 3000;

// What an engine that breaks off without a word of its own is said to have done, as flite says it.
Reason brokeOffReason()
{
    return because("Speech", "Audio streaming error.");
}
const QString English = QStringLiteral("en");

// The voices an engine has for one language.
struct VoiceList {
    QStringList voices;
    QString defaultVoice;
};
using LanguageVoices = QHash<QString, VoiceList>; // language code -> its voices; languages without any left out

struct TestEngineSetup {
    QString name;
    LanguageVoices voices;
    bool readsDigits = false;
};

struct RecorderState {
    bool enabled = false;
    QHash<QString, QString> cannotStart; // engine -> reason; "" for every engine
    QList<SpokenSentence> spoken;
    QStringList heard;
    QHash<QString, QPair<int, QString>> breakOffs; // text -> times left (-1: always), reason
    QList<TestEngineSetup> engines = {
        {QStringLiteral("test"), {{English, {{QStringLiteral("Alice"), QStringLiteral("Bob")}, QStringLiteral("Alice")}}}}};
};

RecorderState& recorder()
{
    static RecorderState state;
    return state;
}

// The events an engine reports, always on the GUI thread.
struct EngineEvents {
    std::function<void(const LanguageVoices& voices)> started;
    std::function<void(const Reason& reason)> cannotStart;
    std::function<void()> finished;
    std::function<void(const Reason& reason)> brokeOff;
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
    // voice: a name the engine listed for the language, or empty for its default voice of the language.
    virtual void say(const QString& text, const QString& voice, const QString& language, int rate, int volume) = 0;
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
            for (const TestEngineSetup& engine : std::as_const(recorder().engines))
                if (engine.name == m_name) {
                    m_events.started(engine.voices);
                    return;
                }
            m_events.cannotStart(because("Speech", "the engine is not installed"));
        }();
    }

    void say(const QString& text, const QString& voice, const QString& language, int rate, int volume) override
    {
        recorder().spoken.append({text, {m_name, voice, rate, volume, language}});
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

    void say(const QString& text, const QString& voice, const QString& language, int rate, int volume) override
    {
        QMetaObject::invokeMethod(
            m_worker, [this, text, voice, language, rate, volume] { sayOnThread(text, voice, language, rate, volume); },
            Qt::QueuedConnection);
    }

private:
    // Back on the GUI thread, unless this engine is gone by then.
    void post(std::function<void()> event)
    {
        QMetaObject::invokeMethod(this, std::move(event), Qt::QueuedConnection);
    }

    static void startSpeechDispatcher()
    {
        QProcess spawn;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt falls back to the C locale when the one asked for is not installed; the dispatcher would quit.
        if (qstrcmp(std::setlocale(LC_CTYPE, nullptr), "C") == 0)
            environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        spawn.setProcessEnvironment(environment);
        spawn.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // "--spawn" starts it only where none runs, and returns once it listens.
        spawn.start(QStringLiteral("speech-dispatcher"), {QStringLiteral("--spawn")});
        if (!spawn.waitForFinished(SpeechDispatcherStartMs))
            spawn.kill();
    }

    // flite without an audio device starts Ready but says why it will fail ("No audio device available").
    bool failedToStart() const
    {
        return m_tts->state() == QTextToSpeech::Error || !m_tts->errorString().isEmpty();
    }

    void startOnThread()
    {
        m_tts = new QTextToSpeech(m_name, m_worker);
        // speech-dispatcher quits a while after its last client, and the plugin's own start of it fails where the
        // system has no locale of the user's language (it stops at setlocale); it is started here, on the engine's
        // thread, in a locale it can use, and the engine is tried once more.
        if (m_name == QLatin1String("speechd") && failedToStart()) {
            delete m_tts;
            startSpeechDispatcher();
            m_tts = new QTextToSpeech(m_name, m_worker);
        }
        if (failedToStart()) {
            const Reason reason(m_tts->errorString());
            post([this, reason] { m_events.cannotStart(reason); });
            return;
        }
        // The voices of the app's languages only, without an engine's variants of each (speech-dispatcher lists
        // hundreds, "English (America)+Adam" and the like). A language's default voice is the one of its own
        // country where there is one: Brazil's for Brazilian Portuguese, America's for English, else the
        // engine's own choice.
        LanguageVoices byLanguage;
        const QList<QLocale> locales = m_tts->availableLocales();
        for (const Language& language : languages()) {
            const QLocale wanted(language.code == English ? QStringLiteral("en_US") : language.code);
            VoiceList list;
            bool ownCountry = false;
            for (const QLocale& locale : locales) {
                if (locale.language() != wanted.language())
                    continue;
                m_tts->setLocale(locale);
                for (const QVoice& voice : m_tts->availableVoices())
                    if (!voice.name().contains(QLatin1Char('+')) && !list.voices.contains(voice.name())) {
                        list.voices.append(voice.name());
                        m_voices[{language.code, voice.name()}] = {locale, voice};
                    }
                if (!ownCountry) {
                    list.defaultVoice = m_tts->voice().name();
                    ownCountry = locale.territory() == wanted.territory();
                }
            }
            // speech-dispatcher sets a language without its country, and names its voices after both:
            // "Portuguese (Brazil)", "Spanish (Spain)", "English (America)".
            const QString country = wanted.territory() == QLocale::UnitedStates
                                        ? QStringLiteral("(America")
                                        : QLocale::territoryToString(wanted.territory());
            for (const QString& voice : std::as_const(list.voices))
                if (voice.contains(country)) {
                    list.defaultVoice = voice;
                    break;
                }
            if (!list.voices.contains(list.defaultVoice))
                list.defaultVoice = list.voices.value(0);
            if (!list.voices.isEmpty())
                byLanguage.insert(language.code, list);
        }
        m_byLanguage = byLanguage;
        QObject::connect(m_tts, &QTextToSpeech::stateChanged, m_worker, [this](QTextToSpeech::State state) {
            if (!m_speaking)
                return;
            // flite reports Error and then Ready for one broken text: the first tells.
            if (state == QTextToSpeech::Error) {
                m_speaking = false;
                const Reason reason = m_tts->errorString().isEmpty() ? brokeOffReason() : m_tts->errorString();
                post([this, reason] { m_events.brokeOff(reason); });
            } else if (state == QTextToSpeech::Ready) {
                m_speaking = false;
                post([this] { m_events.finished(); });
            }
        });
        post([this, byLanguage] { m_events.started(byLanguage); });
    }

    void sayOnThread(const QString& text, const QString& voice, const QString& language, int rate, int volume)
    {
        if (!m_tts)
            return;
        const QString name = voice.isEmpty() ? m_byLanguage.value(language).defaultVoice : voice;
        const auto chosen = m_voices.find({language, name});
        if (chosen != m_voices.end()) {
            // The language first: speech-dispatcher chooses among the voices of its language.
            if (m_tts->locale() != chosen->second.first)
                m_tts->setLocale(chosen->second.first);
            if (m_tts->voice() != chosen->second.second)
                m_tts->setVoice(chosen->second.second);
        }
        m_tts->setRate(qBound(-10, rate, 10) / 10.0);
        m_tts->setVolume(qBound(0, volume, 100) / 100.0);
        // An engine left in Error reports no change of state for the next text: it is told at once.
        if (m_tts->state() == QTextToSpeech::Error) {
            const Reason reason = m_tts->errorString().isEmpty() ? brokeOffReason() : m_tts->errorString();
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
    std::map<std::pair<QString, QString>, std::pair<QLocale, QVoice>> m_voices; // (language, name) -> its locale and voice
    LanguageVoices m_byLanguage;
    bool m_speaking = false;
};

// What one engine is known to be.
struct EngineState {
    std::unique_ptr<Engine> engine;
    enum class Start { NotYet, Starting, Started, Failed } start = Start::NotYet;
    LanguageVoices voices;
    QStringList asked; // the languages whose voices were asked for while it started
    Reason failure;
    bool stuck = false; // its thread never came back from starting it

    // The language its voices speak for the one wanted: that one, or English when it has no voice for it.
    QString spokenLanguage(const QString& wanted) const
    {
        return voices.contains(wanted) || !voices.contains(English) ? wanted : English;
    }
};

// An announcement waiting for its voice, or being said.
struct Announcement {
    SpeechText text;
    SpeechOptions options;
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
                [this] { brokeOff(m_engine, because("Speech", "the engine did not answer")); });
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

    void say(const SpeechText& text, const SpeechOptions& options)
    {
        m_waiting = Announcement{text, options};
        schedulePump();
    }

    void listVoices(const QString& name, const QString& language)
    {
        EngineState* state = engineState(name);
        if (!state)
            return;
        switch (state->start) {
        case EngineState::Start::NotYet:
            state->asked.append(language);
            startEngine(*state);
            break;
        case EngineState::Start::Starting:
            state->asked.append(language); // told once it has started
            break;
        case EngineState::Start::Started:
            tellVoices(state->engine->name(), *state, language);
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
            [this, name](const LanguageVoices& voices) { engineStarted(name, voices); },
            [this, name](const Reason& reason) { engineFailed(name, reason); },
            [this, name] { finished(name); },
            [this, name](const Reason& reason) { brokeOff(name, reason); },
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
                engineFailed(
                    name,
                    because("Speech", "it did not answer within %1 seconds").with({QString::number(startMs / 1000)}));
            }
        });
    }

    void tellVoices(const QString& name, const EngineState& state, const QString& wanted)
    {
        const QString language = state.spokenLanguage(wanted);
        const VoiceList list = state.voices.value(language);
        emit SpeechStatus::instance().voicesListed(name, list.voices, list.defaultVoice, language);
    }

    void begin()
    {
        m_busy = true;
        m_stage = Stage::Whole;
        m_pieces.clear();
        m_piece = 0;
        m_tries = 0;
        m_unsaid.clear();
        m_reason = {};
        m_brokeOff = false;
        EngineState* state = engineState(m_current.options.engine);
        if (!state) {
            logOnce(QStringLiteral("No speech engine is installed; announcements are not spoken."));
            emit SpeechStatus::instance().cannotStart(QString(), because("Speech", "no speech engine is installed"));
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
            startSaying(*state);
            return;
        case EngineState::Start::Failed:
            emit SpeechStatus::instance().cannotStart(m_engine, state->failure);
            done();
            return;
        }
    }

    // Words the announcement for the voice that says it, and starts saying it.
    void startSaying(const EngineState& state)
    {
        const QString& wanted = m_current.options.language;
        m_language = state.spokenLanguage(wanted);
        if (m_language != wanted)
            logOnce(QStringLiteral("The speech engine %1 has no voice for the language %2; announcements are "
                                   "spoken in English.")
                        .arg(m_engine, wanted));
        m_text = m_current.text ? m_current.text({m_language, speechReadsDigits(m_engine, m_language)}) : QString();
        if (m_text.isEmpty()) {
            done();
            return;
        }
        m_pieces = {m_text};
        logLine(QStringLiteral("Speaking: %1").arg(m_text));
        sayPiece();
    }

    void engineStarted(const QString& name, const LanguageVoices& voices)
    {
        EngineState& state = engines()[name];
        state.start = EngineState::Start::Started;
        state.voices = voices;
        QStringList asked = std::exchange(state.asked, {});
        const bool announcing = m_busy && m_engine == name && m_stage == Stage::Whole && m_tries == 0;
        if (announcing)
            asked.append(m_current.options.language);
        if (asked.isEmpty())
            asked.append(English);
        asked.removeDuplicates();
        for (const QString& language : std::as_const(asked))
            tellVoices(name, state, language);
        if (announcing)
            startSaying(state);
    }

    void engineFailed(const QString& name, const Reason& reason)
    {
        EngineState& state = engines()[name];
        state.start = EngineState::Start::Failed;
        state.failure = reason;
        logOnce(QStringLiteral("The speech engine %1 cannot start: %2").arg(name, reason.english()));
        emit SpeechStatus::instance().cannotStart(name, reason);
        // The announcement goes to the next engine that may start, if there is one.
        if (m_busy && m_engine == name) {
            if (engineName(m_current.options.engine) != name)
                begin();
            else
                done();
        }
    }

    // The chosen voice when the engine has it for the language spoken, else its default one for it.
    QString voiceToUse() const
    {
        const auto found = engines().find(m_engine);
        if (found == engines().end())
            return QString();
        const VoiceList list = found->second.voices.value(m_language);
        const QString& chosen = m_current.options.voice;
        if (!chosen.isEmpty() && list.voices.contains(chosen))
            return chosen;
        return list.defaultVoice;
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
        found->second.engine->say(m_pieces.at(m_piece), voiceToUse(), m_language, m_current.options.rate,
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
    void brokeOff(const QString& name, const Reason& reason)
    {
        if (!m_busy || name != m_engine)
            return;
        m_textWatch.stop();
        m_brokeOff = true;
        m_reason = reason;
        ++m_tries;
        const QString& piece = m_pieces.at(m_piece);
        if (m_tries == 1) {
            logLine(QStringLiteral("The speech engine %1 broke off (%2); saying it again: %3")
                        .arg(name, reason.english(), piece));
            later(RetryPauseMs, [this] { sayPiece(); });
            return;
        }
        if (m_stage == Stage::Whole) {
            static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
            const QStringList sentences = m_text.split(sentenceEnd, Qt::SkipEmptyParts);
            if (sentences.size() > 1) {
                logLine(QStringLiteral("The speech engine %1 broke off again (%2); saying it a sentence at a time.")
                            .arg(name, reason.english()));
                m_stage = Stage::Sentences;
                m_pieces = sentences;
                m_piece = 0;
                m_tries = 0;
                later(RetryPauseMs, [this] { sayPiece(); });
                return;
            }
        }
        logLine(QStringLiteral("The speech engine %1 broke off twice (%2) and did not say: %3")
                    .arg(name, reason.english(), piece));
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
            emit SpeechStatus::instance().spoken(m_engine, voice, m_text, m_brokeOff);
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

    std::optional<Announcement> m_waiting;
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
    Announcement m_current;
    QString m_engine;   // the engine saying m_current
    QString m_language; // the language it is said in
    QString m_text;     // m_current worded for the voice
    Stage m_stage = Stage::Whole;
    QStringList m_pieces; // what m_current is said as: itself, or its sentences
    qsizetype m_piece = 0;
    int m_tries = 0;   // failed tries of the piece being said
    int m_attempt = 0; // counts every text handed to an engine, so late timers know they are stale
    bool m_brokeOff = false;
    Reason m_reason;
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
        for (const TestEngineSetup& engine : std::as_const(recorder().engines))
            names.append(engine.name);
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

bool speechReadsDigits(const QString& engine, const QString& language)
{
    if (recorder().enabled) {
        for (const TestEngineSetup& setup : std::as_const(recorder().engines))
            if (setup.name == engine)
                return setup.readsDigits;
        return false;
    }
    // espeak-ng says "1500" as "tausendfünfhundert", "mille cinq cents", "mil quinientos". flite reads digits in
    // English only, and engines not known here are given words, which every engine says right.
    (void)language;
    return engine == QLatin1String("speechd");
}

void listSpeechVoices(const QString& engine, const QString& language)
{
    if (SpeechQueue* queue = SpeechQueue::instance())
        queue->listVoices(engine, language);
}

void say(const SpeechText& text, const SpeechOptions& options)
{
    if (SpeechQueue* queue = SpeechQueue::instance())
        queue->say(text, options);
}

void say(const QString& text, const SpeechOptions& options)
{
    say([text](const SpeechWording&) { return text; }, options);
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
    recorder().engines.clear();
    for (const auto& [name, voices] : engines) {
        TestEngineSetup setup{name, {}, false};
        if (!voices.isEmpty())
            setup.voices.insert(English, {voices, voices.first()});
        recorder().engines.append(setup);
    }
}

namespace {
TestEngineSetup& testEngine(const QString& engine)
{
    for (TestEngineSetup& setup : recorder().engines)
        if (setup.name == engine)
            return setup;
    recorder().engines.append({engine, {}, false});
    return recorder().engines.last();
}
} // namespace

void SpeechRecorder::setVoices(const QString& engine, const QString& language, const QStringList& voices)
{
    if (voices.isEmpty())
        testEngine(engine).voices.remove(language);
    else
        testEngine(engine).voices.insert(language, {voices, voices.first()});
}

void SpeechRecorder::setReadsDigits(const QString& engine, bool readsDigits)
{
    testEngine(engine).readsDigits = readsDigits;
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
