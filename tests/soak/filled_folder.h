#pragma once

#include <QString>

namespace soak {

/// Writes what a user of some years keeps into an empty data folder: notes, one of them parked until a
/// few minutes after 2027-03-10 10:00, scheduled items that come due around then, addresses under every
/// letter, a tape, and every applet open at the last exit.
void fillFolder(const QString& folder);

} // namespace soak
