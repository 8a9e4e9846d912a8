/*
 * Queues tunes and hands them to the worker one by one; its finished() starts the next.
 */
#include "platform/core/tune_player.h"

inline namespace platform {

TunePlayer::TunePlayer() {
    QObject::connect(&m_worker, &Worker::finished, [this] { playNext(); });
}

void TunePlayer::play(const QList<Tone>& tune) {
    m_waiting.append(tune);
    playNext();
}

void TunePlayer::stop() {
    // A cancelled tune still ends in finished(), which would start the next one waiting.
    m_waiting.clear();
    m_worker.cancel();
}

void TunePlayer::playNext() {
    if (!m_worker.isRunning() && !m_waiting.isEmpty())
        m_worker.start(
            [tune = m_waiting.takeFirst()](std::stop_token stop) { GuiSound(tune, std::move(stop)); });
}

} // namespace platform
