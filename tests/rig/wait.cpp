/*
 * Polls a condition every ten milliseconds while handling Qt's events, and reports a timeout as a
 * result or as an exception.
 */
#include "tests/rig/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <stdexcept>

namespace rig {

bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    for (const QDeadlineTimer deadline(limit); !deadline.hasExpired(); QThread::msleep(10)) {
        settle();
        if (condition())
            return true;
    }
    return false;
}

void waitOrThrow(const std::function<bool()>& condition, const QString& awaited) {
    if (!waitUntil(condition))
        throw std::runtime_error("gave up waiting for " + awaited.toStdString());
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents() alone leaves deleteLater() requests pending while no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace rig
