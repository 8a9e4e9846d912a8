#pragma once

#include "calculator/core/key.h"

#include <QKeyEvent>

#include <optional>

namespace tkracalc {

/// What a key of the keyboard stands for. Combinations with Ctrl or Alt are left to the menus, but for Alt+5.
std::optional<Key> keyFor(const QKeyEvent& event, const QString& separator);

} // namespace tkracalc
