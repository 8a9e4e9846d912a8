#include "addressbook/ui/library.h"

#include "addressbook/ui/book_window.h"
#include "platform/ui/windows.h"
#include "tkraall.h"
#include "tkrabook.h"

namespace tkrabook {
namespace {

std::unique_ptr<Library> running;

} // namespace

Library& library() {
    return *running;
}

void start() {
    running = std::make_unique<Library>(tkraall::dataPath("."));
    // Trouble is told of at once, but the addresses take up no memory until the book is opened.
    tkraall::reportOnce(running->store.OpenDataFile());
    running->store.CloseDataFile();
}

void stop() {
    tkrabook_shutdown();
    running.reset();
}

void Dialer_Start() {
    if (running->window && !running->window->isVisible())
        delete running->window; // it has just been closed, and would delete itself in a moment
    if (!running->window)
        running->window = new BookWindow(running->store);
    bringForward(*running->window);
}

void tkrabook_shutdown() {
    delete running->window;
}

} // namespace tkrabook
