#pragma once

#include "scheduler/core/item_store.h"
#include "scheduler/ui/clock/timepieces.h"
#include "scheduler/ui/scanner.h"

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
    Scanner scanner{store, eventLog};
    /// There from Scheduler_LoadContainer() to Scheduler_UnloadContainer().
    std::unique_ptr<EventLogWindow> eventLogWindow;
};

Library& library();

} // namespace tkrapim
