/*
 * Counts the stopwatch's seconds on, and carries its count and place to and from the profile.
 */
#include "scheduler/core/clock/stopwatch_state.h"

#include "platform/core/date_texts.h"

#include <algorithm>
#include <limits>

namespace tkrapim {
namespace {

// Reading and writing both go through this table, so a key cannot differ between them.
constexpr std::pair<const char*, qint16 StopwatchCount::*> counters[] = {
    {"sSWHour", &StopwatchCount::sSWHour},
    {"sSWMinute", &StopwatchCount::sSWMinute},
    {"sSWSecond", &StopwatchCount::sSWSecond},
};

/// Returns whether the counter has come round.
bool countOn(qint16& counter) {
    // Anything from 59 up, such as a stored 75, comes round to 0.
    counter = static_cast<qint16>(counter < 59 ? counter + 1 : 0);
    return counter == 0;
}

} // namespace

void StopwatchCount::addSecond() {
    // Each counter moves only when the one before it has come round, so 00:59:59 becomes 01:00:00.
    // The hours stop at 32767 instead of overflowing.
    if (countOn(sSWSecond) && countOn(sSWMinute) && sSWHour < std::numeric_limits<qint16>::max())
        ++sSWHour;
}

QString StopwatchCount::text() const {
    return durationText(sSWHour, sSWMinute, sSWSecond);
}

void StopwatchState::read(const ProfileSection& section) {
    // The corner is read as a pair, and position is left alone if that fails.
    if (std::array<qint16, 2> corner{}; GuiProfileReadData(section, "StopButton", corner))
        position = {corner[0], corner[1]};
    for (const auto& [key, counter] : counters) {
        GuiProfileReadData(section, key, count.*counter);
        count.*counter = std::max<qint16>(count.*counter, 0);
    }
}

void StopwatchState::write(ProfileChanges& changes) const {
    GuiProfileWriteData(changes, stopwatchSection, "StopButton",
                        std::array{static_cast<qint16>(position.x()), static_cast<qint16>(position.y())});
    for (const auto& [key, counter] : counters)
        GuiProfileWriteData(changes, stopwatchSection, key, count.*counter);
}

} // namespace tkrapim
