#include "scheduler/core/event_log_settings.h"

namespace tkrapim {
namespace {

constexpr auto sectionName = "PMLog";

} // namespace

EventLogSettings EventLogSettings::read(const Profile& settings) {
    const ProfileSection section = settings.section(sectionName);
    EventLogSettings result;
    if (std::array<qint32, 2> corner{}; GuiProfileReadData(section, "acoord", corner))
        result.acoord = corner;
    std::array<qint32, 2> colours{};
    GuiProfileReadData(section, "lcolours", colours);
    if (colours[0] != 0 || colours[1] != 0) {
        result.lcolours = colours;
        GuiProfileReadStrings(section, "szfont", result.szfont);
    }
    return result;
}

void EventLogSettings::write(ProfileChanges& changes) const {
    if (acoord)
        GuiProfileWriteData(changes, sectionName, "acoord", *acoord);
    GuiProfileWriteData(changes, sectionName, "lcolours", lcolours);
    GuiProfileWriteStrings(changes, sectionName, "szfont", szfont);
}

} // namespace tkrapim
