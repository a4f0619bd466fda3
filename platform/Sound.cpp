#include "Sound.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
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

    // Each sound plays on its own player, which deletes itself once the sound has finished.
    auto* player = new QMediaPlayer(QCoreApplication::instance());
    auto* output = new QAudioOutput(player);
    output->setVolume(float(qBound(0, volume, 100)) / 100.0f);
    player->setAudioOutput(output);
    // A file the player cannot decode may be told by both signals; it is reported once.
    auto fail = [player, path](const QString& reason) {
        if (player->property("reported").toBool())
            return;
        player->setProperty("reported", true);
        emit SoundProblems::instance().cannotPlay(path, reason);
        player->deleteLater();
    };
    QObject::connect(
        player, &QMediaPlayer::mediaStatusChanged, player, [player, fail](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                player->deleteLater();
            else if (status == QMediaPlayer::InvalidMedia)
                fail(player->errorString().isEmpty() ? QStringLiteral("it is not a sound the player can read")
                                                     : player->errorString());
        });
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, [player, fail] { fail(player->errorString()); });
    player->setSource(QUrl::fromLocalFile(path));
    player->play();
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
