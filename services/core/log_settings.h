#pragma once

#include "platform/core/profile.h"

namespace tkraall {

/// The keys of section PMPIM in tkraall.ini that govern pmevent.log and pmlaunch.log.
struct LogSettings {
    bool bLogToFile = false;
    /// In bytes: a log that has reached this size is archived. 0 lets it grow.
    qint32 lMaxFileSize = 0;

    /// An absent key leaves its setting as it is.
    void read(const Profile& settings);
    void write(ProfileChanges& changes) const;
};

} // namespace tkraall
