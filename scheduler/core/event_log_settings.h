#pragma once

#include "platform/core/profile.h"

namespace tkrapim {

/// Section PMLog of tkraall.ini: where the Event Log's window lies and how its list looks.
struct EventLogSettings {
    static constexpr qint32 desktopColour = -1;

    /// The lower left corner; none before the first save.
    std::optional<std::array<qint32, 2>> acoord;
    /// Text and background.
    std::array<qint32, 2> lcolours{desktopColour, desktopColour};
    QString szfont;

    /// Colours that are both 0 stand for none; the font then does not count either.
    static EventLogSettings read(const Profile& settings);
    void write(ProfileChanges& changes) const;
};

} // namespace tkrapim
