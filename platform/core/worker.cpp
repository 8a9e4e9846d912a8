/*
 * Runs the job on a fresh thread, then queues its own clean-up to the owner's thread, behind the
 * job's reports.
 */
#include "platform/core/worker.h"

inline namespace platform {

Worker::~Worker() {
    cancel();
    if (m_thread)
        m_thread->wait();
}

void Worker::start(Job job) {
    if (isRunning())
        return;
    // A stop once requested cannot be taken back, so each job gets a new source.
    m_stop = {};
    m_thread.reset(QThread::create([this, job = std::move(job), token = m_stop.get_token()] {
        job(token);
        post([this] {
            m_thread->wait();
            m_thread.reset();
            emit finished();
        });
    }));
    m_thread->start();
}

void Worker::post(std::function<void()> report) {
    QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
}

} // namespace platform
