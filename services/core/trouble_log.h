#pragma once

#include "platform/core/status.h"

#include <QHash>
#include <QSet>

#include <mutex>

namespace tkraall {

/// Decides which failures are news. A full disk fails every save of every file, and is one message; once a
/// file has been saved again, its next failure is news again. A new reason for the same file is news too:
/// that a file cannot be read is not yet that the work of the day cannot be saved in it. Any thread may use
/// it.
class TroubleLog {
public:
    /// Takes note of a success or a failure, and says whether the user should be told.
    bool isNews(const Status& status);

private:
    std::mutex m_mutex;
    /// The reasons why each file failed.
    QHash<QString, QSet<QString>> m_failingFiles;
    QString m_lastReason;
};

} // namespace tkraall
