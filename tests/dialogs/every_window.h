#pragma once

#include "tests/dialogs/every_dialog.h"

#include <vector>

namespace rig {

/// Every main window of the program, each as the user opens it from the icon, and the Scheduler once with
/// each of its views in front.
const std::vector<DialogWay>& everyWindow();

} // namespace rig
