#include "platform/core/desktop_entry.h"

#include "platform/core/files.h"

#include <QDir>
#include <QStandardPaths>

inline namespace platform {
namespace {

QString escapedValue(QString text) {
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
}

QString quotedArgument(QString argument) {
    for (const QChar special : {u'\\', u'"', u'`', u'$'})
        argument.replace(special, QString('\\') + special);
    return '"' + argument.replace('%', "%%") + '"';
}

QString commandLine(const QString& program) {
    if (!program.contains('%') && !program.contains('='))
        return quotedArgument(program);
    // A command's first word must have no "=", and GLib looks for it before it undoes "%%". So the path
    // becomes an argument, which the shell passes on without reading it.
    return "/bin/sh -c " + quotedArgument("exec \"$0\"") + ' ' + quotedArgument(program);
}

/// Has `make` put the file under a passing name first, so that a failure leaves the old one as it was.
Status putInPlace(const QString& path, const std::function<Status(const QString&)>& make) {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return Status::cannotWrite(path, "Its folder cannot be made");
    const QString draft = path + ".new";
    QFile::remove(draft);
    Status status = make(draft);
    if (status)
        status = renameFile(draft, path);
    if (status)
        return status;
    QFile::remove(draft);
    return Status::cannotWrite(path, status.reason());
}

} // namespace

QByteArray DesktopEntry::text() const {
    const std::pair<const char*, QString> keys[] = {
        {"Type", "Application"}, {"Name", name}, {"GenericName", genericName}, {"Exec", commandLine(program)},
        {"Path", startFolder},   {"Icon", icon}, {"Terminal", "false"},
    };
    QString text = "[Desktop Entry]\n";
    for (const auto& [key, value] : keys)
        text += QString(key) + '=' + escapedValue(value) + '\n';
    return text.toUtf8();
}

QString desktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString autostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

Status installDesktopEntry(const DesktopEntry& entry, const QString& path) {
    return putInPlace(path, [&entry](const QString& draft) {
        Status written = replaceFile(draft, entry.text(), FileAccess::Usual);
        // Desktops start only an entry that is marked as executable.
        QFile file(draft);
        if (written && !file.setPermissions(file.permissions() | QFile::ExeOwner))
            return Status::cannotWrite(draft, file.errorString());
        return written;
    });
}

Status linkDesktopEntry(const QString& target, const QString& path) {
    return putInPlace(path, [&target](const QString& draft) {
        QFile file(target);
        return file.link(draft) ? Status::success(draft) : Status::cannotWrite(draft, file.errorString());
    });
}

} // namespace platform
