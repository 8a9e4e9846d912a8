/*
 * Computes when an item falls due; a moment is a count of days whose fraction is the time of day.
 * The item's fields are first turned into a Rule of months, minutes and a choice of day. step()
 * applies that rule, and advance() repeats it up to a goal, taking as many steps at once as
 * stride() allows. The public functions differ in the rule they build and in where they start.
 * Among them, setOccurrence() and Frequency_WUpdate() change the item.
 */
#include "services/core/recurrence.h"

#include "services/core/month_length.h"

#include <algorithm>
#include <cmath>

namespace recurrence {
namespace {

using tkraall::GetMaxDay;

constexpr int minutesPerDay = 24 * 60;
constexpr int minutesPerWeek = 7 * minutesPerDay;
/// 1 January 10000
constexpr GuiDateTime endOfCalendar = 2'958'100;

/// How far one occurrence lies from the next, and which day it takes in the month that it comes to.
struct Rule {
    enum class Day {
        Same,       ///< counting on into the next month where this one is too short
        Date,       ///< `number`, or the last day of a month that is too short
        NthWeekday, ///< the `number`th of the same weekday; with 0, the same count as before
    };

    int months = 0;
    qint64 minutes = 0;
    Day day = Day::Same;
    int number = 0;
};

// Negative fields count as 0, so that no interval can lead backwards.
int atLeastZero(qint16 field) {
    return std::max<int>(field, 0);
}

// An option other than REPEAT_ONCE and REPEAT_DATE is read as a recurring weekday, so an interval
// must go through ruleOf() instead.
Rule nonSimpleRule(const _SCHEDULED& item) {
    // The empty rule makes step() return noOccurrence.
    if (item.sOption == REPEAT_ONCE)
        return {};
    if (item.sOption == REPEAT_DATE) {
        // A yearly 29 February comes on the 28th in the other years, and is back on the 29th in leap years.
        const int months = item.sDateMonth >= DATE_MONTH_FIRST_YEARLY ? 12 : atLeastZero(item.sDateMonth) + 1;
        return {.months = months, .day = Rule::Day::Date, .number = item.sDateDate};
    }
    // Both kinds count from zero: a sWeekmonth of 0 is every week and 1 every second week, while
    // WEEK_MONTH_FIRST_MONTHLY itself is every month.
    if (item.sWeekmonth < WEEK_MONTH_FIRST_MONTHLY)
        return {.minutes = qint64{atLeastZero(item.sWeekmonth) + 1} * minutesPerWeek};
    return {.months = item.sWeekmonth - WEEK_MONTH_FIRST_MONTHLY + 1,
            .day = Rule::Day::NthWeekday,
            .number = std::min<int>(atLeastZero(item.sWeekdayNumber), WEEKDAY_NUMBER_LAST)};
}

Rule ruleOf(const _SCHEDULED& item) {
    if (item.sOption != REPEAT_INTERVAL)
        return nonSimpleRule(item);
    return {.months = atLeastZero(item.sYears) * 12 + atLeastZero(item.sMonths),
            .minutes = (qint64{atLeastZero(item.sDays)} * 24 + atLeastZero(item.sHours)) * 60 +
                       atLeastZero(item.sMins)};
}

Rule wholeDayRule(const _SCHEDULED& item) {
    Rule rule = ruleOf(item);
    if (item.sOption == REPEAT_INTERVAL) {
        // An interval of 6 hours would show on every day, so it becomes one day. In 2 days and 6
        // hours only the 2 days count, and in a month and 6 hours only the month.
        const bool isWithinADay = rule.months == 0 && item.sDays <= 0 && rule.minutes > 0;
        rule.minutes = qint64{isWithinADay ? 1 : atLeastZero(item.sDays)} * minutesPerDay;
    }
    return rule;
}

GuiDateTime midnightOf(GuiDateTime moment) {
    return std::floor(wholeMinute(moment));
}

// Numbers the months without a gap, so that adding months is plain addition. December 2023 is 2023
// * 12 + 11 = 24287; one more is 24288, which step() splits into year 2024 and month 1.
int monthCount(QDate date) {
    return date.year() * 12 + date.month() - 1;
}

// With number 31, both 31 January and 30 April are on their date. An occurrence on another day,
// such as the 10th, is not, and then keeps its own day of the month.
bool isOnItsDate(const Rule& rule, QDate date) {
    return rule.day == Rule::Day::Date && date.day() == std::min(rule.number, date.daysInMonth());
}

int dayInMonth(const Rule& rule, QDate from, int year, int month) {
    if (isOnItsDate(rule, from))
        return std::min(rule.number, GetMaxDay(month, year));
    // The result may exceed the length of the month; GuiMakeDateTime() then counts on into the
    // next one.
    if (rule.day != Rule::Day::NthWeekday)
        return from.day();
    // With 0, the count comes from the day itself: the 15th is 1 + 14 / 7, the third of its
    // weekday.
    const int number = rule.number > 0 ? rule.number : 1 + (from.day() - 1) / 7;
    // The first day of the month with the same weekday. For a Tuesday (2) in a month that begins
    // on a Friday (5), it is 1 + (2 - 5 + 7) % 7, the 5th.
    const int first = 1 + (from.dayOfWeek() - QDate(year, month, 1).dayOfWeek() + 7) % 7;
    const int day = first + 7 * (number - 1);
    // A fifth weekday that the month lacks becomes the fourth: with the first on the 5th, 33 turns
    // into 26.
    return day <= GetMaxDay(month, year) ? day : day - 7;
}

GuiDateTime step(const Rule& rule, GuiDateTime from, qint64 count = 1) {
    // The range is tested in this negated form so that a NaN is turned away too.
    if (!(from > noOccurrence && from < endOfCalendar) || (rule.months == 0 && rule.minutes == 0))
        return noOccurrence;
    GuiDateTime next = wholeMinute(from);
    if (rule.months > 0) {
        const QDate date = toDate(next);
        const int months = monthCount(date) + static_cast<int>(rule.months * count);
        const int year = months / 12;
        const int month = months % 12 + 1;
        next =
            GuiMakeDateTime(year, month, dayInMonth(rule, date, year, month), GuiHour(next), GuiMinute(next));
    }
    // The minutes are added after the months. A month and a day from 31 January 2023 goes by way
    // of 3 March to 4 March; the other order would give 1 March.
    next = wholeMinute(next + static_cast<double>(rule.minutes * count) / minutesPerDay);
    return next < endOfCalendar ? next : noOccurrence;
}

/// How many steps can be taken as one without missing an occurrence from `goal` on.
qint64 stride(const Rule& rule, GuiDateTime from, GuiDateTime goal) {
    if (rule.months == 0) {
        // Rounding down keeps the jump from passing the goal. With a daily rule and a goal 10.5
        // days off, 15120 / 1440 gives 10 steps, and advance() takes the last one singly.
        const auto minutes = static_cast<qint64>((goal - from) * minutesPerDay);
        return rule.minutes > 0 ? std::max<qint64>(minutes / rule.minutes, 1) : 1;
    }
    // A day that drifts with the lengths of the months on the way has to be followed through each of them.
    const QDate date = toDate(from);
    // Steady means that one long jump lands where the single steps would. A weekday with number 0
    // is not steady, since a fifth that becomes a fourth stays a fourth.
    const bool isSteady = rule.day == Rule::Day::NthWeekday
                              ? rule.number > 0
                              : rule.minutes == 0 && (date.day() < 28 || isOnItsDate(rule, date));
    // Counting months alone is enough: from 15 January to a goal of 10 March it gives 2 steps, to
    // 15 March, and 15 February was still too early.
    return isSteady ? std::max((monthCount(toDate(goal)) - monthCount(date)) / rule.months, 1) : 1;
}

GuiDateTime advance(const Rule& rule, GuiDateTime occurrence, GuiDateTime goal) {
    // Capping the goal ends the loop, since a step that reaches the end of the calendar gives
    // noOccurrence.
    goal = std::min(goal, endOfCalendar);
    while (occurrence > noOccurrence && occurrence < goal)
        occurrence = step(rule, occurrence, stride(rule, occurrence, goal));
    return std::max(occurrence, noOccurrence);
}

// When this holds, an occurrence on a forbidden weekday means that all later ones are forbidden
// too, as with an interval of 14 days.
bool keepsItsWeekday(const Rule& rule) {
    return rule.day == Rule::Day::NthWeekday || (rule.months == 0 && rule.minutes % minutesPerWeek == 0);
}

} // namespace

GuiDateTime storedOccurrence(const _SCHEDULED& item) {
    return GuiMakeDateTime(item.sYear, item.sMonth, item.sDay, item.sHour, item.sMinute);
}

void setOccurrence(_SCHEDULED& item, GuiDateTime occurrence) {
    item.sYear = static_cast<qint16>(GuiYear(occurrence));
    item.sMonth = static_cast<qint16>(GuiMonth(occurrence));
    item.sDay = static_cast<qint16>(GuiDay(occurrence));
    item.sHour = static_cast<qint16>(GuiHour(occurrence));
    item.sMinute = static_cast<qint16>(GuiMinute(occurrence));
}

bool isAllowedOn(const _SCHEDULED& item, GuiDateTime moment) {
    return item.sValidWeekdays.at(GuiWeekday(moment)) != 0;
}

bool hasAllowedWeekday(const _SCHEDULED& item) {
    return std::ranges::any_of(item.sValidWeekdays, [](qint16 isAllowed) { return isAllowed != 0; });
}

GuiDateTime Frequency_CalculateNew(GuiDateTime moment, int years, int months, int days) {
    return GuiMakeDateTime(GuiYear(moment) + years, GuiMonth(moment) + months, GuiDay(moment) + days,
                           GuiHour(moment), GuiMinute(moment));
}

GuiDateTime Frequency_UpdateNonSimple(const _SCHEDULED& item, GuiDateTime occurrence) {
    return step(nonSimpleRule(item), occurrence);
}

GuiDateTime Frequency_Update(const _SCHEDULED& item, GuiDateTime occurrence) {
    const GuiDateTime next = step(wholeDayRule(item), occurrence);
    return item.sOption == REPEAT_INTERVAL ? midnightOf(next) : next;
}

GuiDateTime Frequency_WUpdate(_SCHEDULED& item) {
    const GuiDateTime next = step(ruleOf(item), storedOccurrence(item));
    // The fields are overwritten even if nothing follows, so a caller that still needs the old
    // occurrence must keep it.
    setOccurrence(item, next);
    return next;
}

GuiDateTime Frequency_SecondTS(int year, int month, int day, int hour, int minute, int hours, int minutes) {
    return GuiMakeDateTime(year, month, day, hour + hours, minute + minutes);
}

GuiDateTime firstOccurrenceFrom(const _SCHEDULED& item, GuiDateTime moment) {
    return advance(ruleOf(item), storedOccurrence(item), moment);
}

GuiDateTime firstAllowedOccurrenceFrom(const _SCHEDULED& item, GuiDateTime moment) {
    // Without this test, an item with no allowed weekday could use up all the tries below for
    // nothing.
    if (!hasAllowedWeekday(item))
        return noOccurrence;
    const Rule rule = ruleOf(item);
    GuiDateTime occurrence = advance(rule, storedOccurrence(item), moment);
    // The slowest way through the week is that of "every 7 days and 1 minute".
    for (int tries = 0; tries < minutesPerWeek && occurrence > noOccurrence; ++tries) {
        if (isAllowedOn(item, occurrence))
            return occurrence;
        if (keepsItsWeekday(rule))
            break;
        // Aiming at the next midnight skips the rest of a forbidden day at once, however many
        // occurrences fall in it.
        occurrence = advance(rule, occurrence, midnightOf(occurrence) + 1);
    }
    return noOccurrence;
}

GuiDateTime firstDayFrom(const _SCHEDULED& item, GuiDateTime day) {
    return midnightOf(firstOccurrenceFrom(item, midnightOf(day)));
}

} // namespace recurrence
