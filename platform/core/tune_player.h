#pragma once

#include "platform/core/sound.h"
#include "platform/core/worker.h"

inline namespace platform {

/// Plays tunes in the background, one after the other. Destroying it ends the sound at once.
class TunePlayer {
public:
    TunePlayer();

    void play(const QList<Tone>& tune);
    /// Ends the tune that is playing and forgets those that wait.
    void stop();

private:
    void playNext();

    QList<QList<Tone>> m_waiting;
    Worker m_worker;
};

} // namespace platform
