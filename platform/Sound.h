#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "Reason.h"

namespace platform {

// Starts playing a sound file and returns at once; the players live on a thread of their own, started at the
// first sound. volume: 0 to 100. A file that cannot be played plays nothing and is reported by SoundProblems, at
// once or once the player has tried it.
void playSound(const QString& path, int volume = 100);

// Makes a player ready for each file on the sound thread, so its first sound follows at once. Each path keeps its
// ready player for the next time it plays. Returns at once: the window never waits for the media framework.
void prepareSounds(const QStringList& paths);
// Whether the sound thread has said that a player for the file is ready.
bool isSoundPrepared(const QString& path);

// Whether a sound file is there to be played.
bool soundFileExists(const QString& path);

// Where the sounds that cannot be played are told.
class SoundProblems final : public QObject {
    Q_OBJECT
public:
    static SoundProblems& instance();

    // Why no sound can be heard on this computer; empty while that is not known to be so.
    const Reason& noAudioOutputReason() const { return m_noAudioOutput; }
    void tellNoAudioOutput(const Reason& reason);
    void forget();

signals:
    void cannotPlay(const QString& path, const platform::Reason& reason);
    // Told once, at the first sound asked for (played or prepared).
    void noAudioOutput(const platform::Reason& reason);

private:
    Reason m_noAudioOutput;
};

// The file name filters of the sound formats the player can decode, for a file chooser.
QStringList playableSoundFilters();

// The test form: nothing is played; every request is recorded.
struct PlayedSound {
    QString path;
    int volume = 100;
    bool operator==(const PlayedSound&) const = default;
};

// It looks at no file unless told to: then a missing file counts as missing, as with the real player.
class SoundRecorder final {
public:
    static void enable();
    static void disable();
    static QList<PlayedSound> played();
    // The paths players were asked to be made ready for.
    static QStringList prepared();
    static void clear();
    static void lookAtFiles(bool look);
    // From now on the first sound asked for tells that no audio output is there, for this reason; without one,
    // for the reason the real player gives on a computer with neither a sound server nor a sound card.
    static void setNoAudioOutput(const Reason& reason);
    static void setNoAudioOutput();
};

} // namespace platform
