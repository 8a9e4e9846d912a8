/*
 * Moves the Event Log's settings between their ini section and memory, leaving the defaults in
 * place where no usable value is found.
 */
#include "scheduler/core/event_log_settings.h"

namespace tkrapim {
void EventLogSettings::read(const ProfileSection& section) {
    if (std::array<qint32, 2> corner{}; GuiProfileReadData(section, "acoord", corner))
        acoord = corner;
    std::array<qint32, 2> colours{};
    GuiProfileReadData(section, "lcolours", colours);
    // One colour other than 0 is enough: {0, 5} is taken together with the font, while {0, 0}
    // leaves both as they were.
    if (colours[0] != 0 || colours[1] != 0) {
        lcolours = colours;
        GuiProfileReadStrings(section, "szfont", szfont);
    }
}

void EventLogSettings::write(ProfileChanges& changes) const {
    // Without a known corner no key is written.
    if (acoord)
        GuiProfileWriteData(changes, sectionName, "acoord", *acoord);
    GuiProfileWriteData(changes, sectionName, "lcolours", lcolours);
    GuiProfileWriteStrings(changes, sectionName, "szfont", szfont);
}

} // namespace tkrapim
