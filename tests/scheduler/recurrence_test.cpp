/*
 * Checks the recurrence code in three ways: by short lists of known dates, by a walk through
 * thirty years of days, and by random fields. A step moves an item to its next occurrence and
 * changes it, while a jump works out the first occurrence from some moment on; both have to agree.
 * The last tests cover the day-based results used by views and the shared library's own functions.
 */
#include "tests/scheduler/scheduler_test.h"

#include <random>

namespace tkrapim {
namespace {

using namespace recurrence;

// Midnight is left out, so whole days can be listed as bare dates.
QString text(GuiDateTime moment) {
    if (moment == noOccurrence)
        return "none";
    return toDate(moment).toString(Qt::ISODate) + toTime(moment).toString(" hh:mm").remove(" 00:00");
}

_SCHEDULED startingAt(_SCHEDULED rule, GuiDateTime start) {
    setOccurrence(rule, start);
    return rule;
}

// In sDateMonth, 0 to 10 stand for every 1 to 11 months, and 12 for each February.
_SCHEDULED byDate(qint16 date, qint16 every) {
    return {.sOption = REPEAT_DATE, .sDateDate = date, .sDateMonth = every};
}

// In sWeekmonth, 0 to 3 stand for every 1 to 4 weeks, with number 0, and from 4 on for every
// month, every second month and so forth. Number 5 is the last one. The weekday is not given, so
// the start date decides it.
_SCHEDULED byWeekday(qint16 number, qint16 every) {
    return {.sOption = REPEAT_WEEKDAY, .sWeekmonth = every, .sWeekdayNumber = number};
}

// A rule for the 31st shortens February to the 28th and returns to the 31st in March. Where the
// start does not fit its rule, or a month is a plain interval, the day runs over instead: 31
// January 2023 plus a month is 31 February, three days past the 28th, so 3 March.
TEST(Recurrence, StepsOverTheAwkwardPlacesOfTheCalendar) {
    const struct {
        const char* what;
        _SCHEDULED rule;
        QStringList occurrences;
    } cases[] = {
        {"once", {}, {"2024-03-05 10:00", "none"}},
        {"the 31st", byDate(31, 0), {"2023-01-31", "2023-02-28", "2023-03-31", "2023-04-30", "2023-05-31"}},
        {"a day that is not its date", byDate(1, 0), {"2023-01-31", "2023-03-03", "2023-04-03"}},
        {"yearly from a leap day",
         byDate(29, 12),
         {"2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29", "2029-02-28"}},
        {"first Monday", byWeekday(1, 4), {"2024-01-01 09:00", "2024-02-05 09:00", "2024-03-04 09:00"}},
        {"last Friday", byWeekday(5, 4), {"2024-03-29", "2024-04-26", "2024-05-31"}},
        {"hours", {.sOption = 1, .sHours = 2}, {"2023-12-31 23:30", "2024-01-01 01:30"}},
        {"minutes", {.sOption = 1, .sMins = 45}, {"2024-03-30 23:30", "2024-03-31 00:15"}},
        {"a month as an interval", {.sOption = 1, .sMonths = 1}, {"2024-01-31", "2024-03-02", "2024-04-02"}},
        {"31 days", {.sOption = 1, .sDays = 31}, {"2023-01-31", "2023-03-03"}},
        {"no interval", {.sOption = 1, .sDays = -1}, {"2024-03-05", "none"}},
        {"the calendar's end", {.sOption = 1, .sDays = 1}, {"9999-12-30", "9999-12-31", "none"}},
    };
    for (const auto& c : cases) {
        // The first entry is the start, and each later one is the result of one more step on the
        // same item.
        _SCHEDULED item = startingAt(c.rule, at(c.occurrences[0]));
        for (const QString& expected : c.occurrences.mid(1)) {
            EXPECT_EQ(text(Frequency_WUpdate(item)), expected) << c.what;
            // This holds after none as well: an item that has run out keeps a real date.
            EXPECT_TRUE(QDate(item.sYear, item.sMonth, item.sDay).isValid()) << c.what;
        }
    }
}

/// Compares the steps and the jumps with a walk that asks each day of 30 years whether it belongs.
void expectDays(const _SCHEDULED& rule, QDate start, const std::function<bool(QDate, int months)>& belongs) {
    // An odd time shows whether steps and jumps carry the time of day along.
    const QTime time(9, 41);
    std::optional<_SCHEDULED> first;
    _SCHEDULED item;
    QDate dayAfterLast = start;
    for (QDate day = start; day.year() < start.year() + 30; day = day.addDays(1)) {
        if (!belongs(day, (day.year() - start.year()) * 12 + day.month() - start.month()))
            continue;
        const GuiDateTime expected = fromDate(day, time);
        // The first matching day becomes the start of the rule; from then on each match takes one
        // step.
        if (first)
            ASSERT_EQ(Frequency_WUpdate(item), expected) << text(expected);
        else
            first = item = startingAt(rule, expected);
        // Asks from both ends of the gap, the day after the previous occurrence and the day
        // itself, and both have to give this one.
        for (const QDate from : {dayAfterLast, day}) {
            ASSERT_EQ(firstOccurrenceFrom(*first, fromDate(from)), expected) << text(expected);
            ASSERT_EQ(firstDayFrom(*first, fromDate(from)), fromDate(day)) << text(expected);
        }
        dayAfterLast = day.addDays(1);
    }
    // A condition that fits no day would otherwise pass without having compared anything.
    ASSERT_TRUE(first);
}

TEST(Recurrence, AgreesWithAWalkThroughTheCalendar) {
    const QDate start(2087, 1, 1); // 2100 is not a leap year
    for (qint16 every = 1; every <= 11; ++every) {
        for (const qint16 date : {1, 15, 28, 29, 30, 31}) {
            expectDays(byDate(date, every - 1), start, [&](QDate day, int months) {
                return months % every == 0 && day.day() == std::min<int>(date, day.daysInMonth());
            });
        }
        for (qint16 number = 1; number <= 5; ++number) {
            expectDays(byWeekday(number, every + 3), start, [&](QDate day, int months) {
                const bool isTheOne =
                    number == 5 ? day.addDays(7).month() != day.month() : (day.day() + 6) / 7 == number;
                // The sum varies the weekday from rule to rule: every 1 with number 1 gives 1 + 2
                // % 7, a Wednesday.
                return months % every == 0 && day.dayOfWeek() == 1 + (every + number) % 7 && isTheOne;
            });
        }
        expectDays({.sOption = 1, .sDays = static_cast<qint16>(every * 2)}, start,
                   [&](QDate day, int) { return start.daysTo(day) % (every * 2) == 0; });
    }
    for (qint16 weeks = 1; weeks <= 4; ++weeks)
        expectDays(byWeekday(0, weeks - 1), start,
                   [&](QDate day, int) { return start.daysTo(day) % (7 * weeks) == 0; });
    for (const qint16 date : {9, 28, 29})
        expectDays(byDate(date, 12), start, [&](QDate day, int) {
            return day.month() == 2 && day.day() == std::min<int>(date, day.daysInMonth());
        });
}

TEST(Recurrence, AnyFieldsGiveLaterOccurrencesAndJumpsLandWhereStepsDo) {
    // The fixed seed repeats the same rounds on each run, so the round number in a failure is
    // enough to find it again.
    std::mt19937 random(1);
    const auto any = [&random] {
        // Zero is listed four times so that many fields stay unused; the rest are limits, month
        // lengths and the largest and smallest qint16.
        constexpr qint16 values[] = {-32768, -1, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 12, 28, 29, 30, 31, 99, 32767};
        return values[random() % std::size(values)];
    };
    for (int round = 0; round < 20'000; ++round) {
        _SCHEDULED item;
        for (qint16* field :
             {&item.sYear, &item.sMonth, &item.sDay, &item.sHour, &item.sMinute, &item.sOption, &item.sMins,
              &item.sHours, &item.sDays, &item.sMonths, &item.sYears, &item.sDateDate, &item.sDateMonth,
              &item.sWeekmonth, &item.sWeekdayNumber})
            *field = any();
        // Purely random years and options would rarely make a working rule, so three rounds in
        // four get a real year and an option from 1 to 3.
        if (round % 4 != 0) {
            item.sYear = 2024;
            item.sOption = static_cast<qint16>(round % 4);
        }
        // Steps change the item, while each jump has to start from the rule as it was at first.
        const _SCHEDULED first = item;
        GuiDateTime last = storedOccurrence(item);
        for (int steps = 0; steps < 12 && last != noOccurrence; ++steps) {
            const GuiDateTime nextDay = Frequency_Update(item, last);
            ASSERT_TRUE(nextDay == noOccurrence || nextDay > last) << round;
            const GuiDateTime next = Frequency_WUpdate(item);
            ASSERT_TRUE(next == noOccurrence || next > last) << round;
            if (next != noOccurrence) {
                // A moment just after the last occurrence, since a jump from the occurrence itself
                // could return that one again.
                ASSERT_EQ(firstOccurrenceFrom(first, last + 0.0001), next) << round;
            }
            last = next;
        }
    }
}

TEST(Recurrence, TheViewsCountIntervalsInDaysAndDurationsCarry) {
    // An hour and a half after 23:50 is 01:20, but only the day is given.
    EXPECT_EQ(text(Frequency_Update({.sOption = 1, .sMins = 30, .sHours = 1}, at("2024-05-05 23:50"))),
              "2024-05-06");
    EXPECT_EQ(text(Frequency_Update({.sOption = 1, .sDays = 3}, at("2024-05-05 08:00"))), "2024-05-08");
    // 22:40 and 1:30 make 24:10, which carries over into the next day, month and year.
    EXPECT_EQ(text(Frequency_SecondTS(2024, 12, 31, 22, 40, 1, 30)), "2025-01-01 00:10");
}

TEST(Recurrence, TheSharedLibraryMovesOnlyIntervalsOn) {
    _SCHEDULED daily = startingAt({.sOption = 1, .sDays = 1}, at("2024-03-05"));
    _SCHEDULED weekly = startingAt(byWeekday(0, 0), at("2024-03-05"));
    EXPECT_EQ(text(tkraall::Frequency_WUpdate(daily)), "2024-03-06");
    EXPECT_EQ(text(tkraall::Frequency_WUpdate(weekly)), "2024-03-12");
    EXPECT_EQ(daily.sDay, 6);
    // The weekly item's next date is returned, but the item itself stays on the 5th; the daily one
    // has moved to the 6th.
    EXPECT_EQ(weekly.sDay, 5);
    EXPECT_EQ(text(tkraall::Frequency_CalculateNew(at("2023-01-31 10:00:30"), 0, 1, 0)), "2023-03-03 10:00");
}

} // namespace
} // namespace tkrapim
