#pragma once

#include "main/core/first_start.h"
#include "messages.h"
#include "platform/core/profile_keys.h"

#include <QPoint>
#include <QSet>

namespace tkramain {

/// What the main program takes from one run to the next: where its icon stood and which applets were open.
struct DesktopState {
    static constexpr auto sectionName = mainSection;

    /// The lower left corner, in stored coordinates.
    QPoint iconPosition;
    QSet<Applet> runningApplets;

    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const;
};

} // namespace tkramain
