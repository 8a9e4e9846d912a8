#pragma once

#include "platform/core/launch.h"

inline namespace platform {

struct WindowWishes {
    /// Otherwise the keyboard stays with the window that had it.
    bool foreground = false;
    bool fullScreen = false;
    bool minimised = false;
};

/// Starts the program as startProgram() does, then watches for its first window, or that of one of its
/// children, and asks the window manager to show it so. The watch gives up after a while, and does nothing
/// without X11.
StartedProgram startProgramArranged(const QString& path, const QStringList& arguments, WindowWishes wishes);

} // namespace platform
