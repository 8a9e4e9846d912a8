#pragma once

#include <QWidget>

inline namespace platform {

/// From now on a window without a frame is sized by dragging its edges and corners with the left button.
/// Call it after moveWindowByDragging(), which then gets the rest of the window.
void sizeWindowByEdges(QWidget* window);

} // namespace platform
