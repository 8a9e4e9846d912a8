#pragma once

#include <QStringList>

inline namespace platform {

/// What the desktop would show for a file, folder, program or desktop entry, best first: names in the icon
/// theme, or paths of pictures. Empty for a file that does not exist.
QStringList desktopIconNames(const QString& path);

} // namespace platform
