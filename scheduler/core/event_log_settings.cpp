#include "scheduler/core/event_log_settings.h"

namespace tkrapim {
namespace {

constexpr auto sectionName = "PMLog";

} // namespace

EventLogSettings EventLogSettings::read(const Profile& settings) {
    const ProfileSection section = settings.section(sectionName);
    EventLogSettings result;
    GuiProfileReadData(section, "acoord", result.acoord);
    std::array<qint32, 2> colours{};
    GuiProfileReadData(section, "lcolours", colours);
    if (colours[0] != 0 || colours[1] != 0) {
        result.lcolours = colours;
        GuiProfileReadStrings(section, "szfont", result.szfont);
    }
    return result;
}

void EventLogSettings::write(ProfileChanges& changes) const {
    GuiProfileWriteData(changes, sectionName, "acoord", acoord);
    GuiProfileWriteData(changes, sectionName, "lcolours", lcolours);
    GuiProfileWriteStrings(changes, sectionName, "szfont", szfont);
}

} // namespace tkrapim
