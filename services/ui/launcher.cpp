/*
 * Launches what a scheduled item names, either an object that the desktop opens or a program
 * started with its parameters. OpenObject chooses the route by sObject. Both routes return an
 * empty optional on success, or a Failure holding the full text for the box and the bare reason
 * for the caller. OpenObject turns that into the box, the reason string and a result of 0 for
 * success or 1 for failure.
 */
#include "platform/core/launch.h"
#include "platform/ui/first_window.h"
#include "tkraall.h"

#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <optional>

namespace tkraall {
namespace {

/// What went wrong: the message for the user, which ends with the reason, and the reason alone.
struct Failure {
    QString message;
    QString reason;
};

Failure failed(const QString& what, const QString& reason) {
    return {what + "\n\n" + reason, reason};
}

std::optional<Failure> openDesktopObject(const QString& name) {
    // An empty name would be the data folder.
    const OpenOutcome outcome = name.isEmpty() ? OpenOutcome{Opening::Missing, qt_error_string(ENOENT)}
                                               : openWithDesktop(dataPath(pathOfObject(name)));
    switch (outcome.opening) {
    case Opening::Opened:
        break;
    case Opening::Missing:
        return failed("Requested object is no longer valid. Nothing to launch.", outcome.reason);
    case Opening::NotOpened:
        return failed("Error opening requested object. Nothing to launch.", outcome.reason);
    case Opening::NotRun:
        return failed("Unable to launch requested object.", outcome.reason);
    case Opening::NotLaunched:
        return failed("The selected object could not be launched.", outcome.reason);
    }
    return {};
}

std::optional<Failure> startSession(const QString& path, const _SCHEDULED& item) {
    // splitCommand keeps a part in double quotes together, so that "my file" -x gives two
    // arguments. sForeGround counts only when it is exactly 1, whereas any non-zero sFullScreen or
    // sMinimized takes effect.
    const StartedProgram started = startProgramArranged(path, QProcess::splitCommand(item.szProgParm),
                                                        {.foreground = item.sForeGround == 1,
                                                         .fullScreen = item.sFullScreen != 0,
                                                         .minimised = item.sMinimized != 0});
    if (started.error != 0) {
        return failed("Error starting the program.\nReturn code: " + QString::number(started.error),
                      qt_error_string(started.error));
    }
    return {};
}

} // namespace

int OpenObject(const _SCHEDULED& item, bool quiet, QWidget* owner, QString* reason) {
    std::optional<Failure> failure;
    if (item.sObject) {
        failure = openDesktopObject(item.szProgNote);
    } else {
        const QFileInfo program(dataPath(item.szProgNote));
        const QFileInfo folder(program.absolutePath());
        // For a folder, isExecutable means that it can be entered.
        if (!folder.isDir() || !folder.isExecutable()) {
            // ENOENT when nothing has that name, ENOTDIR when it is not a folder, and EACCES when
            // it is a folder that cannot be entered.
            const QString why =
                qt_error_string(folder.exists() ? (folder.isDir() ? EACCES : ENOTDIR) : ENOENT);
            MBox(owner, "ok", "e", 0, {},
                 failed("Error changing to directory " + folder.filePath(), why).message);
            if (reason)
                *reason = why;
            return 1;
        }
        failure = startSession(program.filePath(), item);
    }
    if (!failure)
        return 0;
    // Filled whether or not quiet holds back the box; a caller that does not want it passes null.
    if (reason)
        *reason = failure->reason;
    if (!quiet)
        MBox(owner, "ok", "e", 0, {}, failure->message);
    return 1;
}

} // namespace tkraall
