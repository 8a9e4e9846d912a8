/*
 * Holds the one Library object and opens and closes what hangs on it. start() has to come before
 * any call of library(), and nothing may call that after stop().
 */
#include "scheduler/ui/library.h"

#include "platform/ui/windows.h"
#include "scheduler/ui/event_log_window.h"
#include "scheduler/ui/views/scheduler_window.h"
#include "services/core/item_keys.h"
#include "tkraall.h"
#include "tkrapim.h"

namespace tkrapim {
namespace {

std::unique_ptr<Library> state;

ScanServices sharedServices() {
    return {.settings = tkraall::settings(),
            .dataPath = tkraall::dataPath,
            .launch = [](const _SCHEDULED& item) -> std::optional<QString> {
                // A result of 0 means that the item was opened, and gives no text; any other
                // result returns the reason.
                QString reason;
                if (tkraall::OpenObject(item, true, nullptr, &reason) == 0)
                    return {};
                return reason;
            },
            .reportOnce = [](const Status& status) { tkraall::reportOnce(status); },
            .debug = tkraall::debug};
}

} // namespace

Library::Library()
    : store(tkraall::dataPath(tkraall::itemFileName)), scanner(store, eventLog, sharedServices()) {}

// Defined here because destroying the unique_ptr needs the complete EventLogWindow, which the
// header merely declares.
Library::~Library() = default;

Library& library() {
    Q_ASSERT(state);
    return *state;
}

void start() {
    state = std::make_unique<Library>();
    tkraall::reportOnce(state->store.opening());
}

void stop() {
    // Comes before the reset, since it reaches the window and the clocks through library().
    tkrapim_shutdown();
    state.reset();
}

void PIM_Start() {
    QPointer<QWidget>& window = library().scheduler;
    // One that has just been closed is still waiting to be deleted.
    if (window && window->isHidden())
        delete window;
    // The QPointer became null with the delete above, so a closed window is replaced by a new one.
    if (!window)
        window = new SchedulerWindow(library().store);
    bringForward(*window);
}

void tkrapim_shutdown() {
    delete library().scheduler;
    library().timepieces.Clock_Stop();
    library().timepieces.StopWatch_Stop();
}

} // namespace tkrapim
