/*
 * Draws the page that its owner keeps and turns clicks and keys into signals, without ever
 * changing the page itself. Nothing here watches the page, so whoever changes it has to ask for a
 * repaint. Painting and hit testing both go through cellRect, so that a click lands on the cell
 * that is seen. Each paint also starts the midnight timer, whose timeout brings the next paint.
 */
#include "scheduler/ui/views/month_grid.h"

#include "platform/core/date_texts.h"
#include "platform/ui/colours.h"

#include <QKeyEvent>
#include <QPainter>

namespace tkrapim {
namespace {

constexpr int margin = 4;
constexpr QRgb markColour = 0xFFFF00;

/// The numbers grow with their cells, so that a maximised calendar can be read from afar.
QFont dayFont(QFont font, const QRect& cell) {
    // The shorter side counts: a cell of 100 by 60 gives 60 * 2 / 5 = 24 pixels. The font is only
    // ever enlarged, so in small cells it keeps the size of the widget's own.
    const int pixels = std::min(cell.width(), cell.height()) * 2 / 5;
    if (pixels > QFontInfo(font).pixelSize())
        font.setPixelSize(pixels);
    return font;
}

} // namespace

MonthGrid::MonthGrid(const CalendarPage& page) : m_page(page) {
    setObjectName("days");
    setAccessibleName("Days of the month");
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_midnight.setSingleShot(true);
    connect(&m_midnight, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void MonthGrid::setMarks(const DayMarks& marks) {
    m_marks = marks;
    update();
}

int MonthGrid::headerHeight() const {
    // The weekday names get the text height and two margins, down to the rule that paintHeader
    // draws; the third margin parts the rule from the cells.
    return fontMetrics().height() + 3 * margin;
}

QSize MonthGrid::minimumSizeHint() const {
    return {CalendarPage::columns * (fontMetrics().horizontalAdvance("Wed") + 2) + 2 * margin,
            headerHeight() + CalendarPage::rows * (fontMetrics().height() + 2)};
}

QRect MonthGrid::cellRect(int cell) const {
    const QRect days = rect().adjusted(margin, headerHeight(), -margin, 0);
    // Multiplying before dividing spreads the odd pixels over the cells and leaves no gap at the
    // right edge. Seven columns in 100 pixels would begin at 0, 14, 28, 42, 57, 71 and 85.
    const auto corner = [&days](int column, int row) {
        return days.topLeft() + QPoint(days.width() * column / CalendarPage::columns,
                                       days.height() * row / CalendarPage::rows);
    };
    const int column = cell % CalendarPage::columns;
    const int row = cell / CalendarPage::columns;
    // Both corners of a QRect belong to it, so one pixel is taken off to keep neighbouring cells
    // from overlapping.
    return {corner(column, row), corner(column + 1, row + 1) - QPoint(1, 1)};
}

// Gives nothing for the header and the side margins. A cell that holds no day is still found, so
// receivers of cellClicked must expect such cells.
std::optional<int> MonthGrid::cellAt(QPoint point) const {
    for (int cell = 0; cell < CalendarPage::cells; ++cell) {
        if (cellRect(cell).contains(point))
            return cell;
    }
    return std::nullopt;
}

void MonthGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintHeader(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    // Read once, so that all cells and the timer agree on the day even if midnight passes during
    // the paint.
    const QDate today = QDate::currentDate();
    for (int cell = 0; cell < CalendarPage::cells; ++cell)
        paintDay(painter, cell, today);
    // The end of the day is its last millisecond, and the extra second carries the timeout past
    // midnight. At 23:59:00 the timer is set to 60.999 seconds. Starting it again merely replaces
    // the wait that is running.
    m_midnight.start(std::chrono::milliseconds(QDateTime::currentDateTime().msecsTo(today.endOfDay())) +
                     std::chrono::seconds(1));
}

void MonthGrid::paintHeader(QPainter& painter) const {
    const QColor paper = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::Text);
    const int ruleY = headerHeight() - margin;
    painter.fillRect(QRect(2 * margin, ruleY, width() - 4 * margin, 1), blend(paper, ink, 0.15F));
    painter.setPen(blend(paper, ink, 0.7F));
    for (int column = 0; column < CalendarPage::columns; ++column) {
        // The first cells are those of the top row, which puts each name exactly over its column.
        const QRect cell = cellRect(column);
        painter.drawText(QRect(cell.left(), 0, cell.width(), ruleY), Qt::AlignCenter,
                         weekdayName(column).left(3));
    }
}

void MonthGrid::paintDay(QPainter& painter, int cell, QDate today) const {
    const QDate day = m_page.dayIn(cell);
    if (!day.isValid())
        return;
    const QRect area = cellRect(cell);
    const bool isSelected = day == m_page.selectedDay();
    // The ink follows the topmost ground under the number: plain text, then the selection, then
    // the mark. The mark has a fixed colour, so its ink is black whatever the palette.
    QColor ink = palette().color(QPalette::Text);

    painter.setPen(Qt::NoPen);
    if (isSelected) {
        painter.setBrush(palette().highlight());
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 7, 7);
        ink = palette().color(QPalette::HighlightedText);
    }
    if (m_marks[day.day()]) {
        // On the selected day the mark is smaller, and the selection shows as a ring round it.
        const int inset = isSelected ? 4 : 3;
        painter.setBrush(isEnabled() ? markColour : blend(markColour, palette().color(QPalette::Base), 0.6F));
        painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), 4, 4);
        ink = Qt::black;
    }

    QFont numberFont = dayFont(font(), area);
    numberFont.setBold(day == today);
    numberFont.setUnderline(day == today);
    painter.setFont(numberFont);
    painter.setPen(ink);
    painter.drawText(area, Qt::AlignCenter, QString::number(day.day()));
}

