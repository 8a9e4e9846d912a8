#include "services/core/start_options.h"

namespace tkraall {
namespace {

constexpr auto sectionName = "PMStart";
constexpr std::pair<const char*, bool StartOptions::*> keys[] = {
    {"sFloat", &StartOptions::sFloat},       {"sConfirm", &StartOptions::sConfirm},
    {"sHide", &StartOptions::sHide},         {"sBeep", &StartOptions::sBeep},
    {"sTitleBar", &StartOptions::sTitleBar}, {"sTaskList", &StartOptions::sTaskList},
    {"sResume", &StartOptions::sResume},
};

} // namespace

StartOptions StartOptions::allOff() {
    StartOptions options;
    for (const auto& [key, option] : keys)
        options.*option = false;
    return options;
}

void StartOptions::read(const Profile& settings) {
    const ProfileSection section = settings.section(sectionName);
    for (const auto& [key, option] : keys)
        GuiProfileReadData(section, key, this->*option);
}

void StartOptions::write(ProfileChanges& changes) const {
    for (const auto& [key, option] : keys)
        GuiProfileWriteData(changes, sectionName, key, this->*option);
}

} // namespace tkraall
