/*
 * Works out what the desk clock shows, how long it waits between ticks and whether a tick chimes.
 */
#include "scheduler/core/clock/clock_rules.h"

#include <algorithm>

namespace tkrapim {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int minutesPerQuarter = 15;
constexpr int hoursOnDial = 12;

} // namespace

QString faceText(const tkraall::ClockDisplay& display, const QString& date, const QString& time) {
    const QString shownDate = display.bShowDate ? date : QString();
    const QString shownTime = display.bShowTime ? time : QString();
    switch (display.sDisplayType) {
    case tkraall::DISPLAY_DATE_FIRST:
        // Trimming removes the blank that is left over when the date or the time is hidden.
        return (shownDate + ' ' + shownTime).trimmed();
    case tkraall::DISPLAY_TIME_FIRST:
        return (shownTime + ' ' + shownDate).trimmed();
    default:
        return shownTime;
    }
}

std::chrono::milliseconds untilNextTick(QTime now, int sUpdate) {
    // With sUpdate 25 at second 50 the next multiple is 75, which is cut to 60 so that the whole
    // minute gets its tick. sUpdate must not be 0.
    const int next = std::min((now.second() / sUpdate + 1) * sUpdate, secondsPerMinute);
    return std::chrono::seconds(next - now.second()) - std::chrono::milliseconds(now.msec());
}

std::optional<Chime> ChimeSchedule::tick(GuiDateTime now) {
    if (m_chimedAt == wholeMinute(now))
        return std::nullopt;
    m_chimedAt.reset();

    const auto quarter = static_cast<tkraall::Quarter>(GuiMinute(now) / minutesPerQuarter);
    // Minute 50 also divides to quarter 3, so the remainder has to be tested as well.
    if (GuiMinute(now) % minutesPerQuarter != 0 || !m_options.chimesAt[quarter])
        return std::nullopt;
    m_chimedAt = wholeMinute(now);
    const bool strikesHour = quarter == tkraall::FULL_HOUR && m_options.bCountHour;
    // Hour 0 gives 12 strikes, 12 gives 12 and 13 gives 1.
    return Chime{quarter, strikesHour ? (GuiHour(now) + hoursOnDial - 1) % hoursOnDial + 1 : 1};
}

} // namespace tkrapim
