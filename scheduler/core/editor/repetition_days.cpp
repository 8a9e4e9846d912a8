/*
 * Tests whether a day suits an item's repetition, and uses that test both ways: to search for the
 * first day that suits the words, and to change the words only where they don't suit a given day.
 */
#include "scheduler/core/editor/repetition_days.h"

#include <algorithm>

namespace tkrapim {
namespace {

/// A yearly date comes within a year, and any other repetition sooner.
constexpr int longestWaitInDays = 366;

int weekdayOf(QDate day) {
    // Qt counts Monday as 1 and Sunday as 7; here Sunday becomes 0, its place in weekdayTexts().
    return day.dayOfWeek() % 7;
}

int weekdayNumberOf(QDate day) {
    // Days 1 to 7 give 1 and days 22 to 28 give 4. From the 29th on it is 5, the place of "last"
    // in weekdayNumberTexts().
    return 1 + (day.day() - 1) / 7;
}

/// A month that is too short for the date has it on its last day, as the recurrence does.
bool fitsRecurringDate(const _SCHEDULED& item, QDate day) {
    const int month = yearlyMonth(item);
    return (month == 0 || day.month() == month) &&
           day.day() == std::min<int>(item.sDateDate, day.daysInMonth());
}

bool fitsWeekdayNumber(const _SCHEDULED& item, QDate day) {
    if (item.sWeekdayNumber == WEEKDAY_NUMBER_LAST)
        return day.day() + 7 > day.daysInMonth();
    return item.sWeekdayNumber == weekdayNumberOf(day);
}

bool fits(const _SCHEDULED& item, QDate day) {
    if (item.sOption == REPEAT_DATE)
        return fitsRecurringDate(item, day);
    if (item.sOption == REPEAT_WEEKDAY)
        return weekdayOf(day) == item.sWeekday && (item.sWeekdayNumber == 0 || fitsWeekdayNumber(item, day));
    return true;
}

} // namespace

int yearlyMonth(const _SCHEDULED& item) {
    // The first yearly entry gives 1, for January, and the monthly ones before it give 0.
    return std::max(0, item.sDateMonth - DATE_MONTH_FIRST_YEARLY + 1);
}

bool countsInMonths(const _SCHEDULED& item) {
    return item.sWeekmonth >= WEEK_MONTH_FIRST_MONTHLY;
}

QDate firstFittingDay(const _SCHEDULED& item, QDate earliest) {
    for (int wait = 0; wait <= longestWaitInDays; ++wait) {
        if (const QDate day = earliest.addDays(wait); fits(item, day))
            return day;
    }
    return earliest;
}

void describeDay(_SCHEDULED& item, QDate day) {
    if (item.sOption == REPEAT_DATE && !fitsRecurringDate(item, day)) {
        item.sDateDate = day.day();
        // A monthly date stays monthly; only a yearly one takes over the month of the day.
        if (yearlyMonth(item) != 0)
            item.sDateMonth = DATE_MONTH_FIRST_YEARLY + day.month() - 1;
    } else if (item.sOption == REPEAT_WEEKDAY) {
        item.sWeekday = weekdayOf(day);
        // "Last" on the 22nd of a 30-day month no longer holds, and becomes the 4th.
        if (countsInMonths(item) && !fitsWeekdayNumber(item, day))
            item.sWeekdayNumber = weekdayNumberOf(day);
    }
}

} // namespace tkrapim
