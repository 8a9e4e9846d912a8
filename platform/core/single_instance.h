#pragma once

#include "platform/core/file_descriptor.h"

#include <QObject>

inline namespace platform {

/// Keeps a second copy of the program out of a data folder, and tells the first that one was started.
/// The lock is on the folder itself and dies with the process, so it needs no file and is never stale.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& folder);

    /// If not, the running copy has been told and this one should leave.
    bool isFirst() const { return m_isFirst; }

signals:
    void startedAgain();

private:
    FileDescriptor m_folder;
    FileDescriptor m_socket;
    bool m_isFirst = true;
};

} // namespace platform
