#include "main/core/desktop_state.h"

#include "main/core/first_start.h"

namespace tkramain {
namespace {

constexpr std::pair<Applet, const char*> runningFlags[] = {
    {APPLET_CLOCK, "tkraclok"},       {APPLET_CALCULATOR, "tkracalc"}, {APPLET_SCHEDULER, "tkrapim"},
    {APPLET_ADDRESSBOOK, "tkrabook"}, {APPLET_STOPWATCH, "tkrastop"},
};

} // namespace

DesktopState DesktopState::read(const Profile& settings) {
    const ProfileSection section = settings.section(mainSection);
    std::array<qint32, 2> position{};
    GuiProfileReadData(section, "TKRACoord", position);

    // Stored as longs, of which only the lower halves count.
    DesktopState state{{static_cast<qint16>(position[0]), static_cast<qint16>(position[1])}};
    for (const auto& [applet, key] : runningFlags) {
        bool isRunning = false;
        GuiProfileReadData(section, key, isRunning);
        if (isRunning)
            state.runningApplets.insert(applet);
    }
    return state;
}

void DesktopState::write(ProfileChanges& changes) const {
    for (const auto& [applet, key] : runningFlags)
        GuiProfileWriteData(changes, mainSection, key, runningApplets.contains(applet));
    GuiProfileWriteData(changes, mainSection, "TKRACoord", std::array{iconPosition.x(), iconPosition.y()});
}

} // namespace tkramain
