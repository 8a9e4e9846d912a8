#include "services/core/trouble_log.h"

namespace tkraall {

bool TroubleLog::isNews(const Status& status) {
    const std::scoped_lock lock(m_mutex);
    if (status) {
        if (m_failingFiles.remove(status.path()))
            m_lastReason.clear();
        return false;
    }
    if (!status.isLasting())
        return true;
    const bool isKnown = m_failingFiles.contains(status.path()) || status.reason() == m_lastReason;
    m_failingFiles.insert(status.path());
    m_lastReason = status.reason();
    return !isKnown;
}

} // namespace tkraall
