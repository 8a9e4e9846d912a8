#pragma once

#include <QString>

#include <algorithm>
#include <optional>

namespace tkrapim {

/// Where the times of a day lie on the Time Usage chart, in pixels from the left end of its scale.
struct TimeScale {
    static constexpr int maxZoom = 5;
    static constexpr int lastFirstHour = 23;

    struct Span {
        int start;
        int end;

        bool operator==(const Span&) const = default;
    };

    int zoom = 0;
    int firstHour = 0;

    int pixelsPerHour() const { return zoom == 0 ? 30 : 60 * zoom; }
    /// The whole hours that a chart this many pixels wide shows, at least one.
    int hoursInView(int width) const { return std::max(width / pixelsPerHour(), 1); }
    /// The latest first hour that still leaves no room after midnight: 0 where the whole day is in view.
    int latestFirstHour(int width) const { return std::clamp(24 - hoursInView(width), 0, lastFirstHour); }
    /// Whole hours, then quarters, then every five minutes.
    int minutesPerMark() const;
    /// Negative before the first hour.
    int offsetOf(int hour, int minute) const;
    /// The part of a duration that lies on the scale, if any.
    std::optional<Span> spanOf(int hour, int minute, int durationHours, int durationMinutes) const;
};

/// "12a", "9a", "12p", "11p"
QString hourLabel(int hour);

} // namespace tkrapim
