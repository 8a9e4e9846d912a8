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

/// Opens the scheduler window, or brings the open one forward.
TKRA_EXPORT void PIM_Start();

/// Makes the Event Log's window, and shows it if any item was waiting for the user at the last exit.
TKRA_EXPORT void Scheduler_LoadContainer();
/// Ends the scan, and saves and destroys the Event Log's window.
TKRA_EXPORT void Scheduler_UnloadContainer();
/// Brings the Event Log to the front.
TKRA_EXPORT void PIM_ShowLog();
/// Acts on the items that have come due, and counts a minute off each countdown. Call it once a minute.
TKRA_EXPORT void ScheduledItems_ShowNow();

/// Closes the applets that are open.
TKRA_EXPORT void tkrapim_shutdown();

} // namespace tkrapim
