/*
 * Loads and stores the two log settings in section PMPIM, with the same key names both ways, so
 * that read() finds what write() recorded.
 */
#include "services/core/log_settings.h"

namespace tkraall {
namespace {

constexpr auto sectionName = "PMPIM";

} // namespace

void LogSettings::read(const Profile& settings) {
    const ProfileSection section = settings.section(sectionName);
    GuiProfileReadData(section, "bLogToFile", bLogToFile);
    GuiProfileReadData(section, "lMaxFileSize", lMaxFileSize);
}

void LogSettings::write(ProfileChanges& changes) const {
    GuiProfileWriteData(changes, sectionName, "bLogToFile", bLogToFile);
    GuiProfileWriteData(changes, sectionName, "lMaxFileSize", lMaxFileSize);
}

} // namespace tkraall
