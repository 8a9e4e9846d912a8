#pragma once

#include <QWidget>

// Moving windows that have no title bar.
inline namespace platform {

/// From now on a drag with `button` on `handle`, or on a child that ignores it, moves the handle's window:
/// the window manager moves it where it offers that, and the window follows the pointer itself where not.
/// Clicks and double clicks still reach the handle, since nothing moves before the pointer has gone the
/// drag distance. The `keys` must be held when the button goes down.
void moveWindowByDragging(QWidget* handle, Qt::MouseButton button = Qt::LeftButton,
                          Qt::KeyboardModifiers keys = {});

/// The Move command: the window follows the mouse and the arrow keys until a click or Enter.
/// Escape puts it back.
void beginMove(QWidget* window);

} // namespace platform
