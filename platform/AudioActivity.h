#pragma once

#include <QObject>

namespace platform {

// Counts the sounds playing right now, so speech can wait for a chime to end instead of talking over it.
class AudioActivity final : public QObject {
    Q_OBJECT
public:
    static AudioActivity& instance();

    void soundStarted();
    void soundFinished();
    bool isQuiet() const { return m_playing == 0; }

signals:
    // The last sound playing has finished.
    void quiet();

private:
    AudioActivity() = default;
    int m_playing = 0;
};

} // namespace platform
