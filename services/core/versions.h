#pragma once

#include "export.h"

#include <QString>

namespace tkraall {

inline constexpr auto productName = "PM Tackoras";

/// With "version", the version of "main", "notes", "scheduler", "calculator" or "dialer", in any case.
/// Anything else gives an empty text.
TKRA_EXPORT QString TKRA_GetInfo(const QString& what, const QString& which);

} // namespace tkraall
