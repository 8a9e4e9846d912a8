#pragma once

#include <QDate>

#include <optional>

namespace tkrapim {

/// The month that the calendar shows, and the cell that is selected in it.
/// Cells are counted from 0, row by row, in six weeks that begin on Sunday.
class CalendarPage {
public:
    static constexpr int columns = 7;
    static constexpr int rows = 6;
    static constexpr int cells = columns * rows;

    /// The page with that day on it, selected.
    explicit CalendarPage(QDate day);

    int year() const { return sCalYear; }
    int month() const { return sCalMonth; }
    QDate firstDay() const { return {sCalYear, sCalMonth, 1}; }
    /// "March 1996"
    QString title() const;

    /// Invalid for a blank cell.
    QDate dayIn(int cell) const;
    /// Invalid when there is none.
    QDate selectedDay() const;

    void selectCell(int cell) { m_selectedCell = cell; }
    /// Shows the month of that day, with nothing selected.
    void turnTo(QDate day);
    /// Shows another month of the same year. The selection stays in its cell, and so on its weekday.
    void setMonth(int month) { sCalMonth = month; }

private:
    int cellOfFirstDay() const;

    int sCalYear = 0;
    int sCalMonth = 0;
    std::optional<int> m_selectedCell;
};

} // namespace tkrapim
