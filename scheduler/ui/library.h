#pragma once

#include "scheduler/core/item_store.h"

#include <QPointer>
#include <QWidget>

namespace tkrapim {

/// All that the library keeps between start() and stop(). Windows come after what they show, and so go first.
struct Library {
    Library();
    ~Library();

    ItemStore store;
    /// Null while it is closed.
    QPointer<QWidget> scheduler;
};

Library& library();

} // namespace tkrapim
