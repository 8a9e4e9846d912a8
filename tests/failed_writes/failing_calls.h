#pragma once

#include <QStringList>

namespace rig {

/// While it lives, watches the calls of this process that open, write, sync, truncate, link, rename or
/// remove files in one folder, whoever makes them: our code, Qt or SQLite. Armed, it makes one of them fail,
/// as a disk that is full or broken would, and counts them all. It also keeps track of what is on the disk
/// and what is still only in the kernel's cache.
///
/// The calls are caught by the test program itself, which defines the C library's functions of those names
/// and hands them on; so only one program that is linked for it can have one.
class FailingCalls {
public:
    explicit FailingCalls(const QString& folder);
    ~FailingCalls();
    Q_DISABLE_COPY_MOVE(FailingCalls)

    /// From now on, the `failing`th call fails, counting from 1; 0 fails none and just counts.
    void arm(int failing);
    void disarm();
    /// The calls since arm(), the failing one among them.
    int calls() const;
    /// What failed, such as "fsync tkraadd.dat", or empty.
    QString failed() const;

    /// Where a file was put in place, or a name given, before its contents were on the disk, one line each.
    QStringList unsafeSwitches() const;
    /// The files whose contents, and the names in the folder that, are not yet all on the disk.
    QStringList unsynced() const;
};

} // namespace rig
