#include "platform/core/trashable_file.h"

#include "platform/core/files.h"

#include <QRegularExpression>
#include <QStandardPaths>

inline namespace platform {
namespace {

// Some file managers move a file first and write its record afterwards.
constexpr std::chrono::milliseconds betweenLooks{200};
constexpr int mostLooks = 25;

/// The Trash lies here. So does our file, since desktops will not trash one from /tmp.
QDir dataHome() {
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    folder.mkpath(".");
    return folder;
}

/// The Trash has a record for each file, which names the place that it came from.
bool trashHasFileFrom(const QString& folderName) {
    const QDir records(dataHome().filePath("Trash/info"));
    const QByteArray trace = '/' + QFile::encodeName(folderName) + '/';
    return std::ranges::any_of(records.entryList(QDir::Files | QDir::Hidden), [&](const QString& name) {
        QByteArray record;
        return readFile(records.filePath(name), record) && record.contains(trace);
    });
}

} // namespace

TrashableFile::TrashableFile(const QString& name, QByteArrayView contents, QObject* parent)
    : QObject(parent), m_folder(dataHome().filePath("tackoras-drag-XXXXXX")) {
    if (!m_folder.isValid()) {
        m_creation = Status::cannotWrite(dataHome().path(), m_folder.errorString());
        return;
    }
    m_path = m_folder.filePath(QString(name).replace(QRegularExpression(R"(^\.|[/\x00-\x1F])"), "-"));
    // Watched before the file is there, since it can be taken the moment it is, while its folder is still
    // being flushed.
    m_watcher.addPath(m_folder.path());
    m_creation = replaceFile(m_path, contents, FileAccess::OwnerOnly);

    m_nextLook.setInterval(betweenLooks);
    connect(&m_nextLook, &QTimer::timeout, this, &TrashableFile::lookInTrash);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!QFile::exists(m_path) && m_looks == 0)
            m_nextLook.start();
    });
}

void TrashableFile::lookInTrash() {
    const bool isThere = trashHasFileFrom(QDir(m_folder.path()).dirName());
    if (++m_looks == mostLooks || isThere)
        m_nextLook.stop();
    if (isThere)
        emit trashed();
}

} // namespace platform
