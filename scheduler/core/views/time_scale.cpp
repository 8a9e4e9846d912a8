/*
 * Turns times of day into pixels along a scale that begins at firstHour, and hours into
 * twelve-hour labels.
 */
#include "scheduler/core/views/time_scale.h"

namespace tkrapim {

int TimeScale::minutesPerMark() const {
    if (zoom == 0)
        return 60;
    return zoom == 1 ? 15 : 5;
}

int TimeScale::offsetOf(int hour, int minute) const {
    return (hour - firstHour) * pixelsPerHour() + std::max(minute, 0) * pixelsPerHour() / 60;
}

std::optional<TimeScale::Span> TimeScale::spanOf(int hour, int minute, int durationHours,
                                                 int durationMinutes) const {
    const int length =
        std::max(durationHours, 0) * pixelsPerHour() + std::max(durationMinutes, 0) * pixelsPerHour() / 60;
    const int start = offsetOf(hour, minute);
    // With firstHour 8 and zoom 0, two hours from 7:00 run from -30 to 30 and are cut to 0 to 30.
    if (start < 0 && start + length <= 0)
        return std::nullopt;
    return Span{std::max(start, 0), start + length};
}

QString hourLabel(int hour) {
    // Hour 0 gives 11 % 12 + 1, so "12a".
    return QString::number((hour + 11) % 12 + 1) + (hour % 24 < 12 ? 'a' : 'p');
}

} // namespace tkrapim
