/*
 * Checks the scheduler's views as plain calculations, without opening a window: cells of a month
 * page, days on which an item falls, sort orders, and bars on a time scale. Most tests walk a
 * table of inputs with results worked out by hand. The one for occurrences puts each item through
 * both markedDays and Items_ListItems for the same month, so the two views are held to one answer.
 */
#include "scheduler/core/views/calendar_page.h"
#include "scheduler/core/views/item_list.h"
#include "scheduler/core/views/occurrences.h"
#include "scheduler/core/views/time_scale.h"
#include "tests/scheduler/scheduler_test.h"

namespace tkrapim {
namespace {

_SCHEDULED repeating(const QString& from, const std::function<void(_SCHEDULED&)>& rule) {
    _SCHEDULED item = reminder("Item", at(from));
    rule(item);
    return item;
}

// Cells count from 0 at the top left, with Sunday in the first column. March 2025 begins on a
// Saturday, so its first day is in cell 6 and its last in 6 + 31 - 1 = 36. February 2015 begins on
// a Sunday, which makes the cell before it -1, and that too must give an invalid date.
TEST(CalendarPageTest, DaysLieUnderTheirWeekdays) {
    const struct {
        QDate first;
        int firstCell;
        int lastCell;
    } months[] = {{{2025, 3, 1}, 6, 36}, {{2015, 2, 1}, 0, 27}, {{2024, 2, 1}, 4, 32}};
    for (const auto& month : months) {
        const CalendarPage page(month.first);
        EXPECT_EQ(page.selectedDay(), month.first);
        EXPECT_EQ(page.dayIn(month.firstCell), month.first);
        EXPECT_EQ(page.dayIn(month.lastCell), month.first.addMonths(1).addDays(-1));
        EXPECT_FALSE(page.dayIn(month.firstCell - 1).isValid());
        EXPECT_FALSE(page.dayIn(month.lastCell + 1).isValid());
    }
    // A month past the year 9999 falls back to the last day of that year.
    EXPECT_EQ(CalendarPage(QDate(10000, 1, 1)).selectedDay(), QDate(9999, 12, 31));
}

TEST(OccurrencesTest, TheCalendarAndTheListAgreeOnAnItemsDays) {
    const auto workingDays = [](_SCHEDULED& item) {
        item.sOption = REPEAT_INTERVAL;
        item.sDays = 1;
        item.sValidWeekdays = {0, 1, 1, 1, 1, 1, 0};
    };
    const auto everyFiveHours = [](_SCHEDULED& item) {
        item.sOption = REPEAT_INTERVAL;
        item.sHours = 5;
    };
    // Two days and twelve hours make 60 hours, so the time of day alternates: from 30 January
    // 10:00 to 1 February 22:00, then 4 February 10:00.
    const auto everySixtyHours = [](_SCHEDULED& item) {
        item.sOption = REPEAT_INTERVAL;
        item.sDays = 2;
        item.sHours = 12;
    };
    const auto weekly = [](_SCHEDULED& item) { item.sOption = REPEAT_WEEKDAY; };
    // The item it is applied to starts on a Monday, so no weekly repeat is ever allowed. The
    // search has to end with nothing found.
    const auto weeklyButOnlyOnTuesdays = [](_SCHEDULED& item) {
        item.sOption = REPEAT_WEEKDAY;
        item.sValidWeekdays = {0, 0, 1, 0, 0, 0, 0};
    };
    const auto monthEnd = [](_SCHEDULED& item) {
        item.sOption = REPEAT_DATE;
        item.sDateDate = 31;
    };
    const struct {
        const char* what;
        _SCHEDULED item;
        QList<int> daysOfFebruary2024;
    } cases[] = {
        {"once, late on the last day", reminder("Item", at("2024-02-29 23:59")), {29}},
        {"once, in the month before", reminder("Item", at("2024-01-31")), {}},
        {"not before its next occurrence",
         repeating("2024-02-22 09:00", workingDays),
         {22, 23, 26, 27, 28, 29}},
        {"several times a day", repeating("2024-02-27 22:00", everyFiveHours), {27, 28, 29}},
        {"its time of day moves on",
         repeating("2024-01-30 10:00", everySixtyHours),
         {1, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 29}},
        {"weekly, from long ago", repeating("1990-01-01 18:00", weekly), {5, 12, 19, 26}},
        {"never on an allowed weekday", repeating("2024-01-01", weeklyButOnlyOnTuesdays), {}},
        {"the 31st in a short month", repeating("2023-12-31", monthEnd), {29}},
    };
    for (const auto& [what, item, days] : cases) {
        const DayMarks marks = markedDays({&item, 1}, {2024, 2, 1});
        for (int day = 1; day <= 29; ++day) {
            const ItemList list = Items_ListItems({&item, 1}, {2024, 2, day});
            EXPECT_EQ(marks[day], days.contains(day)) << what << ' ' << day;
            // An item is listed once a day however often it occurs: every five hours still gives
            // one entry. That entry carries an occurrence of the day asked for, not the item's
            // first one.
            ASSERT_EQ(list.size(), days.count(day)) << what << ' ' << day;
            for (const _SCHEDULED& listed : list)
                EXPECT_EQ(toDate(recurrence::storedOccurrence(listed)), QDate(2024, 2, day)) << what;
        }
        EXPECT_TRUE(Items_ListItems({&item, 1}, QDate()).empty()) << what;
    }
}

TEST(SortItemsTest, EachFieldGivesItsOwnOrder) {
    // One list is sorted over and over, so no order may lean on the one before. Sorting by Item
    // leaves the blank title ahead of b, yet Note, empty for both, expects b first, as their dates
    // have it. Case does not count: "apple" comes before "Zebra".
    ItemList items = {reminder("b", at("2024-01-02 08:00")), reminder("C", at("2023-12-31 10:00")),
                      reminder("A", at("2024-01-01 09:30")), reminder(" ", at("2024-02-01 09:05"))};
    items[0].sIcon = ICON_FIRST;
    items[1].szProgNote = "Zebra";
    items[2].szProgNote = "apple";
    const std::pair<SortField, const char*> orders[] = {{SortField::Type, "bCA "},
                                                        {SortField::Item, " AbC"},
                                                        {SortField::Note, "b AC"},
                                                        {SortField::Date, "CAb "},
                                                        {SortField::Time, "b AC"}};
    for (const auto& [field, expected] : orders) {
        SortItems(items, field);
        QString titles;
        for (const _SCHEDULED& item : items)
            titles += item.szTitle;
        EXPECT_EQ(titles, QString(expected)) << static_cast<int>(field);
    }
}

TEST(TimeScaleTest, BarsAreCutAtTheFirstHour) {
    using Span = TimeScale::Span;
    // The first number sets the units to a minute, with 0 meaning half a unit: 23:00 is 1380
    // minutes, hence 690. A bar may run past midnight.
    EXPECT_EQ((TimeScale{1, 8}.spanOf(9, 30, 1, 30)), (Span{90, 180}));
    EXPECT_EQ((TimeScale{0, 0}.spanOf(23, 0, 2, 0)), (Span{690, 750}));
    // 9:30 to 10:15 on a scale from 10:00 keeps 15 minutes, at 5 units each. Ending exactly at
    // 10:00 leaves no bar at all.
    EXPECT_EQ((TimeScale{5, 10}.spanOf(9, 30, 0, 45)), (Span{0, 75}));
    EXPECT_EQ((TimeScale{5, 10}.spanOf(9, 30, 0, 30)), std::nullopt);

    QStringList labels;
    for (const int hour : {0, 1, 11, 12, 13, 23, 24})
        labels += hourLabel(hour);
    EXPECT_EQ(labels.join(' '), QString("12a 1a 11a 12p 1p 11p 12a"));
}

} // namespace
} // namespace tkrapim
