#pragma once

#include <QWidget>

inline namespace platform {

/// From now on a window without a frame is sized by dragging its edges and corners with the left button:
/// by the window manager where it offers that, else by following the pointer.
/// Call it after moveWindowByDragging(), which then gets the rest of the window.
void sizeWindowByEdges(QWidget* window);

} // namespace platform
