#pragma once

#include <QList>
#include <QRect>

inline namespace platform {

/// A window's place as the files have it: x and y are its lower left corner, and y grows upwards from the
/// bottom of the main screen. The window manager's frame is not part of it, so it is the same under any.
struct StoredRect {
    qint32 x = 0;
    qint32 y = 0;
    qint32 cx = 0;
    qint32 cy = 0;

    bool operator==(const StoredRect&) const = default;
};

struct ScreenArea {
    QRect whole;
    /// Without the panels.
    QRect available;
};

StoredRect toStored(const QRect& window, const QRect& mainScreen);
/// Absurd numbers are tamed, so that the result can be calculated with.
QRect fromStored(const StoredRect& stored, const QRect& mainScreen);

/// Leaves a window where it is if the user can get hold of it there, even half off the screen. One that is
/// out of sight or under a panel is moved wholly into view, and shrunk if need be.
QRect broughtIntoView(const QRect& window, bool hasTitleBar, const QList<ScreenArea>& screens);

} // namespace platform
