/*
 * Remembers, under one mutex, why each file failed, so that a lasting failure is reported once.
 */
#include "services/core/trouble_log.h"

namespace tkraall {

bool TroubleLog::isNews(const Status& status) {
    const std::scoped_lock lock(m_mutex);
    if (status) {
        // Only the recovery of a file that had failed clears the last reason; other successes
        // leave it standing.
        if (m_failingFiles.remove(status.path()))
            m_lastReason.clear();
        return false;
    }
    // A passing failure is news each time and is not recorded.
    if (!status.isLasting())
        return true;
    QSet<QString>& reasons = m_failingFiles[status.path()];
    const bool isKnown = reasons.contains(status.reason()) || status.reason() == m_lastReason;
    reasons.insert(status.reason());
    m_lastReason = status.reason();
    return !isKnown;
}

} // namespace tkraall
