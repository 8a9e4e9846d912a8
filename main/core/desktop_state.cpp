/*
 * Carries the icon's place and the set of open applets between the settings and memory, with one
 * table naming each applet's flag for both directions.
 */
#include "main/core/desktop_state.h"

namespace tkramain {
namespace {

constexpr std::pair<Applet, const char*> runningFlags[] = {
    {APPLET_CLOCK, "tkraclok"},       {APPLET_CALCULATOR, "tkracalc"}, {APPLET_SCHEDULER, "tkrapim"},
    {APPLET_ADDRESSBOOK, "tkrabook"}, {APPLET_STOPWATCH, "tkrastop"},
};

} // namespace

// A value that cannot be read leaves its field as it was. A stored coordinate of 65535 becomes -1.
void DesktopState::read(const ProfileSection& section) {
    // Stored as longs, of which only the lower halves count.
    if (std::array<qint32, 2> position{}; GuiProfileReadData(section, "TKRACoord", position))
        iconPosition = {static_cast<qint16>(position[0]), static_cast<qint16>(position[1])};
    for (const auto& [applet, key] : runningFlags) {
        if (bool isRunning = false; GuiProfileReadData(section, key, isRunning)) {
            if (isRunning)
                runningApplets.insert(applet);
            else
                runningApplets.remove(applet);
        }
    }
}

void DesktopState::write(ProfileChanges& changes) const {
    // Closed applets are written as false too; otherwise a true stored earlier would outlive the
    // closing.
    for (const auto& [applet, key] : runningFlags)
        GuiProfileWriteData(changes, mainSection, key, runningApplets.contains(applet));
    GuiProfileWriteData(changes, mainSection, "TKRACoord", std::array{iconPosition.x(), iconPosition.y()});
}

} // namespace tkramain
