#pragma once

#include "platform/core/profile.h"

namespace tkramain {

/// The section of tkraall.ini that belongs to the main program.
inline constexpr auto mainSection = "Rivlet";
inline constexpr auto defaultNotesFile = "rivlet.dat";

/// What must be written to tkraall.ini before the program can run: everything at the first start; later the
/// event types if none is left, and the name of the notes file if it leads nowhere.
ProfileChanges startUpChanges(const Profile& settings, const QString& dataFolder);

} // namespace tkramain
