/*
 * Maps the cells of a month's grid to dates and back. Everything rests on the cell of the month's
 * first day, which is worked out anew from the year and month.
 */
#include "scheduler/core/views/calendar_page.h"

#include "platform/core/date_texts.h"

namespace tkrapim {
namespace {

QDate withinCalendar(QDate day) {
    return std::clamp(day, QDate(1, 1, 1), QDate(9999, 12, 31));
}

} // namespace

CalendarPage::CalendarPage(QDate day) {
    turnTo(day);
    // Set after turnTo(), which clears the selection.
    m_selectedCell = cellOfFirstDay() + withinCalendar(day).day() - 1;
}

QString CalendarPage::title() const {
    return GuiMonthName(sCalMonth) + ' ' + QString::number(sCalYear);
}

QDate CalendarPage::dayIn(int cell) const {
    // If the 1st lies in cell 3, cell 2 gives day 0, which makes an invalid date.
    return {sCalYear, sCalMonth, cell - cellOfFirstDay() + 1};
}

QDate CalendarPage::selectedDay() const {
    return m_selectedCell ? dayIn(*m_selectedCell) : QDate();
}

void CalendarPage::turnTo(QDate day) {
    withinCalendar(day).getDate(&sCalYear, &sCalMonth, nullptr);
    m_selectedCell.reset();
}

int CalendarPage::cellOfFirstDay() const {
    // Qt counts Monday as 1 and Sunday as 7, so the remainder puts Sunday in column 0 and
    // Wednesday in column 3.
    return firstDay().dayOfWeek() % columns;
}

} // namespace tkrapim
