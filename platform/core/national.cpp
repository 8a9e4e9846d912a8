/*
 * Takes the order and separators of dates and times from a locale's short patterns, and writes
 * moments with them. National::of() starts from the defaults and replaces what the patterns
 * settle; the formatting methods then use only the fields.
 */
#include "platform/core/national.h"

#include <QRegularExpression>

inline namespace platform {
namespace {

// The width is a minimum: 5 becomes "05", but 123 keeps its three digits.
QString padded(int number, int digits) {
    return QString("%1").arg(number, digits, 10, QChar('0'));
}

QString inOrder(DateOrder order, const QString& separator, const QString& year, int month, int day) {
    const QString mm = padded(month, 2);
    const QString dd = padded(day, 2);
    switch (order) {
    case DateOrder::MonthFirst:
        return QStringList{mm, dd, year}.join(separator);
    case DateOrder::DayFirst:
        return QStringList{dd, mm, year}.join(separator);
    case DateOrder::YearFirst:
        break;
    }
    return QStringList{year, mm, dd}.join(separator);
}

} // namespace

National National::of(const QLocale& locale) {
    National national;
    if (locale.language() == QLocale::C)
        return national;
    national.sDecimal = locale.decimalPoint();

    // The first field of the locale's pattern gives the order, and what follows it the separator.
    static const QRegularExpression dateStart("([dMy])+([-./x])?");
    // "dd.MM.yy" gives "d" and ".", "M/d/yy" gives "M" and "/". A pattern that starts with the
    // year keeps the default order.
    const QRegularExpressionMatch date = dateStart.match(locale.dateFormat(QLocale::ShortFormat));
    if (date.captured(1) == "M")
        national.iDate = DateOrder::MonthFirst;
    else if (date.captured(1) == "d")
        national.iDate = DateOrder::DayFirst;
    if (!date.captured(2).isEmpty())
        national.sDate = date.captured(2);

    // Literal text goes first, since an "a" in it would pass for the AM/PM mark.
    static const QRegularExpression quoted("'[^']*'");
    const QString time = locale.timeFormat(QLocale::ShortFormat).remove(quoted);
    if (time.contains('a', Qt::CaseInsensitive))
        national.iTime = ClockHours::Twelve;
    if (time.contains(".mm"))
        national.sTime = ".";
    return national;
}

QString National::shortDate(GuiDateTime moment) const {
    // 2005 % 100 is 5, which is padded to "05".
    return inOrder(iDate, sDate, padded(GuiYear(moment) % 100, 2), GuiMonth(moment), GuiDay(moment));
}

QString National::fullDate(int year, int month, int day) const {
    return inOrder(iDate, sDate, padded(year, 4), month, day);
}

QString National::time(GuiDateTime moment, bool withSeconds) const {
    QString pattern = "hh" + sTime + "mm";
    if (withSeconds)
        pattern += sTime + "ss";
    // "AP" also makes "hh" count to twelve, so 14:05 becomes "02:05 PM".
    if (iTime == ClockHours::Twelve)
        pattern += " AP";
    return QLocale::c().toString(toTime(moment), pattern);
}

} // namespace platform
