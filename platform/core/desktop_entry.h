#pragma once

#include "platform/core/status.h"

#include <QByteArray>

inline namespace platform {

/// What the desktop needs in order to show a program and start it. The paths are full ones, and may hold any
/// character.
struct DesktopEntry {
    QString name;
    QString genericName;
    QString program;
    QString startFolder;
    QString icon;

    /// The contents of its ".desktop" file.
    QByteArray text() const;
};

/// The folder whose contents lie on the desktop.
QString desktopFolder();
/// The folder whose entries are started at login.
QString autostartFolder();

/// Makes the folder if need be, and replaces what has that name. A link is itself replaced, not followed.
Status installDesktopEntry(const DesktopEntry& entry, const QString& path);
/// The same with a link to an installed entry.
Status linkDesktopEntry(const QString& target, const QString& path);

} // namespace platform
