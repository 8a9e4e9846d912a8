#pragma once

#include "platform/core/date_time.h"
#include "services/core/clock_settings.h"

#include <chrono>

namespace tkrapim {

QString faceText(const tkraall::ClockDisplay& display, const QString& date, const QString& time);

/// Ticks fall on every `sUpdate`-th second of the wall clock, counted afresh from each whole minute. So the
/// face turns the minute on time, and no quarter is passed over, however long the interval.
std::chrono::milliseconds untilNextTick(QTime now, int sUpdate);

struct Chime {
    tkraall::Quarter quarter;
    int strikes;

    bool operator==(const Chime&) const = default;
};

/// Says at each tick whether to chime: once at every chosen quarter, however many ticks fall in its minute.
class ChimeSchedule {
public:
    void setOptions(const tkraall::ChimeOptions& options) { m_options = options; }
    /// Until the options are set again.
    void silence(tkraall::Quarter quarter) { m_options.chimesAt[quarter] = false; }

    std::optional<Chime> tick(GuiDateTime now);

private:
    tkraall::ChimeOptions m_options;
    /// The minute of the last chime, while it lasts. A mere flag would swallow the next chime when the
    /// machine has slept from one quarter to another.
    std::optional<GuiDateTime> m_chimedAt;
};

} // namespace tkrapim
