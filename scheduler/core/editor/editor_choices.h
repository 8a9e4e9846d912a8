#pragma once

#include <QStringList>

#include <array>

// What the editor offers. An item stores a text's place in its list, so the order is part of the format.
namespace tkrapim {

struct PriorityColour {
    qint32 rgb;
    const char* name;
};

inline constexpr std::array<PriorityColour, 10> priorityColours{{
    {0x800000, "Dark red"},
    {0x800080, "Purple"},
    {0x008080, "Teal"},
    {0x008000, "Dark green"},
    {0x0000FF, "Blue"},
    {0xFF0000, "Red"},
    {0xFF00FF, "Pink"},
    {0x00FF00, "Green"},
    {0x00FFFF, "Cyan"},
    {0xFFFF00, "Yellow"},
}};

/// "1st" to "31st", for sDateDate - 1
QStringList dayOfMonthTexts();
/// "month", "2nd mth" to "11th mth", then "Jan" to "Dec", for sDateMonth
QStringList dateIntervalTexts();
/// "----", "1st" to "4th" and "last", for sWeekdayNumber
QStringList weekdayNumberTexts();
/// "Sun" to "Sat", for sWeekday
QStringList weekdayTexts();
/// "week", "2nd wk" to "4th wk", "month", then "2nd mth" to "11th mth", for sWeekmonth
QStringList weekIntervalTexts();

} // namespace tkrapim
