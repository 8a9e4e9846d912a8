#pragma once

#include "platform/core/profile.h"

namespace tkraall {

/// Section PMStart of tkraall.ini. The defaults are those of a first start.
struct StartOptions {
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

    /// An absent key leaves its option as it is.
    void read(const Profile& settings);
    void write(ProfileChanges& changes) const;
};

} // namespace tkraall
