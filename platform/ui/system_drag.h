#pragma once

#include <QWidget>

#include <optional>

inline namespace platform {

/// Hands a drag with the left button to the window manager, so that its snapping and edge resistance apply:
/// a move where `edges` is empty, else a sizing by those edges. `pointer` is where the pointer was, on the
/// desktop, when the window stood where it stands now; the window manager keeps that offset to the pointer.
/// The window manager then has the pointer until the button comes up, and what it puts the window to comes
/// back as the window's geometry. False where no window manager takes such a drag, or the button is no
/// longer down; the caller then moves or sizes the window itself.
bool handDragToWindowManager(QWidget& window, QPoint pointer, Qt::Edges edges = {});

/// Where the X server has the inside of the window now, on the desktop: what the window manager has done
/// with it so far, also where that has not reached the window yet. None where there is no X server to ask.
std::optional<QPoint> serverPlaceOf(const QWidget& window);

} // namespace platform
