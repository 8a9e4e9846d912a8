/*
 * Checks the rules behind the clock and the stopwatch without opening a window: the text on the
 * face, the delay to the next tick, the chimes and the carrying of seconds. The cases are tables;
 * those for the chimes run through one schedule, so their order matters.
 */
#include "scheduler/core/clock/clock_rules.h"
#include "scheduler/core/clock/stopwatch_state.h"
#include "tests/rig/qt_values.h"

#include <gtest/gtest.h>

namespace tkrapim {
namespace {

GuiDateTime today(int hour, int minute, int second = 0) {
    return GuiMakeDateTime(2024, 1, 31, hour, minute, second);
}

TEST(ClockRules, TheFaceShowsWhatIsAskedForInThatOrder) {
    // Type 1 puts the time first and type 2 drops the date. A part that is switched off stays away
    // whatever the type.
    const std::pair<tkraall::ClockDisplay, const char*> cases[] = {
        {{}, "date time"},
        {{.sDisplayType = 1}, "time date"},
        {{.sDisplayType = 2}, "time"},
        {{.bShowTime = false}, "date"},
        {{.bShowTime = false, .sDisplayType = 1}, "date"},
        {{.bShowDate = false, .bShowTime = false}, ""},
    };
    for (const auto& [display, text] : cases)
        EXPECT_EQ(faceText(display, "date", "time"), text);
}

TEST(ClockRules, TicksFallOnWholeSecondsAndOnEveryWholeMinute) {
    // With a step of 7, second 8 waits for second 14, which is 6000 ms. Second 56 would wait for
    // 63, but the whole minute comes first, after 4000 ms. Exactly on a tick, the wait is a full
    // step and not 0.
    const std::tuple<QTime, int, int> cases[] = {
        {{9, 0, 10, 250}, 1, 750},     {{9, 0, 10, 0}, 1, 1000}, {{9, 0, 59, 999}, 60, 1},
        {{9, 0, 20, 500}, 60, 39'500}, {{9, 0, 8, 0}, 7, 6000},  {{9, 0, 56, 0}, 7, 4000},
    };
    for (const auto& [now, sUpdate, milliseconds] : cases)
        EXPECT_EQ(untilNextTick(now, sUpdate).count(), milliseconds) << now.toString() << ' ' << sUpdate;
}

TEST(ClockRules, EachChosenQuarterChimesOnce) {
    ChimeSchedule schedule;
    schedule.setOptions({{true, true, false, true}, true});
    // A quarter chimes at its first tick, even one that comes 30 seconds late, and not again at
    // 0:00:59. The hours strike on a twelve-hour dial: 0:00 gives 12 and 15:00 gives 3.
    const std::pair<GuiDateTime, std::optional<Chime>> ticks[] = {
        {today(0, 0), Chime{tkraall::FULL_HOUR, 12}},
        {today(0, 0, 59), {}},
        {today(0, 1), {}},
        {today(0, 15, 30), Chime{tkraall::QUARTER_PAST, 1}},
        {today(0, 30), {}},
        {today(0, 45), Chime{tkraall::QUARTER_TO, 1}},
        {today(1, 0), Chime{tkraall::FULL_HOUR, 1}},
        // Summer time ends, and the hour comes round again.
        {today(1, 59), {}},
        {today(1, 0), Chime{tkraall::FULL_HOUR, 1}},
        {today(12, 0), Chime{tkraall::FULL_HOUR, 12}},
        {today(15, 0), Chime{tkraall::FULL_HOUR, 3}},
    };
    for (const auto& [now, chime] : ticks)
        EXPECT_EQ(schedule.tick(now), chime) << toTime(now).toString();

    schedule.setOptions({{true, true, false, false}, false});
    // 15:00 has chimed already, and new options do not make it chime again.
    EXPECT_EQ(schedule.tick(today(15, 0, 30)), std::nullopt);
    // With the last option off, a full hour strikes once instead of four times.
    EXPECT_EQ(schedule.tick(today(16, 0)), (Chime{tkraall::FULL_HOUR, 1}));
    schedule.silence(tkraall::QUARTER_PAST);
    EXPECT_EQ(schedule.tick(today(16, 15)), std::nullopt);
}

TEST(StopwatchCount, CarriesIntoMinutesAndHours) {
    // Seconds that start out of range, such as 75, carry a single minute and return to 0. The
    // hours stop at 32767, the largest qint16.
    const std::pair<StopwatchCount, const char*> cases[] = {
        {{0, 0, 0}, "00:00:01"},  {{0, 0, 59}, "00:01:00"},    {{0, 59, 59}, "01:00:00"},
        {{0, 0, 75}, "00:01:00"}, {{99, 59, 59}, "100:00:00"}, {{32767, 59, 59}, "32767:00:00"},
    };
    for (auto [count, text] : cases) {
        count.addSecond();
        EXPECT_EQ(count.text(), text);
    }
}

} // namespace
} // namespace tkrapim
