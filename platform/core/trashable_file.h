#pragma once

#include "platform/core/status.h"

#include <QFileSystemWatcher>
#include <QTemporaryDir>
#include <QTimer>

inline namespace platform {

/// A temporary file that stands for something of ours, and tells when it has been put into the desktop's
/// Trash. Being copied, moved elsewhere or deleted does not count. What is left of it goes with this object.
class TrashableFile : public QObject {
    Q_OBJECT

public:
    /// `name` is any text; what a file's name cannot hold is replaced.
    TrashableFile(const QString& name, QByteArrayView contents, QObject* parent = nullptr);

    /// Whether the file could be made.
    const Status& creation() const { return m_creation; }
    const QString& path() const { return m_path; }

signals:
    void trashed();

private:
    void lookInTrash();

    QTemporaryDir m_folder;
    QString m_path;
    Status m_creation;
    QFileSystemWatcher m_watcher;
    QTimer m_nextLook;
    int m_looks = 0;
};

} // namespace platform
