#include "platform/ui/windows.h"
#include "scheduler/ui/event_log_window.h"
#include "scheduler/ui/library.h"
#include "tkraall.h"
#include "tkrapim.h"

namespace tkrapim {

void Scheduler_LoadContainer() {
    Library& state = library();
    state.eventLogWindow = std::make_unique<EventLogWindow>(state.eventLog);
    EventLogWindow* window = state.eventLogWindow.get();
    QObject::connect(window, &EventLogWindow::schedulerRequested, PIM_Start);

    // The window never takes the keyboard unasked: the Enter that ends a typed line would answer a reminder.
    QObject::connect(&state.scanner, &Scanner::logWantedInFront, window,
                     [window] { showWithoutFocus(*window); });
    QObject::connect(&state.scanner, &Scanner::logWanted, window, [window] {
        if (window->isHidden())
            showWithoutFocus(*window);
    });
    // Once the start is over, so that the applets and notes that come up meanwhile do not cover it.
    if (!state.eventLog.rows().empty())
        QMetaObject::invokeMethod(
            window, [window] { showWithoutFocus(*window); }, Qt::QueuedConnection);
}

void Scheduler_UnloadContainer() {
    Library& state = library();
    state.scanner.stop();
    tkraall::reportOnce(state.store.record({}));
    if (const std::unique_ptr<EventLogWindow> window = std::move(state.eventLogWindow))
        window->saveSettings();
}

void PIM_ShowLog() {
    if (EventLogWindow* window = library().eventLogWindow.get())
        bringForward(*window);
}

void ScheduledItems_ShowNow() {
    library().scanner.scan(GuiNow());
}

} // namespace tkrapim
