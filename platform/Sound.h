#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

// Starts playing a sound file and returns at once. volume: 0 to 100.
// A file that cannot be played plays nothing and is reported by SoundProblems, at once or once the
// player has tried it.
void playSound(const QString& path, int volume = 100);

// Makes a player ready for each file, so its first sound does not stall the window while the
// media framework loads. Each path keeps its ready player for the next time it plays.
void prepareSounds(const QStringList& paths);
bool isSoundPrepared(const QString& path);

// Whether a sound file is there to be played.
bool soundFileExists(const QString& path);

// Where the sounds that cannot be played are told.
class SoundProblems final : public QObject {
    Q_OBJECT
public:
    static SoundProblems& instance();

signals:
    void cannotPlay(const QString& path, const QString& reason);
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
    static void clear();
    static void lookAtFiles(bool look);
};

} // namespace platform
