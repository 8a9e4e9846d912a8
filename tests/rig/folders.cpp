/*
 * Gives tests a temporary folder, and ways to make saves fail for the length of a scope. One takes
 * the write permission from a folder and its entries, the other lowers this process's limit on
 * file size. Each acts in its constructor and is undone in its destructor.
 */
#include "tests/rig/folders.h"

#include <gtest/gtest.h>

namespace rig {

bool TempFolder::has(const QString& name) const {
    return QFile::exists(path(name));
}

QStringList TempFolder::names() const {
    return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A missing file and an empty one both give an empty array; has() tells them apart.
QByteArray TempFolder::read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TempFolder::write(const QString& name, const QByteArray& contents) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()) << name;
}

ReadOnlyFolder::ReadOnlyFolder(QString path) : m_path(std::move(path)) {
    setWritable(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    setWritable(true);
}

void ReadOnlyFolder::setWritable(bool writable) const {
    // Only ".." is left out, so "." brings in the folder itself, whose permission governs making
    // and removing files. Entries of subfolders are not reached.
    for (const QFileInfo& entry :
         QDir(m_path).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotDot | QDir::Hidden)) {
        // Qt grants the owner's write bit if either flag is set, so both must change: 0644 becomes
        // 0444.
        QFile::setPermissions(
            entry.filePath(),
            entry.permissions().setFlag(QFile::WriteOwner, writable).setFlag(QFile::WriteUser, writable));
    }
}

FullDisk::FullDisk(rlim_t room) {
    ::getrlimit(RLIMIT_FSIZE, &m_before);
    // Only the soft limit is lowered. With the hard one untouched, the destructor may raise it
    // again without privileges.
    const rlimit full{room, m_before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &m_before);
}

std::ostream& operator<<(std::ostream& stream, WriteFailure failure) {
    return stream << (failure == WriteFailure::FullDisk ? "on a full disk" : "in a read-only folder");
}

// Just one of the two is made, and its destructor ends the failure; `folder` matters only to the
// read-only case, `room` only to the full disk.
FailingWrites::FailingWrites(WriteFailure failure, const QString& folder, rlim_t room) {
    if (failure == WriteFailure::FullDisk)
        m_fullDisk.emplace(room);
    else
        m_readOnly.emplace(folder);
}

} // namespace rig
