#pragma once

#include "scheduler/core/item_store.h"

namespace tkrapim {

/// All that the library keeps between start() and stop(). Windows come after what they show, and so go first.
struct Library {
    Library();
    ~Library();

    ItemStore store;
};

Library& library();

} // namespace tkrapim
