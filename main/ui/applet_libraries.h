#pragma once

#include "tkrabook.h"
#include "tkracalc.h"
#include "tkrapim.h"

#include <QtGlobal>

namespace tkramain {

/// Starts the applets' libraries, and stops them in the reverse order. The shared services must be running.
class AppletLibraries {
public:
    AppletLibraries() {
        tkrapim::start();
        tkrabook::start();
        tkracalc::start();
    }

    ~AppletLibraries() {
        tkracalc::stop();
        tkrabook::stop();
        tkrapim::stop();
    }

    Q_DISABLE_COPY_MOVE(AppletLibraries)
};

} // namespace tkramain
