#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace rig {

/// Runs the event loop until the condition holds. The limit is far beyond what a busy machine needs.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::seconds limit = std::chrono::seconds(60));

/// The same for the rig's own waits: giving up fails the test, with the name of what was awaited.
void waitOrThrow(const std::function<bool()>& condition, const QString& awaited);

/// Delivers what has been posted, and deletes the windows that have closed.
void settle();

} // namespace rig
