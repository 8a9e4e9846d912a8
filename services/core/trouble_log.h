#pragma once

#include "platform/core/status.h"

#include <QSet>

#include <mutex>

namespace tkraall {

/// Decides which failures are news. A full disk fails every save of every file, and is one message; once a
/// file has been saved again, its next failure is news again. Any thread may use it.
class TroubleLog {
public:
    /// Takes note of a success or a failure, and says whether the user should be told.
    bool isNews(const Status& status);

private:
    std::mutex m_mutex;
    QSet<QString> m_failingFiles;
    QString m_lastReason;
};

} // namespace tkraall
