#pragma once

#include "platform/core/date_time.h"
#include "scheduled.h"

/// When a scheduled item occurs. Whatever its fields hold, a step gives a later occurrence or noOccurrence,
/// so a walk always ends. Only the functions that say so look at the allowed weekdays.
namespace recurrence {

/// The item does not repeat, or would do so only after the year 9999.
inline constexpr GuiDateTime noOccurrence = 0;

/// The item's next occurrence, as its fields hold it.
GuiDateTime storedOccurrence(const _SCHEDULED& item);
void setOccurrence(_SCHEDULED& item, GuiDateTime occurrence);
/// Whether the item may fire on that moment's weekday.
bool isAllowedOn(const _SCHEDULED& item, GuiDateTime moment);
/// Whether the item may fire on any weekday at all.
bool hasAllowedWeekday(const _SCHEDULED& item);

// ---- One step

/// Seconds are dropped, and a day that the new month lacks counts on: 31 January and a month is 3 March.
GuiDateTime Frequency_CalculateNew(GuiDateTime moment, int years, int months, int days);

/// The occurrence after `occurrence` of a recurring date or weekday, at the same time of day.
GuiDateTime Frequency_UpdateNonSimple(const _SCHEDULED& item, GuiDateTime occurrence);

/// The next day on which the views show the item. An interval counts in whole days here, at least one, and
/// its result is at 0:00; the other kinds keep their time of day.
GuiDateTime Frequency_Update(const _SCHEDULED& item, GuiDateTime occurrence);

/// Moves the item's fields on to the following occurrence and returns it.
GuiDateTime Frequency_WUpdate(_SCHEDULED& item);

/// The end of a duration.
GuiDateTime Frequency_SecondTS(int year, int month, int day, int hour, int minute, int hours, int minutes);

// ---- Many steps at once; calculated wherever the rule allows, so far-off days cost no more than near ones

/// Where Frequency_WUpdate() would first reach or pass `moment`; the stored occurrence if that already does.
GuiDateTime firstOccurrenceFrom(const _SCHEDULED& item, GuiDateTime moment);

/// The same, passing over the weekdays that are not allowed.
GuiDateTime firstAllowedOccurrenceFrom(const _SCHEDULED& item, GuiDateTime moment);

/// For the views: 0:00 of the first day, not before that of `day`, on which an occurrence falls. Unlike a
/// walk with Frequency_Update(), it follows an interval such as 2 days and 12 hours from day to day.
GuiDateTime firstDayFrom(const _SCHEDULED& item, GuiDateTime day);

} // namespace recurrence
