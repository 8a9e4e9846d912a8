#pragma once

#include <QDateTime>

inline namespace platform {

/// A reading of the wall clock: whole days since 31 December 1900, and the time of day as the fraction.
/// It has no time zone, so every day has 24 hours and summer time never enters a calculation.
using GuiDateTime = double;

/// Every field counts on beyond its range: 31 February is a day in March, and month 13 is next January.
GuiDateTime GuiMakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);

GuiDateTime GuiNow();

/// The same minute with its seconds dropped; equal to what GuiMakeDateTime() gives for that minute.
GuiDateTime wholeMinute(GuiDateTime moment);

// Any number can be taken apart, NaN included; those beyond all reason count as a far-off day.
int GuiYear(GuiDateTime moment);
int GuiMonth(GuiDateTime moment);
int GuiDay(GuiDateTime moment);
int GuiHour(GuiDateTime moment);
int GuiMinute(GuiDateTime moment);
/// 0 is Sunday.
int GuiWeekday(GuiDateTime moment);

QDate toDate(GuiDateTime moment);
QTime toTime(GuiDateTime moment);
GuiDateTime fromDate(QDate date, QTime time = QTime(0, 0));

} // namespace platform
