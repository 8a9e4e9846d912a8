#pragma once

#include "tests/rig/qt_values.h"

#include <QTemporaryDir>

#include <sys/resource.h>

#include <array>
#include <optional>
#include <ostream>

namespace rig {

/// A folder that goes with all that is in it.
class TempFolder {
public:
    QString path() const { return m_folder.path(); }
    QString path(const QString& name) const { return m_folder.filePath(name); }

    bool has(const QString& name) const;
    /// Sorted.
    QStringList names() const;
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& contents) const;

private:
    QTemporaryDir m_folder;
};

/// While it lives, no file in the folder can be made, changed or removed.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    Q_DISABLE_COPY_MOVE(ReadOnlyFolder)

private:
    void setWritable(bool writable) const;

    QString m_path;
};

/// While it lives, the kernel fails this process's writes beyond the first `room` bytes of any file.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_before{};
};

/// The two ways in which every save is tried to fail: there is no room, or no right to write.
enum class WriteFailure { FullDisk, ReadOnlyFolder };
inline constexpr std::array<WriteFailure, 2> writeFailures = {WriteFailure::FullDisk,
                                                              WriteFailure::ReadOnlyFolder};
std::ostream& operator<<(std::ostream& stream, WriteFailure failure);

/// While it lives, saves in `folder` fail in that way. A full disk fails them everywhere else too, beyond the
/// first `room` bytes of a file.
class FailingWrites {
public:
    FailingWrites(WriteFailure failure, const QString& folder, rlim_t room = 0);
    Q_DISABLE_COPY_MOVE(FailingWrites)

private:
    std::optional<FullDisk> m_fullDisk;
    std::optional<ReadOnlyFolder> m_readOnly;
};

} // namespace rig
