#include "platform/core/launch.h"
#include "platform/ui/first_window.h"
#include "tkraall.h"

#include <QFileInfo>
#include <QProcess>

namespace tkraall {
namespace {

// Each of these returns what went wrong, or nothing.

QString openDesktopObject(const QString& name) {
    // An empty name would be the data folder.
    switch (name.isEmpty() ? Opening::Missing : openWithDesktop(dataPath(pathOfObject(name)))) {
    case Opening::Opened:
        break;
    case Opening::Missing:
        return "Requested object is no longer valid. Nothing to launch.";
    case Opening::NotOpened:
        return "Error opening requested object. Nothing to launch.";
    case Opening::NotRun:
        return "Unable to launch requested object.";
    case Opening::NotLaunched:
        return "The selected object could not be launched.";
    }
    return {};
}

QString startSession(const QString& path, const _SCHEDULED& item) {
    const StartedProgram started = startProgramArranged(path, QProcess::splitCommand(item.szProgParm),
                                                        {.foreground = item.sForeGround == 1,
                                                         .fullScreen = item.sFullScreen != 0,
                                                         .minimised = item.sMinimized != 0});
    if (started.error != 0) {
        return QString("Error starting the program.\nReturn code: %1\n\n%2")
            .arg(QString::number(started.error), qt_error_string(started.error));
    }
    return {};
}

} // namespace

int OpenObject(const _SCHEDULED& item, bool quiet, QWidget* owner) {
    QString failure;
    if (item.sObject) {
        failure = openDesktopObject(item.szProgNote);
    } else {
        const QFileInfo program(dataPath(item.szProgNote));
        const QFileInfo folder(program.absolutePath());
        if (!folder.isDir() || !folder.isExecutable()) {
            MBox(owner, "ok", "e", 0, {}, "Error changing to directory " + folder.filePath());
            return 1;
        }
        failure = startSession(program.filePath(), item);
    }
    if (failure.isEmpty())
        return 0;
    if (!quiet)
        MBox(owner, "ok", "e", 0, {}, failure);
    return 1;
}

} // namespace tkraall
