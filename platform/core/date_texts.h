#pragma once

#include "platform/core/date_time.h"

#include <QString>

// Dates and times in fixed English forms, whatever the locale. For the user's own form see national.h.
inline namespace platform {

/// "January" for 1; empty outside 1 to 12.
QString GuiMonthName(int month);
/// "Sunday" for 0; empty outside 0 to 6.
QString weekdayName(int weekday);
/// "1st", "2nd", "11th", "23rd"
QString ordinal(int number);

/// "05/03/24", the day first
QString GuiDate(GuiDateTime moment);
/// "14:30"
QString GuiTime(GuiDateTime moment);
/// "5th Mar, 2024"
QString GuiMediumDate(GuiDateTime moment);
/// "2:30pm"
QString GuiMediumTime(GuiDateTime moment);
/// "Tuesday March the 5th, 2024"
QString GuiLongDate(GuiDateTime moment);

/// "01:05:09", with as many digits as the hours need
QString durationText(int hours, int minutes, int seconds);

} // namespace platform
