#include "services/core/resource_file.h"

#include "platform/core/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QResource>
#include <QtEndian>

namespace tkraall {
namespace {

const uchar* bytesOf(const QByteArray& contents) {
    return reinterpret_cast<const uchar*>(contents.constData());
}

/// Qt trusts the offsets in the header. The tree is the last thing in the file, and its records are all of
/// one size, so a file that was cut off shows there.
bool isWhole(const QByteArray& contents) {
    constexpr qsizetype headerSize = 24;
    constexpr qsizetype treeRecordSize = 22;
    if (contents.size() < headerSize || !contents.startsWith("qres"))
        return false;
    const qsizetype treeSize = contents.size() - qFromBigEndian<quint32>(contents.constData() + 8);
    return treeSize > 0 && treeSize % treeRecordSize == 0;
}

} // namespace

ResourceFile::ResourceFile(QString name, QString dataFolder)
    : m_name(std::move(name)), m_dataFolder(std::move(dataFolder)) {}

ResourceFile::~ResourceFile() {
    if (isLoaded())
        QResource::unregisterResource(bytesOf(m_contents), '/' + m_name);
}

QString ResourceFile::path() const {
    const QDir dataFolder(m_dataFolder);
    return (dataFolder.exists(m_name) ? dataFolder : QDir(QCoreApplication::applicationDirPath()))
        .filePath(m_name);
}

ResourceFile::Failure ResourceFile::load() {
    if (isLoaded())
        return Failure::None;
    // Read rather than mapped, so that installing a new version cannot pull it from under us.
    QByteArray contents;
    if (!readFile(path(), contents))
        return Failure::NotFound;
    if (!isWhole(contents) || !QResource::registerResource(bytesOf(contents), '/' + m_name))
        return Failure::BadFormat;
    m_contents = std::move(contents);
    return Failure::None;
}

QString ResourceFile::entry(const QString& folder, int number) const {
    const QDir entries(QString(":/%1/%2").arg(m_name, folder));
    const QString prefix = QString::number(number) + '-';
    for (const QString& name : entries.entryList()) {
        if (name.startsWith(prefix))
            return entries.filePath(name);
    }
    return {};
}

QByteArray ResourceFile::read(const QString& folder, int number) const {
    QByteArray contents;
    const QString path = entry(folder, number);
    return !path.isEmpty() && readFile(path, contents) ? contents : QByteArray();
}

} // namespace tkraall
