#include "scheduler/ui/views/usage_chart.h"

#include "platform/ui/style_chooser.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace tkrapim {
namespace {

// The chart is white under any palette, since the priority colours are chosen to be seen on white.
constexpr QRgb hourLineColour = 0xB8B8B8;
constexpr QRgb quarterLineColour = 0x808080;
constexpr QRgb fiveMinuteLineColour = 0xCCCCCC;

constexpr int gapBelowScale = 8;
constexpr int dotRadius = 5;
/// Rows close up from the one height to the other before any bar is left out.
constexpr int tallestRow = 20;
constexpr int lowestRow = 10;

bool hasDuration(const _SCHEDULED& item) {
    return item.sHHDuration > 0 || item.sMMDuration > 0;
}

int tickHeight(int minute) {
    if (minute % 30 == 0)
        return 6;
    return minute % 15 == 0 ? 4 : 2;
}

QPen gridPen(int minute) {
    if (minute == 0)
        return {QColor(hourLineColour), 1};
    return {QColor(minute % 15 == 0 ? quarterLineColour : fiveMinuteLineColour), 1, Qt::DotLine, Qt::FlatCap};
}

void Meetings_doPaint(QPainter& painter, const QRect& bar, const QColor& colour) {
    painter.fillRect(bar, colour.darker(140));
    if (bar.width() > 2)
        painter.fillRect(bar.adjusted(1, 1, -1, -1), colour);
}

void Item_doPaint(QPainter& painter, const QRect& dot, const QColor& colour) {
    painter.setPen(colour.darker(140));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(dot).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace

UsageChart::UsageChart(const ItemListModel& list) : m_list(list) {
    setObjectName("chart");
    setAccessibleName("Time line");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&list, &ItemListModel::modelReset, this, qOverload<>(&QWidget::update));
}

void UsageChart::setScale(const TimeScale& scale) {
    m_scale = scale;
    update();
}

QSize UsageChart::minimumSizeHint() const {
    return {8 * x0, lineY() + gapBelowScale + 3 * lowestRow};
}

int UsageChart::lineY() const {
    return fontMetrics().height() + 14;
}

int UsageChart::lowY() const {
    return height() - 2 * dotRadius - 2;
}

std::vector<UsageChart::Figure> UsageChart::figures() const {
    int top = lineY() + gapBelowScale;
    const int bottom = lowY() - dotRadius;
    const int bars = static_cast<int>(std::ranges::count_if(m_list.rows(), hasDuration));
    const int rowHeight = std::clamp((bottom - top) / std::max(bars, 1), lowestRow, tallestRow);

    std::vector<Figure> figures;
    for (const _SCHEDULED& item : m_list.rows()) {
        if (!hasDuration(item)) {
            const QPoint centre(x0 + m_scale.offsetOf(item.sHour, item.sMinute), lowY());
            const QPoint radius(dotRadius, dotRadius);
            if (centre.x() >= x0)
                figures.push_back({QRect(centre - radius, centre + radius), &item});
        } else if (top + rowHeight <= bottom) {
            if (const auto span =
                    m_scale.spanOf(item.sHour, item.sMinute, item.sHHDuration, item.sMMDuration))
                figures.push_back(
                    {QRect(x0 + span->start, top, span->end - span->start + 1, rowHeight * 7 / 10), &item});
            top += rowHeight;
        }
    }
    return figures;
}

void UsageChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    TimeLine_Paint(painter);
    Meetings_Paint(painter);
}

void UsageChart::TimeLine_Paint(QPainter& painter) const {
    // At the widest view an hour is narrow, and a large font would run the labels together.
    QFont labelFont = font();
    labelFont.setPixelSize(std::min(QFontInfo(font()).pixelSize(), m_scale.pixelsPerHour() * 2 / 5 - 1));
    painter.setFont(labelFont);

    for (int time = m_scale.firstHour * 60; time <= 24 * 60; time += m_scale.minutesPerMark()) {
        const int minute = time % 60;
        const int x = x0 + m_scale.offsetOf(time / 60, minute);
        if (x > width())
            break;
        painter.setPen(gridPen(minute));
        painter.drawLine(x, lineY(), x, lowY());
        painter.setPen(Qt::black);
        painter.drawLine(x, lineY() - tickHeight(minute), x, lineY());
        if (minute == 0)
            painter.drawText(QRect(x - 2 * x0, 0, 4 * x0, lineY() - tickHeight(minute) - 1),
                             Qt::AlignHCenter | Qt::AlignBottom, hourLabel(time / 60));
    }
    painter.drawLine(x0, lineY(), width(), lineY());
    painter.setPen(gridPen(0));
    painter.drawLine(x0, lowY(), x0 + m_scale.offsetOf(24, 0), lowY());
}

void UsageChart::Meetings_Paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<Figure> all = figures();
    // Of the dots at one place only the last can be seen, and a full day has thousands.
    QHash<int, const Figure*> topmostDots;
    for (const Figure& figure : all) {
        if (!hasDuration(*figure.item))
            topmostDots.insert(figure.area.left(), &figure);
    }
    for (const Figure& figure : all) {
        const QColor colour = colourFromStored(figure.item->lPriority);
        if (hasDuration(*figure.item))
            Meetings_doPaint(painter, figure.area & rect(), colour);
        else if (topmostDots.value(figure.area.left()) == &figure)
            Item_doPaint(painter, figure.area, colour);
    }
}

QString UsageChart::titleAt(QPoint point) const {
    QString title;
    for (const Figure& figure : figures()) {
        if (figure.area.adjusted(-2, -2, 2, 2).contains(point))
            title = figure.item->szTitle;
    }
    return title;
}

bool UsageChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* request = static_cast<QHelpEvent*>(event);
    const QString title = titleAt(request->pos());
    QToolTip::showText(request->globalPos(), title.isEmpty() ? title : "<nobr>" + title.toHtmlEscaped(),
                       this);
    return true;
}

} // namespace tkrapim
