/*
 * Converts between calendar fields, Qt's dates and times, and a day count held in a double. Nearly
 * all of it passes through whole milliseconds, so that rounding happens in one place and the same
 * millisecond gives the same double.
 */
#include "platform/core/date_time.h"

#include <algorithm>
#include <cmath>

inline namespace platform {
namespace {

constexpr qint64 julianDayOfDayZero = 2415385;
constexpr qint64 msPerMinute = 60'000;
constexpr qint64 msPerDay = 24 * 60 * msPerMinute;
/// Beyond any year that a short can hold, and near enough for a double to keep the milliseconds.
constexpr double farthestDay = 20'000'000;

// Rounds down where plain division rounds towards zero: -1 by 60000 gives -1, not 0. The divisor
// must be positive.
qint64 floorDivide(qint64 dividend, qint64 divisor) {
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

qint64 toMilliseconds(GuiDateTime moment) {
    // NaN is tested first because clamp() would let it through, and llround() has no defined
    // result for it.
    const double days = std::isnan(moment) ? farthestDay : std::clamp(moment, -farthestDay, farthestDay);
    return std::llround(days * msPerDay);
}

GuiDateTime fromMilliseconds(qint64 milliseconds) {
    const qint64 days = floorDivide(milliseconds, msPerDay);
    // The fraction is never negative: one millisecond before day 0 is day -1 plus 86399999 /
    // 86400000.
    return static_cast<double>(days) + static_cast<double>(milliseconds - days * msPerDay) / msPerDay;
}

} // namespace

GuiDateTime GuiMakeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Counting in months carries the excess into the year: month 13 of 2024 gives 24300, which is
    // year 2025 with 0 left over, so January. Days are added afterwards: 31 February 2023 is 1
    // February plus 30 days, 3 March.
    const qint64 months = qint64{year} * 12 + month - 1;
    const qint64 fullYear = floorDivide(months, 12);
    // QDate has no year 0: its year before 1 is -1.
    const QDate firstOfMonth(static_cast<int>(fullYear > 0 ? fullYear : fullYear - 1),
                             static_cast<int>(months - fullYear * 12) + 1, 1);
    const qint64 days = firstOfMonth.toJulianDay() - julianDayOfDayZero + day - 1;
    return fromMilliseconds(days * msPerDay + (qint64{hour} * 60 + minute) * msPerMinute +
                            qint64{second} * 1000 + millisecond);
}

GuiDateTime GuiNow() {
    // The clock is read once, so that date and time belong together even at midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return fromDate(now.date(), now.time());
}

GuiDateTime wholeMinute(GuiDateTime moment) {
    return fromMilliseconds(floorDivide(toMilliseconds(moment), msPerMinute) * msPerMinute);
}

int GuiYear(GuiDateTime moment) {
    const int year = toDate(moment).year();
    // Reverses the shift in GuiMakeDateTime(): Qt's year -1 is year 0 here.
    return year > 0 ? year : year + 1;
}

int GuiMonth(GuiDateTime moment) {
    return toDate(moment).month();
}

int GuiDay(GuiDateTime moment) {
    return toDate(moment).day();
}

int GuiHour(GuiDateTime moment) {
    return toTime(moment).hour();
}

int GuiMinute(GuiDateTime moment) {
    return toTime(moment).minute();
}

int GuiWeekday(GuiDateTime moment) {
    // Qt's Sunday is 7, which becomes 0; the other days keep their numbers.
    return toDate(moment).dayOfWeek() % 7;
}

QDate toDate(GuiDateTime moment) {
    return QDate::fromJulianDay(floorDivide(toMilliseconds(moment), msPerDay) + julianDayOfDayZero);
}

QTime toTime(GuiDateTime moment) {
    const qint64 milliseconds = toMilliseconds(moment);
    // Rounded down, so that the time counts forward from midnight on days before day 0 as well.
    const qint64 midnight = floorDivide(milliseconds, msPerDay) * msPerDay;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds - midnight));
}

GuiDateTime fromDate(QDate date, QTime time) {
    // An invalid date cannot be told from day 0 at midnight afterwards.
    if (!date.isValid())
        return 0;
    return fromMilliseconds((date.toJulianDay() - julianDayOfDayZero) * msPerDay +
                            time.msecsSinceStartOfDay());
}

} // namespace platform
