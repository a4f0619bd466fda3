#include "Sound.h"

#include "AudioActivity.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QUrl>

#include <functional>

namespace platform {

namespace {
struct RecorderState {
    bool enabled = false;
    bool lookAtFiles = false;
    Reason noAudioOutput;
    QList<PlayedSound> played;
    QStringList prepared;
};

RecorderState& recorder()
{
    static RecorderState state;
    return state;
}

Reason noAudioOutputReason()
{
    return because("Sound", "no audio output was found: no sound server (PulseAudio or PipeWire) answers and no sound "
                            "card is there");
}

// One ready player per sound file: loading the media framework and the file is the slow part (100 to 300 ms the
// first time), so it is done once, ahead of the first sound, and on a thread of its own: the window never waits.
constexpr qsizetype MaxReadyPlayers = 8;

// Lives on the sound thread; tells the GUI thread through the functions it is given.
class Players final : public QObject {
public:
    std::function<void(int token)> ended;
    std::function<void(int token, const QString& path, const Reason& reason)> failed;
    std::function<void(const QString& path)> prepared;
    std::function<void(const Reason& reason)> noOutput;

    void prepare(const QString& path)
    {
        checkOutput();
        readyPlayer(path);
    }

    void play(const QString& path, int volume, int token)
    {
        checkOutput();
        QMediaPlayer* player = readyPlayer(path);
        // The sound still playing on this player gives way to the new one.
        endToken(player);
        // A player prepared long ago that never played stays silent and never ends under PulseAudio: its
        // first play loads the file afresh (the media framework itself is loaded by then).
        if (!player->property("playRequested").toBool()) {
            player->setSource(QUrl());
            player->setSource(QUrl::fromLocalFile(path));
        }
        player->setProperty("playRequested", true);
        player->setProperty("token", token);
        player->audioOutput()->setVolume(float(qBound(0, volume, 100)) / 100.0f);
        player->setPosition(0);
        player->play();
    }

private:
    // Whether sounds can be heard at all is known once the media framework is loaded, at the first sound.
    void checkOutput()
    {
        if (m_outputChecked)
            return;
        m_outputChecked = true;
        if (QMediaDevices::audioOutputs().isEmpty())
            noOutput(noAudioOutputReason());
    }

    void endToken(QMediaPlayer* player)
    {
        const int token = player->property("token").toInt();
        if (token == 0)
            return;
        player->setProperty("token", 0);
        ended(token);
    }

    // A player that failed is dropped; the failure is told once, and only once the sound was asked for.
    void fail(QMediaPlayer* player, const QString& path, const Reason& reason)
    {
        const int token = player->property("token").toInt();
        player->setProperty("token", 0);
        m_players.removeIf([player](const auto& entry) { return entry.second == player || entry.second.isNull(); });
        if (player->property("playRequested").toBool() && !player->property("reported").toBool()) {
            player->setProperty("reported", true);
            failed(token, path, reason);
        } else if (token != 0) {
            ended(token);
        }
        player->deleteLater();
    }

    QMediaPlayer* readyPlayer(const QString& path)
    {
        for (const auto& [file, player] : std::as_const(m_players))
            if (file == path && player)
                return player;
        if (m_players.size() >= MaxReadyPlayers) {
            if (QMediaPlayer* oldest = m_players.first().second) {
                endToken(oldest);
                oldest->deleteLater();
            }
            m_players.removeFirst();
        }
        auto* player = new QMediaPlayer(this);
        player->setAudioOutput(new QAudioOutput(player));
        connect(player, &QMediaPlayer::mediaStatusChanged, this,
                [this, player, path](QMediaPlayer::MediaStatus status) {
                    if (status == QMediaPlayer::EndOfMedia)
                        endToken(player);
                    else if (status == QMediaPlayer::InvalidMedia)
                        fail(player, path,
                             player->errorString().isEmpty() ? because("Sound", "it is not a sound the player can read")
                                                             : Reason(player->errorString()));
                });
        connect(player, &QMediaPlayer::errorOccurred, this, [this, player, path] {
            fail(player, path, player->errorString());
        });
        // A player used again may stay at EndOfMedia; its playback stopping tells the end as well.
        connect(player, &QMediaPlayer::playbackStateChanged, this, [this, player](QMediaPlayer::PlaybackState state) {
            if (state == QMediaPlayer::StoppedState)
                endToken(player);
        });
        player->setSource(QUrl::fromLocalFile(path));
        m_players.append({path, player});
        prepared(path);
        return player;
    }

