#include "scheduler/ui/library.h"

#include "services/core/item_keys.h"
#include "tkraall.h"
#include "tkrapim.h"

namespace tkrapim {
namespace {

std::unique_ptr<Library> state;

} // namespace

Library::Library() : store(tkraall::dataPath(tkraall::itemFileName)) {}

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
    tkrapim_shutdown();
    state.reset();
}

void tkrapim_shutdown() {}

} // namespace tkrapim
