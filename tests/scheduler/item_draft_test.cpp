/*
 * Applies field and value pairs to a draft in order, as someone working through the editor would,
 * and compares the date, fields, objections and answers that come out. Drafts made by draftAfter
 * open on one fixed Tuesday, so the expected dates can be worked out by hand. Where a test is
 * about loaded data, raw values are written into a finished item and a second draft is built from
 * it. Order within an entry list matters, because each entry works on the state that the earlier
 * ones left.
 */
#include "scheduler/core/editor/item_draft.h"
#include "services/core/recurrence.h"
#include "tests/rig/qt_values.h"

#include <gmock/gmock.h>

namespace tkrapim {
namespace {

using S = _SCHEDULED;
using Entries = std::vector<std::pair<ItemField, int>>;

constexpr int monthly = WEEK_MONTH_FIRST_MONTHLY;
constexpr int last = WEEKDAY_NUMBER_LAST;

// January is the first yearly value itself, hence the minus one: yearlyIn(2) is
// DATE_MONTH_FIRST_YEARLY + 1.
constexpr int yearlyIn(int month) {
    return DATE_MONTH_FIRST_YEARLY + month - 1;
}

/// A new item on Tuesday 12 March 2030, after these entries.
ItemDraft draftAfter(const Entries& entries) {
    ItemDraft draft({2030, 3, 12}, {9, 30});
    for (const auto& [field, value] : entries)
        draft.set(field, value);
    return draft;
}

// Month and day are not padded, so expected texts read 2030-3-12.
QString dateOf(const _SCHEDULED& item) {
    return QString("%1-%2-%3").arg(item.sYear).arg(item.sMonth).arg(item.sDay);
}

// A chosen day that has passed moves the date on: the 5th gives 5 April, and January gives 2031.
// Going to the 11th and back to the 12th gives March again, so the date is worked out from a kept
// starting point, not from the one last shown. A day too long for its month is shortened in the
// date alone: 29 in February 2031 shows the 28th, while sDateDate keeps 29.
TEST(ItemDraft, TheInitialDateAndTheRepetitionFollowEachOther) {
    const std::pair<ItemField, int> byDate{&S::sOption, REPEAT_DATE};
    // Weekdays count from Sunday as 0, so Tuesday presets 2, and choosing 1 moves on to Monday the
    // 18th. 12 March is a second Tuesday, so the first Tuesday of a month comes on 2 April; day 19
    // typed there is the third Friday, after the 5th and 12th.
    const std::pair<ItemField, int> byWeekday{&S::sOption, REPEAT_WEEKDAY};
    const struct {
        const char* what;
        Entries entries;
        const char* date;
        // Holds just the fields that a case is about; an empty list checks the date alone.
        Entries expected;
    } cases[] = {
        {"a recurring date is preset", {byDate}, "2030-3-12", {{&S::sDateDate, 12}}},
        {"a later day", {byDate, {&S::sDateDate, 15}}, "2030-3-15", {}},
        {"an earlier day is next month", {byDate, {&S::sDateDate, 5}}, "2030-4-5", {}},
        {"spinning there and back", {byDate, {&S::sDateDate, 11}, {&S::sDateDate, 12}}, "2030-3-12", {}},
        {"a short month ends early", {byDate, {&S::sMonth, 4}, {&S::sDateDate, 31}}, "2030-4-30", {}},
        {"a yearly month", {byDate, {&S::sDateMonth, yearlyIn(1)}}, "2031-1-12", {}},
        {"a leap day, in a common year",
         {byDate, {&S::sDateMonth, yearlyIn(2)}, {&S::sDateDate, 29}},
         "2031-2-28",
         {}},
        {"a leap day stays one",
         {byDate, {&S::sDateMonth, yearlyIn(2)}, {&S::sDateDate, 29}, {&S::sYear, 2031}},
         "2031-2-28",
         {{&S::sDateDate, 29}}},
        {"the date leads",
         {byDate, {&S::sDateMonth, yearlyIn(5)}, {&S::sMonth, 7}, {&S::sDay, 4}},
         "2030-7-4",
         {{&S::sDateDate, 4}, {&S::sDateMonth, yearlyIn(7)}}},
        {"by way of a day that does not exist",
         {byDate, {&S::sMonth, 2}, {&S::sDay, 31}, {&S::sMonth, 5}},
         "2030-5-31",
         {{&S::sDateDate, 31}}},
        {"a weekday is preset", {byWeekday}, "2030-3-12", {{&S::sWeekday, 2}, {&S::sWeekdayNumber, 0}}},
        {"another weekday", {byWeekday, {&S::sWeekday, 1}}, "2030-3-18", {}},
        {"months begin at 1st",
         {byWeekday, {&S::sWeekmonth, monthly}},
         "2030-4-2",
         {{&S::sWeekdayNumber, 1}}},
        {"the last one", {byWeekday, {&S::sWeekmonth, monthly}, {&S::sWeekdayNumber, last}}, "2030-3-26", {}},
        {"weeks need no number",
         {byWeekday, {&S::sWeekmonth, monthly}, {&S::sWeekmonth, 3}},
         "2030-3-12",
         {{&S::sWeekdayNumber, 0}}},
        {"the date gives weekday and number",
         {byWeekday, {&S::sWeekmonth, monthly}, {&S::sDay, 19}},
         "2030-4-19",
         {{&S::sWeekday, 5}, {&S::sWeekdayNumber, 3}}},
        {"last stays while it is true",
         {byWeekday, {&S::sWeekmonth, monthly}, {&S::sWeekdayNumber, last}, {&S::sDay, 27}},
         "2030-3-27",
         {{&S::sWeekday, 3}, {&S::sWeekdayNumber, last}}},
        {"only the chosen kind is stored",
         {{&S::sOption, REPEAT_INTERVAL}, {&S::sDays, 3}, byWeekday, byDate},
         "2030-3-12",
         {{&S::sDays, 0}, {&S::sWeekday, 0}, {&S::sDateDate, 12}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const ItemDraft draft = draftAfter(test.entries);
        const _SCHEDULED item = draft.toItem(1);
        // A shortened day is no objection: the 31st in April has to be storable as a recurring
        // date.
        EXPECT_FALSE(draft.objection());
        EXPECT_EQ(dateOf(item), test.date);
        for (const auto& [field, value] : test.expected)
            EXPECT_EQ(item.*field, value);
    }
}

TEST(ItemDraft, AnItemRepeatsOnTheDaysThatWereShown) {
    // The item is checked before each step, so the first date tested is the one the draft showed
    // and the other eleven come from the recurrence code. Both have to follow the same rule. A
    // failed ASSERT leaves this lambda only, and the outer loop goes on with the next rule.
    const auto forAYear = [](const Entries& entries, const std::function<bool(QDate)>& isRight) {
        _SCHEDULED item = draftAfter(entries).toItem(1);
        for (int month = 0; month < 12; ++month, recurrence::Frequency_WUpdate(item))
            ASSERT_TRUE(isRight({item.sYear, item.sMonth, item.sDay})) << dateOf(item);
    };
    for (int day = 1; day <= 31; ++day) {
        // Starting in February makes days 29 to 31 begin on a shortened date, from which later
        // months must still find their full length.
        forAYear({{&S::sMonth, 2}, {&S::sOption, REPEAT_DATE}, {&S::sDateDate, day}},
                 [day](QDate date) { return date.day() == std::min(day, date.daysInMonth()); });
    }
    for (int number = 1; number <= last; ++number) {
        const Entries friday{{&S::sOption, REPEAT_WEEKDAY},
                             {&S::sWeekmonth, monthly},
                             {&S::sWeekday, 5},
                             {&S::sWeekdayNumber, number}};
        forAYear(friday, [number](QDate date) {
            // A date is the last of its weekday when a week later is another month, be it the
            // fourth or the fifth. Otherwise days 1 to 7 count as 1, 8 to 14 as 2, and so on: for
            // the 15th, (15 + 6) / 7 is 3.
            const bool isLast = date.addDays(7).month() != date.month();
            return date.dayOfWeek() == Qt::Friday &&
                   (number == last ? isLast : (date.day() + 6) / 7 == number);
        });
    }
}

TEST(ItemDraft, SaysWhyItCannotBeSaved) {
    const std::pair<Entries, const char*> cases[] = {
        {{{&S::sOption, REPEAT_WEEKDAY}, {&S::sWeekmonth, monthly}, {&S::sWeekdayNumber, 0}},
         "A valid day-of-month must be selected for non-weekly items."},
        {{{&S::sOption, REPEAT_INTERVAL}}, "A simple frequency has not been selected."},
        {{{&S::sMonth, 2}, {&S::sDay, 29}}, "February 2030 has no 29th."},
        {{{&S::sOption, REPEAT_DATE}, {&S::sDateMonth, yearlyIn(4)}, {&S::sDateDate, 31}},
         "April has no 31st."},
    };
    // A draft without an objection yields the message of an empty Objection, so the comparison
    // fails instead of reading an empty optional.
    for (const auto& [entries, message] : cases)
        EXPECT_EQ(draftAfter(entries).objection().value_or(Objection{}).message, message);

    ItemDraft draft = draftAfter({{&S::sOption, REPEAT_INTERVAL}, {&S::sDays, 1}});
    // Leaves Sunday and Monday, which is just enough for a daily interval; taking Monday away as
    // well brings the objection.
    for (int weekday = 2; weekday < 7; ++weekday)
        draft.setValidWeekday(weekday, false);
    EXPECT_FALSE(draft.objection());
    draft.setValidWeekday(1, false);
    EXPECT_EQ(draft.objection().value_or(Objection{}).message,
              "At least two weekdays must be selected. Unable to create scheduled item.");
    // The rule about two weekdays belongs to the interval, so the same single weekday is accepted
    // for an item that happens once.
    draft.set(&S::sOption, REPEAT_ONCE);
    EXPECT_FALSE(draft.objection());
}

TEST(ItemDraft, KnowsAnItemThatNeverComesDue) {
    using Weekdays = std::array<qint16, 7>;
    constexpr Weekdays everyDay{1, 1, 1, 1, 1, 1, 1};
    constexpr Weekdays sundays{1, 0, 0, 0, 0, 0, 0};
    // Index 0 is Sunday, so the zero at index 2 shuts out the Tuesday on which the drafts begin.
    constexpr Weekdays notTuesdays{1, 1, 0, 1, 1, 1, 1};
    const struct {
        const char* what;
        Entries entries; // from Tuesday 12 March 2030
        Weekdays weekdays;
        bool isNeverDue;
    } cases[] = {
        {"daily", {{&S::sOption, REPEAT_INTERVAL}, {&S::sDays, 1}}, everyDay, false},
        {"daily on no day", {{&S::sOption, REPEAT_INTERVAL}, {&S::sDays, 1}}, {}, true},
        {"once on no day", {}, {}, true},
        {"once on a day off", {}, notTuesdays, true},
        {"weekly on a day off", {{&S::sOption, REPEAT_WEEKDAY}}, notTuesdays, true},
        {"weekly on its day", {{&S::sOption, REPEAT_WEEKDAY}}, {0, 0, 1, 0, 0, 0, 0}, false},
        {"monthly, now and then on a Sunday", {{&S::sOption, REPEAT_DATE}}, sundays, false},
    };
    for (const auto& test : cases) {
        _SCHEDULED item = draftAfter(test.entries).toItem(1);
        // The weekdays are set on the item because they stand for stored data. A weekly item from
        // a Tuesday stays on Tuesdays and can miss its valid days for good, whereas the 12th
        // wanders through the week and meets a Sunday on 12 May 2030.
        item.sValidWeekdays = test.weekdays;
        EXPECT_EQ(ItemDraft(item, {}).neverComesDue(), test.isNeverDue) << test.what;
    }
}

TEST(ItemDraft, AutoUpdateNeedsMoreThanTwoMinutes) {
    const std::pair<ItemField, int> simple{&S::sOption, REPEAT_INTERVAL};
    EXPECT_FALSE(draftAfter({simple, {&S::sMins, 2}}).DLG_Freq_DoEnableLog());
    EXPECT_TRUE(draftAfter({simple, {&S::sMins, 3}}).DLG_Freq_DoEnableLog());
    EXPECT_TRUE(draftAfter({simple, {&S::sHours, 1}}).DLG_Freq_DoEnableLog());
    // One minute would be too short, but it stops counting once the item repeats by date.
    EXPECT_TRUE(draftAfter({simple, {&S::sMins, 1}, {&S::sOption, REPEAT_DATE}}).DLG_Freq_DoEnableLog());
}

TEST(ItemDraft, FindsTheTypeByNameAndThenByIcon) {
    // Call and Meeting share an icon, so a search by icon first would turn a stored Meeting into a
    // Call.
    const QList<tkraall::EventType> types{{"Call", 1005}, {"Meeting", 1005}, {"Trip", 1002}};
    const std::pair<tkraall::EventType, tkraall::EventType> cases[] = {
        {{"Meeting", 1005}, {"Meeting", 1005}},
        {{"Meeting", 1002}, {"Meeting", 1005}},
        {{"Travel", 1002}, {"Trip", 1002}},
        {{"Gone", 1020}, {"Gone", 1020}},
        {{"Gone", 0}, {"Gone", 0}},
    };
    for (const auto& [stored, expected] : cases) {
        _SCHEDULED item;
        item.szEvent = stored.name;
        item.sIcon = stored.icon;
        const ItemDraft draft(item, types);
        EXPECT_EQ(draft.shown().szEvent, expected.name);
        EXPECT_EQ(draft.shown().sIcon, expected.icon);
    }
}

TEST(ItemDraft, SavingEndsCountdownsAndDropsWhatCannotBeShown) {
    const struct {
        Entries stored;
        Entries saved;
    } cases[] = {
        {{{&S::sAutoX, 5}, {&S::sSnooze, 9}}, {{&S::sAutoX, AUTOX_IDLE}, {&S::sSnooze, 0}}},
        {{{&S::sAutoX, AUTOX_OFF}}, {{&S::sAutoX, AUTOX_OFF}}},
        {{{&S::sOption, 7}}, {{&S::sOption, REPEAT_ONCE}}},
        {{{&S::sOption, REPEAT_WEEKDAY}, {&S::sWeekmonth, 2}, {&S::sWeekdayNumber, 2}},
         {{&S::sWeekmonth, 2}, {&S::sWeekdayNumber, 0}}},
        {{{&S::sMonth, 2}, {&S::sDay, 31}}, {{&S::sMonth, 3}, {&S::sDay, 3}}},
    };
    for (const auto& test : cases) {
        _SCHEDULED item = draftAfter({}).toItem(1);
        // Written past the draft's own set, so that values it would adjust on entry get in.
        // Loading then has to settle them: an unknown option 7 becomes a single date, a weekly
        // rule loses its number, and 31 February 2030 runs over by three days to 3 March.
        for (const auto& [field, value] : test.stored)
            item.*field = value;
        const _SCHEDULED saved = ItemDraft(item, {}).toItem(1);
        for (const auto& [field, value] : test.saved)
            EXPECT_EQ(saved.*field, value);
    }
}

} // namespace
} // namespace tkrapim
