#pragma once

#include "platform/core/stored_rect.h"
#include "services/core/clock_settings.h"

namespace tkrapim {

/// The settings by which the desk clock runs. Until it has been set up it goes by the defaults, whatever
/// else is stored, and keeps only its order of date and time, its size and its place.
struct ClockSetup {
    static constexpr auto sectionName = tkraall::clockSection;

    tkraall::ClockDisplay display;
    tkraall::ClockColours colours;
    tkraall::ClockShape shape;
    tkraall::ChimeOptions chimes;
    /// The lower left corner, in stored coordinates; empty until the clock has had a place.
    std::optional<QPoint> position;

    /// Starts from the defaults, whatever it held before.
    void read(const ProfileSection& section);
};

/// What the clock itself remembers; all else is the settings notebook's to write.
void writeClockWindow(ProfileChanges& changes, const QString& font, const std::optional<StoredRect>& place);

} // namespace tkrapim
