/*
 * Loads the desk clock's settings from its profile section, and writes back its font and place.
 */
#include "scheduler/core/clock/clock_setup.h"

namespace tkrapim {

using tkraall::clockSection;

void ClockSetup::read(const ProfileSection& section) {
    ClockSetup setup;
    setup.display.read(section);
    setup.shape.read(section);
    if (tkraall::isClockSetUp(section)) {
        setup.colours.read(section);
        setup.chimes.read(section);
    } else {
        // Whatever is not named here falls back to its default, including values that were read
        // just above.
        setup.display = {.sDisplayType = setup.display.sDisplayType};
        setup.shape = {setup.shape.cx, setup.shape.cy};
    }

    qint32 x = 0;
    qint32 y = 0;
    // A place counts only with a stored width of at least 1 and both coordinates; otherwise the
    // position stays empty.
    if (setup.shape.cx >= 1 && GuiProfileReadData(section, "x", x) && GuiProfileReadData(section, "y", y))
        setup.position = QPoint(x, y);
    *this = setup;
}

void writeClockWindow(ProfileChanges& changes, const QString& font, const std::optional<StoredRect>& place) {
    GuiProfileWriteStrings(changes, clockSection, "szNonDigitalFont", font);
    // Without a place the font is still written, and no change is made to the stored place.
    if (!place)
        return;
    GuiProfileWriteData(changes, clockSection, "x", place->x);
    GuiProfileWriteData(changes, clockSection, "y", place->y);
    GuiProfileWriteData(changes, clockSection, "cx", place->cx);
    GuiProfileWriteData(changes, clockSection, "cy", place->cy);
}

} // namespace tkrapim
