/*
 * Opens a path the way the desktop would and tells what came of it. A desktop entry goes to GIO's
 * launcher. An executable file is started detached, and if that fails it is handed to the default
 * application like other files and folders. The two GIO helpers return a null string for success,
 * which openWithDesktop() turns into an outcome.
 */
#include "platform/core/launch.h"

#include "platform/core/gio.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

inline namespace platform {
namespace {

/// QProcess tells why only in words.
int whyNotStarted(const QString& path) {
    // AT_EACCESS asks with the effective user's rights, as running the file does. Each way out
    // gives a nonzero number, so that 0 can stand for a started program.
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), X_OK, AT_EACCESS) != 0)
        return errno;
    return QFileInfo(path).isDir() ? EISDIR : ENOEXEC;
}

/// GIO's message, which it gives in the user's language, or `otherwise` if it gave none.
QString takeMessage(GError* error, const char* otherwise) {
    if (!error)
        return otherwise;
    // The text belongs to the error, so it is copied before the error is freed.
    QString message = QString::fromUtf8(error->message);
    g_error_free(error);
    return message;
}

constexpr auto noGio = "The desktop's library for opening files (GIO) cannot be loaded";

/// The reason for a failure, or a null string.
QString launchEntry(const QString& path) {
    if (!gio().isOpen())
        return noGio;
    const GObjectPtr<GDesktopAppInfo> entry(
        GIO(g_desktop_app_info_new_from_filename)(QFile::encodeName(path).constData()));
    if (!entry)
        return "Not a valid desktop entry";
    GError* error = nullptr;
    // A desktop entry is an application; G_APP_INFO() would only check that, at the price of two calls into
    // GIO.
    if (!GIO(g_app_info_launch)(reinterpret_cast<GAppInfo*>(entry.get()), nullptr, nullptr, &error))
        return takeMessage(error, "The program of the desktop entry did not start");
    return {};
}

QString openInDefaultApplication(const QString& path) {
    if (!gio().isOpen())
        return noGio;
    const GObjectPtr<GFile> file(GIO(g_file_new_for_path)(QFile::encodeName(path).constData()));
    // Both calls below share this: GLib wants it null on entry, and it still is when the first has
    // succeeded.
    GError* error = nullptr;
    const GObjectPtr<GAppInfo> application(GIO(g_file_query_default_handler)(file.get(), nullptr, &error));
    if (!application)
        return takeMessage(error, "No application opens this kind of file");
    // A list of one on the stack, which borrows the file; the launch takes over neither.
    GList files{file.get(), nullptr, nullptr};
    if (!GIO(g_app_info_launch)(application.get(), &files, nullptr, &error))
        return takeMessage(error, "The application for this kind of file did not start");
    return {};
}

} // namespace

StartedProgram startProgram(const QString& path, const QStringList& arguments) {
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    // The program finds its input at an end instead of reading from ours.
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

OpenOutcome openWithDesktop(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    // stat() follows links, so one that leads nowhere counts as missing too.
    if (struct stat status{}; ::stat(encoded.constData(), &status) != 0)
        return {Opening::Missing, qt_error_string(errno)};
    const QFileInfo file(path);
    if (file.isFile() && file.suffix() == "desktop") {
        QString reason = launchEntry(path);
        // Braces are evaluated from left to right, so the reason is tested before it is moved
        // away.
        return {reason.isNull() ? Opening::Opened : Opening::NotLaunched, std::move(reason)};
    }

    // On a memory stick every document is marked executable, so one that does not run is opened after all.
    const bool isExecutable = file.isFile() && file.isExecutable();
    const int notRun = isExecutable ? startProgram(path).error : 0;
    if (isExecutable && notRun == 0)
        return {};
    QString reason = openInDefaultApplication(path);
    if (reason.isNull())
        return {};
    // Here the errno of the failed start is reported, and the default application's reason is
    // dropped.
    if (isExecutable)
        return {Opening::NotRun, qt_error_string(notRun)};
    return {Opening::NotOpened, std::move(reason)};
}

} // namespace platform
