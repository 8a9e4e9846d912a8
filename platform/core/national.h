#pragma once

#include "platform/core/date_time.h"

#include <QLocale>

inline namespace platform {

enum class DateOrder { MonthFirst = 0, DayFirst = 1, YearFirst = 2 };
enum class ClockHours { Twelve = 0, TwentyFour = 1 };

/// How the user writes dates, times and decimals. The defaults serve where the locale says nothing.
struct National {
    DateOrder iDate = DateOrder::YearFirst;
    QString sDate = "/";
    ClockHours iTime = ClockHours::TwentyFour;
    QString sTime = ":";
    QString sDecimal = ".";

    /// QLocale::system() follows LC_TIME and LC_NUMERIC.
    static National of(const QLocale& locale);

    /// "07.03.05", with a two-digit year
    QString shortDate(GuiDateTime moment) const;
    /// "07.03.2005". The numbers are shown as they are, also where they make no date.
    QString fullDate(int year, int month, int day) const;
    /// "14:05" or "02:05:30 PM"
    QString time(GuiDateTime moment, bool withSeconds) const;
};

} // namespace platform
