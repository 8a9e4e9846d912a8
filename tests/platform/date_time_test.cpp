/*
 * Checks date values, which are doubles that count days, with the time of day as the fraction, and
 * the texts made from them. The tests build a moment with GuiMakeDateTime and then take it apart
 * again or format it.
 */
#include "platform/core/date_texts.h"
#include "platform/core/national.h"
#include "tests/rig/qt_values.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DateTime, CountsDaysFromTheEndOf1900AndRunsOnPastTheEndOfAMonth) {
    EXPECT_EQ(GuiMakeDateTime(1900, 12, 31), 0.0);
    EXPECT_EQ(GuiMakeDateTime(1901, 1, 1, 18, 0), 1.75);
    EXPECT_EQ(GuiMakeDateTime(2023, 2, 31), GuiMakeDateTime(2023, 3, 3));
    EXPECT_EQ(GuiMakeDateTime(2023, 13, 1), GuiMakeDateTime(2024, 1, 1));
    // Month 0 of 2024 is December 2023, its day 0 is 30 November, and hour 24 runs on into 1
    // December.
    EXPECT_EQ(GuiMakeDateTime(2024, 0, 0, 24, 0), GuiMakeDateTime(2023, 12, 1));
    EXPECT_EQ(GuiWeekday(GuiMakeDateTime(2024, 3, 31)), 0);
}

// Most minutes have no exact fraction in a double, so the parts must be rounded back and not just
// cut off. wholeMinute, however, drops 59.999 seconds and does not round up.
TEST(DateTime, EveryMinuteComesApartAsItWasPutTogether) {
    for (const int year : {0, 1899, 2024, 9999, 32767}) {
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const GuiDateTime moment = GuiMakeDateTime(year, 3, 31, minute / 60, minute % 60);
            ASSERT_EQ(std::tuple(GuiYear(moment), GuiMonth(moment), GuiDay(moment), GuiHour(moment),
                                 GuiMinute(moment), toTime(moment).second()),
                      std::tuple(year, 3, 31, minute / 60, minute % 60, 0));
            ASSERT_EQ(wholeMinute(GuiMakeDateTime(year, 3, 31, minute / 60, minute % 60, 59, 999)), moment);
        }
    }
}

// Converting such a double to an integer is undefined in C++, so it has to be caught before that.
TEST(DateTime, RubbishStillGivesARealDate) {
    using Limits = std::numeric_limits<double>;
    for (const double rubbish : {Limits::quiet_NaN(), Limits::infinity(), Limits::lowest()})
        EXPECT_TRUE(toDate(rubbish).isValid() && toTime(rubbish).isValid());
}

TEST(DateTime, EnglishTexts) {
    const GuiDateTime night = GuiMakeDateTime(2024, 3, 22, 0, 5);
    EXPECT_EQ(GuiDate(night) + ' ' + GuiTime(night), "22/03/24 00:05");
    EXPECT_EQ(GuiMediumDate(night) + ' ' + GuiMediumTime(night), "22nd Mar, 2024 12:05am");
    // Half a day later is noon, and both midnight and noon read 12 in the twelve-hour form.
    EXPECT_EQ(GuiMediumTime(night + 0.5), "12:05pm");
    EXPECT_EQ(GuiLongDate(GuiMakeDateTime(2024, 8, 11)), "Sunday August the 11th, 2024");
    // Hours of a duration do not wrap at 24.
    EXPECT_EQ(durationText(100, 2, 3), "100:02:03");
}

TEST(National, FollowsTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"C", "05/03/07 14:05:09 ."},     {"en_US", "03/07/05 02:05:09 PM ."},
        {"en_GB", "07/03/05 14:05:09 ."}, {"de_DE", "07.03.05 14:05:09 ,"},
        {"fi_FI", "07.03.05 14.05.09 ,"}, {"sv_SE", "05-03-07 14:05:09 ,"},
    };
    // Day, month and year all differ, so each text shows their order, and the afternoon hour tells
    // the 12-hour clock from the 24-hour one.
    const GuiDateTime moment = GuiMakeDateTime(2005, 3, 7, 14, 5, 9);
    for (const auto& [locale, expected] : cases) {
        const National national = National::of(QLocale(locale));
        EXPECT_EQ(national.shortDate(moment) + ' ' + national.time(moment, true) + ' ' + national.sDecimal,
                  expected);
    }
}

} // namespace
