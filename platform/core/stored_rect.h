#pragma once

#include <QList>
#include <QMargins>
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

/// The frame that the window manager draws around a window, its title bar at the top. It is known once a
/// window of the program has been framed; before that, room is left for a tall title bar and a border.
struct WindowFrame {
    QMargins margins;
    bool isKnown = true;

    static WindowFrame none() { return {}; }
    static WindowFrame unknown() { return {{}, false}; }
};

/// Who chose the place: the user, whose window stays where it can be got hold of, or the program, whose
/// window must lie wholly in view, frame and title bar included.
enum class Chosen { byUser, byProgram };

/// Leaves a window where it is if the user can get hold of it there, even half off the screen. One that is
/// out of sight or under a panel, or that the program placed partly out of view, is moved wholly into view
/// with its frame, and shrunk if need be.
QRect broughtIntoView(const QRect& window, const WindowFrame& frame, const QList<ScreenArea>& screens,
                      Chosen chosen = Chosen::byUser);

} // namespace platform
