#include "Sound.h"

#include "AudioActivity.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <memory>

namespace platform {

namespace {
struct RecorderState {
    bool enabled = false;
    QList<PlayedSound> played;
};

RecorderState& recorder()
{
    static RecorderState state;
    return state;
}
} // namespace

void playSound(const QString& path, int volume)
{
    if (recorder().enabled) {
        recorder().played.append({path, volume});
        return;
    }
    if (!QFileInfo(path).isFile())
        return;

    // Each sound plays on its own player, which deletes itself once the sound has finished.
    auto* player = new QMediaPlayer(QCoreApplication::instance());
    auto* output = new QAudioOutput(player);
    output->setVolume(float(qBound(0, volume, 100)) / 100.0f);
    player->setAudioOutput(output);
    // Speech waits until every sound has gone, whichever way it ends. (A player's destroyed() cannot
    // tell: its destructor disconnects everything first.)
    AudioActivity::instance().soundStarted();
    auto finish = [player, done = std::make_shared<bool>(false)] {
        if (*done)
            return;
        *done = true;
        AudioActivity::instance().soundFinished();
        player->deleteLater();
    };
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [finish](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            finish();
    });
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, finish);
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

} // namespace platform
