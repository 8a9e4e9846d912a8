#pragma once

#include "export.h"

/// The scheduler, its Event Log, the desk clock and the stopwatch. For the main thread.
namespace tkrapim {

/// Opens tkrapim.ini in the data folder and reads the items. The shared services must be running.
TKRA_EXPORT void start();
TKRA_EXPORT void stop();

/// Closes the applets that are open.
TKRA_EXPORT void tkrapim_shutdown();

} // namespace tkrapim
