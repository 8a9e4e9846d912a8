#pragma once

#include "export.h"

namespace tkraall {

/// The number of days in a month; 31 for a month outside 1 to 12.
TKRA_EXPORT int GetMaxDay(int month, int year);

} // namespace tkraall
