#pragma once

#include "scheduler/core/views/calendar_page.h"
#include "scheduler/core/views/occurrences.h"

#include <QTimer>
#include <QWidget>

namespace tkrapim {

/// Draws a month under the names of the weekdays, and says what the user points at or asks for by key.
/// The page that it shows belongs to the CalendarView.
class MonthGrid : public QWidget {
    Q_OBJECT

public:
    explicit MonthGrid(const CalendarPage& page);

    void setMarks(const DayMarks& marks);
    QRect cellRect(int cell) const;

    QSize minimumSizeHint() const override;

signals:
    void cellClicked(int cell);
    /// A key leads to that day, which may lie in another month.
    void dayWanted(QDate day);
    /// Enter, or a double click on the selected day.
    void entered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int headerHeight() const;
    std::optional<int> cellAt(QPoint point) const;
    QDate dayForKey(const QKeyEvent& key) const;
    void paintHeader(QPainter& painter) const;
    void paintDay(QPainter& painter, int cell, QDate today) const;

    const CalendarPage& m_page;
    DayMarks m_marks;
    /// Moves the sign of today on in a window that is left open overnight.
    QTimer m_midnight;
};

} // namespace tkrapim
