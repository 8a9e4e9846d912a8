#pragma once

#include "platform/core/status.h"

#include <QByteArray>

#include <functional>

inline namespace platform {

enum class FileAccess {
    OwnerOnly, ///< our own data files: 0600
    Usual,     ///< files for other programs: as they were, or as the umask has it
};

/// Whether a path names a regular file of a file system on a disk, or nothing yet. A device, a pipe, a folder
/// or one of the kernel's files under /proc and /sys can keep a reader waiting for good, or do harm when it
/// is written, so the functions below refuse them, with this reason.
bool isOrdinaryFileOrNew(const QString& path);
inline constexpr auto notRegularFile = "It is not a regular file";

/// The folder that the process runs in, as an absolute path. Where its name is not valid text in the locale's
/// encoding, such as the bytes "notes \xe9t\xe9" under UTF-8, a name decoded from it would lead to another
/// folder or to none, so the kernel's link to the current folder stands in. It leads there in this process,
/// and in its children as long as they stay in the folder that they were started in, and stays true when it
/// is stored, since the process never changes folder.
QString currentFolder();

/// Reads a whole regular file. A missing file is a failure; ask QFile::exists() first where it is not.
Status readFile(const QString& path, QByteArray& contents);

/// Replaces or creates a file in one step. On success it is on the disk; on failure the old one is whole.
/// `beforeSwitch` saves what belongs with the new contents in another file. It runs once they have found room
/// on the disk, and if it fails the old file stays.
Status replaceFile(const QString& path, QByteArrayView contents, FileAccess access,
                   const std::function<Status()>& beforeSwitch = {});

/// Adds to the end of a file, which is made if need be. On failure nothing of `contents` stays in it.
Status appendToFile(const QString& path, QByteArrayView contents, FileAccess access);

/// Removes a file for good. One that is not there counts as removed.
Status removeFile(const QString& path);

/// Renames a file, replacing one that already has the new name.
Status renameFile(const QString& path, const QString& newPath);

/// Whether anything has that name, also a link that leads nowhere, which a file written under the name would
/// be made at the other end of, wherever that is.
bool isNameTaken(const QString& path);

/// Renames a file that cannot be understood to "name.bad", or "name.2.bad" and so on, so that no save can
/// destroy it. The result is always a failure, worded for the user. If the file could not be moved it still
/// exists afterwards, and must not be written.
Status setAsideDamaged(const QString& path);

} // namespace platform
