/*
 * Arms a single-shot timer for each tick, aimed at a multiple of the interval since the start, so
 * delays do not add up.
 */
#include "platform/core/ticker.h"

#include <algorithm>

inline namespace platform {

using namespace std::chrono_literals;

Ticker::Ticker(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Ticker::deliverTick);
}

void Ticker::start(std::chrono::milliseconds interval) {
    // catchUp() divides by it.
    m_interval = std::max(interval, 1ms);
    m_ticks = 0;
    m_sinceStart.start();
    scheduleNextTick();
}

void Ticker::catchUp() {
    while (isRunning() && m_sinceStart.elapsed() / m_interval.count() > m_ticks)
        deliverTick();
}

void Ticker::deliverTick() {
    ++m_ticks;
    // Before the signal, so that a slot's stop() holds.
    scheduleNextTick();
    emit tick();
}

void Ticker::scheduleNextTick() {
    const std::chrono::milliseconds elapsed(m_sinceStart.elapsed());
    // With 100 ms, 2 ticks and 350 ms elapsed, 300 - 350 becomes 0.
    m_timer.start(std::max<std::chrono::milliseconds>((m_ticks + 1) * m_interval - elapsed, 0ms));
}

} // namespace platform
