#pragma once

#include "tests/dialogs/program.h"

#include <functional>
#include <ostream>
#include <vector>

namespace rig {

/// One dialog of the program, and how a user opens it.
struct DialogWay {
    /// A name for the test, in letters, digits and underscores.
    const char* name;
    /// Its window, once it is on the screen.
    std::function<QWidget*(Program&)> open;
    /// It offers printers, and needs a print server to show them.
    bool needsPrinter = false;
};

inline void PrintTo(const DialogWay& way, std::ostream* stream) {
    *stream << way.name;
}

/// Every dialog of the program, each on the road that a user takes to it.
const std::vector<DialogWay>& everyDialog();

} // namespace rig
