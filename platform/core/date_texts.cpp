/*
 * Puts dates and times into words with Qt's C locale, and adds the English ordinals that Qt's
 * formats lack.
 */
#include "platform/core/date_texts.h"

#include <QLocale>

inline namespace platform {

QString GuiMonthName(int month) {
    return QLocale::c().monthName(month);
}

QString weekdayName(int weekday) {
    if (weekday < 0 || weekday > 6)
        return {};
    // Qt counts Monday as 1 to Sunday as 7, so only 0 needs translating.
    return QLocale::c().dayName(weekday == 0 ? Qt::Sunday : weekday);
}

QString ordinal(int number) {
    const bool isTeen = number % 100 / 10 == 1;
    // The last digit picks the ending: 23 gives 3 and "rd", while 4 to 9 lie past the list and get
    // "th". For 112, 112 % 100 / 10 is 1, so it counts as a teen and gets "th", not "nd".
    const QString ending = QStringList{"th", "st", "nd", "rd"}.value(isTeen ? 0 : number % 10, "th");
    return QString::number(number) + ending;
}

QString GuiDate(GuiDateTime moment) {
    return QLocale::c().toString(toDate(moment), u"dd/MM/yy");
}

QString GuiTime(GuiDateTime moment) {
    return QLocale::c().toString(toTime(moment), u"HH:mm");
}

QString GuiMediumDate(GuiDateTime moment) {
    return ordinal(GuiDay(moment)) + QLocale::c().toString(toDate(moment), u" MMM, yyyy");
}

QString GuiMediumTime(GuiDateTime moment) {
    return QLocale::c().toString(toTime(moment), u"h:mmap");
}

QString GuiLongDate(GuiDateTime moment) {
    return QString("%1 %2 the %3, %4")
        .arg(weekdayName(GuiWeekday(moment)), GuiMonthName(GuiMonth(moment)), ordinal(GuiDay(moment)),
             QString::number(GuiYear(moment)));
}

QString durationText(int hours, int minutes, int seconds) {
    return QString::asprintf("%02d:%02d:%02d", hours, minutes, seconds);
}

} // namespace platform
