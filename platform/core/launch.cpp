#include "platform/core/launch.h"

#include "platform/core/gio.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

inline namespace platform {
namespace {

/// QProcess tells why only in words.
int whyNotStarted(const QString& path) {
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), X_OK, AT_EACCESS) != 0)
        return errno;
    return QFileInfo(path).isDir() ? EISDIR : ENOEXEC;
}

bool launchEntry(const QString& path) {
    const GObjectPtr<GDesktopAppInfo> entry(
        g_desktop_app_info_new_from_filename(QFile::encodeName(path).constData()));
    return entry && g_app_info_launch(G_APP_INFO(entry.get()), nullptr, nullptr, nullptr);
}

bool openInDefaultApplication(const QString& path) {
    const GObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
    const GObjectPtr<GAppInfo> application(g_file_query_default_handler(file.get(), nullptr, nullptr));
    GList files{file.get(), nullptr, nullptr};
    return application && g_app_info_launch(application.get(), &files, nullptr, nullptr);
}

} // namespace

StartedProgram startProgram(const QString& path, const QStringList& arguments) {
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
    StartedProgram started;
    if (!process.startDetached(&started.processId))
        return {.error = whyNotStarted(path)};
    return started;
}

QString pathOfObject(const QString& name) {
    if (name == "<WP_DESKTOP>")
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (name == "<WP_START>")
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
    return name;
}

Opening openWithDesktop(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return Opening::Missing;
    if (file.isFile() && file.suffix() == "desktop")
        return launchEntry(path) ? Opening::Opened : Opening::NotLaunched;

    // On a memory stick every document is marked executable, so one that does not run is opened after all.
    const bool isExecutable = file.isFile() && file.isExecutable();
    if ((isExecutable && startProgram(path).error == 0) || openInDefaultApplication(path))
        return Opening::Opened;
    return isExecutable ? Opening::NotRun : Opening::NotOpened;
}

} // namespace platform
