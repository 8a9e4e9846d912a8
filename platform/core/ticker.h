#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

inline namespace platform {

/// A repeating timer whose count of ticks does not drift: ticks that a busy machine held up are made good,
/// where QTimer would drop them. It wakes the program only to tick.
class Ticker : public QObject {
    Q_OBJECT

public:
    explicit Ticker(QObject* parent = nullptr);

    /// The first tick comes one interval from now.
    void start(std::chrono::milliseconds interval);
    void stop() { m_timer.stop(); }
    /// Delivers the overdue ticks at once, for whoever is about to use the count.
    void catchUp();
    bool isRunning() const { return m_timer.isActive(); }

signals:
    void tick();

private:
    void deliverTick();
    void scheduleNextTick();

    QTimer m_timer;
    QElapsedTimer m_sinceStart;
    std::chrono::milliseconds m_interval{};
    qint64 m_ticks = 0;
};

} // namespace platform
