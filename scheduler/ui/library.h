#pragma once

#include "scheduler/core/item_store.h"
#include "scheduler/core/scanner.h"
#include "scheduler/ui/clock/timepieces.h"

#include <QPointer>
#include <QWidget>

namespace tkrapim {

class EventLogWindow;

/// All that the library keeps between start() and stop(). Windows come after what they show, and so go first.
struct Library {
    Library();
    ~Library();

    ItemStore store;
    Timepieces timepieces;
    /// Null while it is closed.
    QPointer<QWidget> scheduler;
    EventLog eventLog{store};
    /// Launches and tells the user through the shared services.
    Scanner scanner;
    /// There from Scheduler_LoadContainer() to Scheduler_UnloadContainer().
    std::unique_ptr<EventLogWindow> eventLogWindow;
};

Library& library();

} // namespace tkrapim
