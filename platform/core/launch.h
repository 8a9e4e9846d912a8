#pragma once

#include <QStringList>

// Starting other programs. None of this involves a shell, waits for the program, or changes our own
// directory.
inline namespace platform {

struct StartedProgram {
    /// The errno that kept it from starting, or 0.
    int error = 0;
    qint64 processId = 0;
};

/// Starts the program at a full path in its own folder, in a session of its own that outlives ours.
StartedProgram startProgram(const QString& path, const QStringList& arguments = {});

/// The folder that "<WP_DESKTOP>" or "<WP_START>" stands for. Any other name is returned as it is.
QString pathOfObject(const QString& name);

enum class Opening {
    Opened,
    Missing,
    /// A file or folder that no application would open.
    NotOpened,
    /// An executable file that would not run.
    NotRun,
    /// A desktop entry that is not valid, or whose program would not start.
    NotLaunched,
};

/// What came of opening, and for a failure the system's reason, such as "No such file or directory".
struct OpenOutcome {
    Opening opening = Opening::Opened;
    QString reason;
};

/// Does what a double click on the file, folder or desktop entry at a full path would do.
OpenOutcome openWithDesktop(const QString& path);

} // namespace platform
