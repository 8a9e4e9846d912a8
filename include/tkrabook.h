#pragma once

#include "export.h"

/// The address book and its dialer. For the main thread, between tkraall::start() and tkraall::stop().
namespace tkrabook {

/// Makes tkraadd.dat and tkraadd.ini if they are missing, and tells the user if they cannot be used.
TKRA_EXPORT void start();
TKRA_EXPORT void stop();

/// Opens the address book, or brings it forward.
TKRA_EXPORT void Dialer_Start();
/// Closes it with all its dialogs, asking nothing. Work that is under way is stopped.
TKRA_EXPORT void tkrabook_shutdown();

} // namespace tkrabook
