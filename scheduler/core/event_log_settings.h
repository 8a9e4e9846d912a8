#pragma once

#include "platform/core/profile_keys.h"

namespace tkrapim {

/// Section PMLog of tkraall.ini: where the Event Log's window lies and how its list looks.
struct EventLogSettings {
    static constexpr auto sectionName = "PMLog";
    static constexpr qint32 desktopColour = -1;

    /// The lower left corner; none before the first save.
    std::optional<std::array<qint32, 2>> acoord;
    /// Text and background.
    std::array<qint32, 2> lcolours{desktopColour, desktopColour};
    QString szfont;

    /// Colours that are both 0 stand for none; the font then does not count either.
    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const;
};

} // namespace tkrapim
