#pragma once

#include <QWidget>

// Where the book and the dialer were left: five shorts under a key of the book's section.
namespace tkrabook {

enum class Restore { Position, PositionAndSize };

/// A window that is minimised or maximised leaves the stored place as it is.
void Window_SetSettings(const QString& key, const QWidget& window);
/// Call it before the window is shown. One that has no stored place is centred.
void Window_GetSettings(const QString& key, QWidget& window, Restore what);

} // namespace tkrabook
