#pragma once

#include "export.h"

/// The calculator with its paper tape. For the main thread, while the shared services run.
namespace tkracalc {

TKRA_EXPORT void start();
/// Saves nothing: that is tkracalc_shutdown()'s work.
TKRA_EXPORT void stop();

/// Opens the calculator, or brings it forward.
TKRA_EXPORT void TKRA_Calc();
/// Saves and closes it, as its Off key does. A print that is under way is given up.
TKRA_EXPORT void tkracalc_shutdown();

} // namespace tkracalc
