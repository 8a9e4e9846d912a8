#pragma once

#include "messages.h"
#include "platform/core/profile.h"

#include <QPoint>
#include <QSet>

namespace tkramain {

/// What the main program takes from one run to the next: where its icon stood and which applets were open.
struct DesktopState {
    /// The lower left corner, in stored coordinates.
    QPoint iconPosition;
    QSet<Applet> runningApplets;

    static DesktopState read(const Profile& settings);
    void write(ProfileChanges& changes) const;
};

} // namespace tkramain
