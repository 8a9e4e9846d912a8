#pragma once

#include "addressbook/core/address_store.h"

#include <QPointer>
#include <QWidget>

namespace tkrabook {

/// All that the library keeps between start() and stop(). Windows are handed what they need of it.
struct Library {
    explicit Library(const QString& dataFolder) : store(dataFolder) {}

    AddressStore store;
    /// Null while the book is closed.
    QPointer<QWidget> window;
};

Library& library();

} // namespace tkrabook
