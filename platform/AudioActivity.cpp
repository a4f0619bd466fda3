/*
 * Keeps one process-wide count of sounds started but not finished and emits quiet() when it
 * returns to 0.
 */
#include "AudioActivity.h"

namespace platform {

AudioActivity& AudioActivity::instance()
{
    static AudioActivity activity;
    return activity;
}

void AudioActivity::soundStarted()
{
    ++m_playing;
}

void AudioActivity::soundFinished()
{
    // An unmatched finish must not push the count below 0.
    if (m_playing == 0)
        return;
    if (--m_playing == 0)
        emit quiet();
}

} // namespace platform
