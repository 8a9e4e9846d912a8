#pragma once

#include "platform/core/profile_keys.h"

namespace tkraall {

/// The keys of section PMPIM in tkraall.ini that govern pmevent.log and pmlaunch.log.
struct LogSettings {
    static constexpr auto sectionName = "PMPIM";

    bool bLogToFile = false;
    /// In bytes: a log that has reached this size is archived. 0 lets it grow.
    qint32 lMaxFileSize = 0;

    static void forEachKey(auto& self, const auto& key) {
        key("bLogToFile", self.bLogToFile);
        key("lMaxFileSize", self.lMaxFileSize);
    }
    void read(const ProfileSection& section) { readKeys(section, *this); }
    void write(ProfileChanges& changes) const { writeKeys(changes, *this); }
};

} // namespace tkraall
