#pragma once

#include <QThread>

#include <functional>
#include <memory>
#include <stop_token>

inline namespace platform {

/// Runs one job at a time on a thread of its own, and stops and joins it before it is destroyed.
/// A job works on copies, touches no widget, and looks at its stop token often.
/// Declare a Worker after the members that its job uses, so that it goes first.
class Worker : public QObject {
    Q_OBJECT

public:
    using Job = std::function<void(std::stop_token)>;

    explicit Worker(QObject* parent = nullptr) : QObject(parent) {}
    ~Worker() override;

    /// Does nothing while the last job is still running.
    void start(Job job);
    /// True from start() until finished().
    bool isRunning() const { return m_thread != nullptr; }
    /// Asks the job to stop. finished() follows when it has.
    void cancel() { m_stop.request_stop(); }

    /// For the job: has `report` called on the owner's thread, in order and before finished().
    /// Reports that are still under way when the Worker is destroyed are dropped.
    void post(std::function<void()> report);

signals:
    void finished();

private:
    std::unique_ptr<QThread> m_thread;
    std::stop_source m_stop;
};

} // namespace platform
