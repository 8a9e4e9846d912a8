/*
 * Builds the presets by walking forEachKey(), so an option has to be listed there to be switched
 * off.
 */
#include "services/core/start_options.h"

namespace tkraall {

StartOptions StartOptions::allOff() {
    StartOptions options;
    forEachKey(options, [](const char*, bool& option) { option = false; });
    return options;
}

} // namespace tkraall
