#pragma once

#include "platform/core/profile_keys.h"

namespace tkraall {

/// Section PMStart of tkraall.ini. The defaults are those of a first start.
struct StartOptions {
    static constexpr auto sectionName = "PMStart";

    /// Open the applets that were open at the last exit.
    bool sResume = true;
    /// Keep the icon above other windows.
    bool sFloat = true;
    /// Start with the notes hidden.
    bool sHide = false;
    bool sTitleBar = false;
    bool sTaskList = false;
    /// Ask before deleting a note.
    bool sConfirm = true;
    /// Play an event's tune when it comes due.
    bool sBeep = true;

    /// The presets for a reader to whom an absent key means "off".
    static StartOptions allOff();

    static void forEachKey(auto& self, const auto& key) {
        key("sFloat", self.sFloat);
        key("sConfirm", self.sConfirm);
        key("sHide", self.sHide);
        key("sBeep", self.sBeep);
        key("sTitleBar", self.sTitleBar);
        key("sTaskList", self.sTaskList);
        key("sResume", self.sResume);
    }
    void read(const ProfileSection& section) { readKeys(section, *this); }
    void write(ProfileChanges& changes) const { writeKeys(changes, *this); }
};

} // namespace tkraall
