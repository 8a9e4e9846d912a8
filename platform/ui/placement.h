#pragma once

#include "platform/core/stored_rect.h"

#include <QWidget>

// Remembered places of top-level windows. Each window keeps its own keys; the conversion is here alone.
inline namespace platform {

/// The size of the main screen, in which stored positions are counted.
QSize desktopSize();

/// Who chose a window's place: the user, by moving it (also in an earlier run, from which it was stored), or
/// the program, which had none stored. A place by default makes way for the windows kept above the others,
/// which would cover part of it; one that the user chose is kept.
enum class Placed { byUser, byDefault };

/// Where the window is; or, for one that was put elsewhere to keep it in view and has been left so, where it
/// was asked to be.
StoredRect storedGeometry(const QWidget& window);
/// Puts the window where storedGeometry() found it, or as near as keeps it in view.
void restoreGeometry(QWidget& window, const StoredRect& stored, Placed placed = Placed::byUser);
/// The same for a window that keeps the size it has, or that its layout asks for.
void restorePosition(QWidget& window, qint32 x, qint32 y, Placed placed = Placed::byUser);

/// Where a point of the desktop lies in stored coordinates, as the lower left corner of a window.
QPoint storedPoint(QPoint global);

/// On the screen of the window's owner, or the main screen if it has none.
void centreOnScreen(QWidget& window);

/// Neither minimised nor maximised, so that its geometry is worth remembering.
bool isInNormalState(const QWidget& window);

} // namespace platform