    QList<QPair<QString, QPointer<QMediaPlayer>>> m_players;
    bool m_outputChecked = false;
};

// On the GUI thread: hands the requests to the sound thread, started at the first of them, and counts the
// sounds playing for the speech, which waits for them.
class SoundThread final : public QObject {
public:
    explicit SoundThread(QObject* parent)
        : QObject(parent)
    {
        m_thread.setObjectName(QStringLiteral("sound"));
        m_players = new Players;
        m_players->moveToThread(&m_thread);
        m_players->ended = [this](int token) { post([this, token] { finish(token); }); };
        m_players->failed = [this](int token, const QString& path, const Reason& reason) {
            post([this, token, path, reason] {
                finish(token);
                emit SoundProblems::instance().cannotPlay(path, reason);
            });
        };
        m_players->prepared = [this](const QString& path) { post([this, path] { m_prepared.insert(path); }); };
        m_players->noOutput = [this](const Reason& reason) {
            post([reason] { SoundProblems::instance().tellNoAudioOutput(reason); });
        };
        m_thread.start();
    }

    ~SoundThread() override
    {
        Players* players = m_players;
        QMetaObject::invokeMethod(players, [players] { delete players; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    static SoundThread* instance()
    {
        static QPointer<SoundThread> thread;
        if (!thread && QCoreApplication::instance())
            thread = new SoundThread(QCoreApplication::instance());
        return thread;
    }

    void prepare(const QString& path)
    {
        Players* players = m_players;
        QMetaObject::invokeMethod(players, [players, path] { players->prepare(path); }, Qt::QueuedConnection);
    }

    void play(const QString& path, int volume)
    {
        // Counted from now: speech asked for in this same turn of the loop waits for it.
        const int token = ++m_lastToken;
        m_playing.insert(token);
        AudioActivity::instance().soundStarted();
        Players* players = m_players;
        QMetaObject::invokeMethod(
            players, [players, path, volume, token] { players->play(path, volume, token); }, Qt::QueuedConnection);
    }

    bool isPrepared(const QString& path) const { return m_prepared.contains(path); }

private:
    void post(std::function<void()> event) { QMetaObject::invokeMethod(this, std::move(event), Qt::QueuedConnection); }

    void finish(int token)
    {
        if (m_playing.remove(token))
            AudioActivity::instance().soundFinished();
    }

    QThread m_thread;
    Players* m_players;
    QSet<QString> m_prepared;
    QSet<int> m_playing;
    int m_lastToken = 0;
};

// The test form tells a missing output as the real one does: once, at the first sound.
void checkRecordedOutput()
{
    if (!recorder().noAudioOutput.isEmpty())
        SoundProblems::instance().tellNoAudioOutput(recorder().noAudioOutput);
}
} // namespace

SoundProblems& SoundProblems::instance()
{
    static SoundProblems problems;
    return problems;
}

void SoundProblems::tellNoAudioOutput(const Reason& reason)
{
    if (!m_noAudioOutput.isEmpty())
        return;
    m_noAudioOutput = reason;
    emit noAudioOutput(reason);
}

void SoundProblems::forget()
{
    m_noAudioOutput = {};
}

bool soundFileExists(const QString& path)
{
    if (recorder().enabled && !recorder().lookAtFiles)
        return true;
    return QFileInfo(path).isFile();
}

void playSound(const QString& path, int volume)
{
    if (recorder().enabled) {
        recorder().played.append({path, volume});
        checkRecordedOutput();
    }
    if (!soundFileExists(path)) {
        emit SoundProblems::instance().cannotPlay(path, because("Sound", "the file does not exist"));
        return;
    }
    if (recorder().enabled)
        return;
    if (SoundThread* thread = SoundThread::instance())
        thread->play(path, volume);
}

void prepareSounds(const QStringList& paths)
{
    if (recorder().enabled) {
        recorder().prepared.append(paths);
        checkRecordedOutput();
        return;
    }
    SoundThread* thread = SoundThread::instance();
    if (!thread)
        return;
    for (const QString& path : paths)
        if (soundFileExists(path))
            thread->prepare(path);
}

bool isSoundPrepared(const QString& path)
{
    const SoundThread* thread = SoundThread::instance();
    return thread && thread->isPrepared(path);
}

QStringList playableSoundFilters()
{
    return {QCoreApplication::translate("Sound", "Sounds (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)"),
            QCoreApplication::translate("Sound", "All files (*)")};
}

void SoundRecorder::enable()
{
    recorder().enabled = true;
    SoundProblems::instance().forget();
}

void SoundRecorder::disable()
{
    recorder() = RecorderState{};
    SoundProblems::instance().forget();
}

QList<PlayedSound> SoundRecorder::played()
{
    return recorder().played;
}

QStringList SoundRecorder::prepared()
{
    return recorder().prepared;
}

void SoundRecorder::clear()
{
    recorder().played.clear();
    recorder().prepared.clear();
}

void SoundRecorder::lookAtFiles(bool look)
{
    recorder().lookAtFiles = look;
}

void SoundRecorder::setNoAudioOutput(const Reason& reason)
{
    recorder().noAudioOutput = reason;
}

void SoundRecorder::setNoAudioOutput()
{
    recorder().noAudioOutput = noAudioOutputReason();
}

} // namespace platform
