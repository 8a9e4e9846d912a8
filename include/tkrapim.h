#pragma once

#include "export.h"

/// The scheduler, its Event Log, the desk clock and the stopwatch. For the main thread.
namespace tkrapim {

/// Opens tkrapim.ini in the data folder and reads the items. The shared services must be running.
TKRA_EXPORT void start();
TKRA_EXPORT void stop();

/// Opens the desk clock, or brings it forward.
TKRA_EXPORT void Clock_Start();
/// Has the clock, if it is open, follow the stored settings; with `applyPosition` also its stored place.
TKRA_EXPORT void Clock_LoadSettings(bool applyPosition);
/// Opens the stopwatch, or brings it forward.
TKRA_EXPORT void StopWatch_Start();

/// Closes the applets that are open.
TKRA_EXPORT void tkrapim_shutdown();

} // namespace tkrapim