void MonthGrid::mousePressEvent(QMouseEvent* event) {
    if (const std::optional<int> cell = cellAt(event->pos()); cell && event->button() == Qt::LeftButton)
        emit cellClicked(*cell);
}

void MonthGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends a double click in place of the second press, so the click is reported here as well,
    // and before entered().
    mousePressEvent(event);
    if (cellAt(event->pos()) && event->button() == Qt::LeftButton)
        emit entered();
}

void MonthGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit entered();
    else if (const QDate day = dayForKey(*event); day.isValid())
        emit dayWanted(day);
    else
        QWidget::keyPressEvent(event);
}

QDate MonthGrid::dayForKey(const QKeyEvent& key) const {
    const bool hasSelection = m_page.selectedDay().isValid();
    const QDate from = hasSelection ? m_page.selectedDay() : m_page.firstDay();
    // With no day selected, an arrow key leads to the page's first day itself and not to a
    // neighbour of it. The page keys count from that first day.
    const auto daysOn = [&](int days) { return hasSelection ? from.addDays(days) : from; };
    const int monthsPerPage = key.modifiers() & Qt::ControlModifier ? 12 : 1;
    switch (key.key()) {
    case Qt::Key_Left:
        return daysOn(-1);
    case Qt::Key_Right:
        return daysOn(1);
    case Qt::Key_Up:
        return daysOn(-CalendarPage::columns);
    case Qt::Key_Down:
        return daysOn(CalendarPage::columns);
    case Qt::Key_PageUp:
        // QDate keeps to the length of the month: one month back from 31 March is the last day of
        // February.
        return from.addMonths(-monthsPerPage);
    case Qt::Key_PageDown:
        return from.addMonths(monthsPerPage);
    case Qt::Key_Home:
        return QDate::currentDate();
    default:
        // An invalid date tells keyPressEvent that the key means nothing here, and it goes on to
        // QWidget.
        return {};
    }
}

} // namespace tkrapim
