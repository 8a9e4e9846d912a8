#pragma once

#include "platform/core/sound.h"
#include "tests/rig/child_process.h"
#include "tests/rig/folders.h"

namespace rig {

/// A private PulseAudio server that records what is played. While it lives, this process and the children
/// that are made afterwards play on it.
class SoundServer {
public:
    SoundServer();
    ~SoundServer();

    /// The tones that have ended so far, with pitch and length as measured: within 2 % and 10 ms.
    /// Two tones of one pitch count as two if the sound dies away between them.
    QList<Tone> heard();
    /// Waits until that many tones have ended.
    QList<Tone> waitForTones(int count);

private:
    TempFolder m_folder;
    QByteArray m_previousAddress;
    ChildProcess m_server;
    ChildProcess m_recorder;
    QByteArray m_recording;
};

} // namespace rig
