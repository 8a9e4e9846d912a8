#pragma once

#include <QtGlobal>

inline namespace platform {

struct WindowWishes {
    /// Otherwise the keyboard stays with the window that had it.
    bool foreground = false;
    bool fullScreen = false;
    bool minimised = false;
};

/// Watches for the first window of a program that startProgram() has just started, or of one of its children,
/// and asks the window manager to show it so. It gives up after a while, and does nothing without X11.
void arrangeFirstWindow(qint64 processId, WindowWishes wishes);

} // namespace platform
