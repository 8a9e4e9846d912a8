#include "platform/core/files.h"

#include "platform/core/file_descriptor.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

inline namespace platform {
namespace {

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

Status writeError(const QString& path) {
    return Status::cannotWrite(path, qt_error_string(errno));
}

/// A new or changed name is only safe from a power cut once its folder has been flushed too. But the change
/// has been made by then, and the old file is gone: so the save has happened, and is not reported as failed,
/// or its caller would take the old contents for the ones on the disk. Some folders can be written but not
/// opened, and some file systems cannot flush one, so this is no worse than what they always do.
Status flushFolderOf(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const FileDescriptor descriptor(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.isOpen())
        std::ignore = ::fsync(descriptor.get());
    return Status::success(path);
}

/// A write that the disk cuts short returns what it could write and tells no reason; only the next one
/// fails and says why, such as "No space left on device".
Status writeAndFlush(QFileDevice& file, const QString& path, QByteArrayView contents) {
    for (qsizetype written = 0; written < contents.size();) {
        const qint64 count = file.write(contents.data() + written, contents.size() - written);
        if (count <= 0)
            return Status::cannotWrite(path, file.errorString());
        written += count;
    }
    if (::fsync(file.handle()) != 0)
        return writeError(path);
    return Status::success(path);
}

} // namespace

QString currentFolder() {
    const QString decoded = QDir::currentPath();
    std::unique_ptr<char, decltype(&std::free)> bytes(::getcwd(nullptr, 0), &std::free);
    if (!bytes || QFile::encodeName(decoded) == bytes.get())
        return decoded;
    return "/proc/self/cwd";
}

bool isOrdinaryFileOrNew(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT;
    struct statfs system {};
    if (::statfs(name.constData(), &system) != 0)
        return false;
    const auto type = static_cast<decltype(PROC_SUPER_MAGIC)>(system.f_type);
    return S_ISREG(status.st_mode) && type != PROC_SUPER_MAGIC && type != SYSFS_MAGIC;
}

Status readFile(const QString& path, QByteArray& contents) {
    if (!isOrdinaryFileOrNew(path))
        return Status::cannotRead(path, notRegularFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::cannotRead(path, file.errorString());
    contents = file.readAll();
    if (file.error() != QFile::NoError)
        return Status::cannotRead(path, file.errorString());
    return Status::success(path);
}

Status replaceFile(const QString& path, QByteArrayView contents, FileAccess access,
                   const std::function<Status()>& beforeSwitch) {
    if (!isOrdinaryFileOrNew(path))
        return Status::cannotWrite(path, notRegularFile);
    QSaveFile file(path);
    // Unbuffered, since a flush that is cut short does not say why either.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Status::cannotWrite(path, file.errorString());
    if (access == FileAccess::OwnerOnly)
        file.setPermissions(ownerOnly);
    if (Status written = writeAndFlush(file, path, contents); !written)
        return written;
    if (Status companion = beforeSwitch ? beforeSwitch() : Status(); !companion)
        return companion;
    if (!file.commit())
        return Status::cannotWrite(path, file.errorString());
    return flushFolderOf(path);
}

Status appendToFile(const QString& path, QByteArrayView contents, FileAccess access) {
    if (!isOrdinaryFileOrNew(path))
        return Status::cannotWrite(path, notRegularFile);
    const bool isNew = !QFile::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return Status::cannotWrite(path, file.errorString());
    if (isNew && access == FileAccess::OwnerOnly)
        file.setPermissions(ownerOnly);
    const qint64 oldSize = file.size();
    if (Status written = writeAndFlush(file, path, contents); !written) {
        isNew ? file.remove() : file.resize(oldSize);
        return written;
    }
    return isNew ? flushFolderOf(path) : Status::success(path);
}

Status removeFile(const QString& path) {
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return flushFolderOf(path);
    return errno == ENOENT ? Status::success(path) : writeError(path);
}

Status renameFile(const QString& path, const QString& newPath) {
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(newPath).constData()) != 0)
        return writeError(newPath);
    return flushFolderOf(newPath);
}

bool isNameTaken(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

Status setAsideDamaged(const QString& path) {
    QString keptAs = path + ".bad";
    for (int number = 2; isNameTaken(keptAs); ++number)
        keptAs = path + QString(".%1.bad").arg(number);
    if (const Status moved = renameFile(path, keptAs); !moved)
        return Status::cannotRead(path, "It is damaged, and could not be set aside: " + moved.reason());
    return Status::damaged(path, keptAs);
}

} // namespace platform
