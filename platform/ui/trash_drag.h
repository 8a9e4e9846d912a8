#pragma once

#include "platform/core/status.h"

#include <QMimeData>
#include <QPixmap>

#include <functional>

// Throwing something away by dragging it to the desktop's Trash, which takes nothing but files.
inline namespace platform {

/// Begins to drag a file with that name and those contents, while a mouse button is held, and returns at
/// once. `trashed` is called if the file arrives in the Trash, and `owner` is still there.
Status dragToTrash(QObject* owner, const QString& name, QByteArrayView contents, const QPixmap& picture,
                   std::function<void()> trashed);

/// So that our own text fields can turn such a drag down.
bool isDragToTrash(const QMimeData& data);

} // namespace platform
