#include "Sound.h"

#include "AudioActivity.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace platform {

namespace {
struct RecorderState {
    bool enabled = false;
    bool lookAtFiles = false;
    QList<PlayedSound> played;
};

RecorderState& recorder()
{
    static RecorderState state;
    return state;
}
} // namespace

SoundProblems& SoundProblems::instance()
{
    static SoundProblems problems;
    return problems;
}

bool soundFileExists(const QString& path)
{
    if (recorder().enabled && !recorder().lookAtFiles)
        return true;
    return QFileInfo(path).isFile();
}

namespace {
// One ready player per sound file: loading the media framework and the file is the slow part,
// so it is done once, ahead of the first sound where possible.
constexpr qsizetype MaxReadyPlayers = 8;

QList<QPair<QString, QPointer<QMediaPlayer>>>& readyPlayers()
{
    static QList<QPair<QString, QPointer<QMediaPlayer>>> players;
    return players;
}

// Speech waits while a sound plays: a player counts from play() to its end, however it ends.
void countPlaying(QMediaPlayer* player, bool playing)
{
    if (player->property("counted").toBool() == playing)
        return;
    player->setProperty("counted", playing);
    if (playing)
        AudioActivity::instance().soundStarted();
    else
        AudioActivity::instance().soundFinished();
}

// A player that failed is dropped; the failure is told once, and only once the sound was asked for.
void fail(QMediaPlayer* player, const QString& path, const QString& reason)
{
    countPlaying(player, false);
    readyPlayers().removeIf([player](const auto& entry) { return entry.second == player || entry.second.isNull(); });
    if (player->property("playRequested").toBool() && !player->property("reported").toBool()) {
        player->setProperty("reported", true);
        emit SoundProblems::instance().cannotPlay(path, reason);
    }
    player->deleteLater();
}

QMediaPlayer* readyPlayer(const QString& path)
{
    auto& players = readyPlayers();
    for (const auto& [file, player] : players)
        if (file == path && player)
            return player;
    if (players.size() >= MaxReadyPlayers) {
        if (QMediaPlayer* oldest = players.first().second) {
            countPlaying(oldest, false);
            oldest->deleteLater();
        }
        players.removeFirst();
    }
    auto* player = new QMediaPlayer(QCoreApplication::instance());
    player->setAudioOutput(new QAudioOutput(player));
    QObject::connect(
        player, &QMediaPlayer::mediaStatusChanged, player, [player, path](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                countPlaying(player, false);
            else if (status == QMediaPlayer::InvalidMedia)
                fail(player, path,
                     player->errorString().isEmpty() ? QStringLiteral("it is not a sound the player can read")
                                                     : player->errorString());
        });
    QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                     [player, path] { fail(player, path, player->errorString()); });
    // A player used again may stay at EndOfMedia; its playback stopping tells the end as well.
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, player, [player](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::StoppedState)
            countPlaying(player, false);
    });
    player->setSource(QUrl::fromLocalFile(path));
    players.append({path, player});
    return player;
}
} // namespace

void playSound(const QString& path, int volume)
{
    if (recorder().enabled)
        recorder().played.append({path, volume});
    if (!soundFileExists(path)) {
        emit SoundProblems::instance().cannotPlay(path, QStringLiteral("the file does not exist"));
        return;
    }
    if (recorder().enabled)
        return;
    QMediaPlayer* player = readyPlayer(path);
    // A player prepared long ago that never played stays silent and never ends under PulseAudio: its
    // first play loads the file afresh (the media framework itself is loaded by then).
    if (!player->property("playRequested").toBool()) {
        player->setSource(QUrl());
        player->setSource(QUrl::fromLocalFile(path));
    }
    player->setProperty("playRequested", true);
    player->audioOutput()->setVolume(float(qBound(0, volume, 100)) / 100.0f);
    player->setPosition(0);
    countPlaying(player, true);
    player->play();
}

void prepareSounds(const QStringList& paths)
{
    if (recorder().enabled)
        return;
    for (const QString& path : paths)
        if (soundFileExists(path))
            readyPlayer(path);
}

bool isSoundPrepared(const QString& path)
{
    for (const auto& [file, player] : readyPlayers())
        if (file == path && player)
            return true;
    return false;
}

QStringList playableSoundFilters()
{
    return {QStringLiteral("Sounds (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)"),
            QStringLiteral("All files (*)")};
}

void SoundRecorder::enable()
{
    recorder().enabled = true;
}

void SoundRecorder::disable()
{
    recorder() = RecorderState{};
}

QList<PlayedSound> SoundRecorder::played()
{
    return recorder().played;
}

void SoundRecorder::clear()
{
    recorder().played.clear();
}

void SoundRecorder::lookAtFiles(bool look)
{
    recorder().lookAtFiles = look;
}

} // namespace platform
