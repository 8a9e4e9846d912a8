/*
 * Lays the listed items out on the time scale and paints them. Painting, the count of unseen items
 * and the tips all ask arrange afresh, so they agree with each other, and no item pointer is kept
 * from one call to the next. A new scale or a reset of the list model brings a repaint, which
 * draws the grid first, then bars and dots, and the sign for unseen items on top.
 */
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
/// A tip names no more of the items that are out of sight.
constexpr std::size_t maxUnseenTitles = 20;

// Decides throughout whether an item becomes a bar or a dot.
bool hasDuration(const _SCHEDULED& item) {
    return item.sHHDuration > 0 || item.sMMDuration > 0;
}

int tickHeight(int minute) {
    // The half hour is tested first, because 0 and 30 can also be divided by 15. Minutes 0 and 30
    // give 6, 15 and 45 give 4, and the rest 2.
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
    // A bar of one or two pixels has no inside, and is drawn in the frame colour alone.
    if (bar.width() > 2)
        painter.fillRect(bar.adjusted(1, 1, -1, -1), colour);
}

void Item_doPaint(QPainter& painter, const QRect& dot, const QColor& colour) {
    painter.setPen(colour.darker(140));
    painter.setBrush(colour);
    // Half a pixel inwards, the thin outline runs through the middle of the pixels and stays
    // within the dot's area.
    painter.drawEllipse(QRectF(dot).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace

UsageChart::UsageChart(const ItemListModel& list) : m_list(list) {
    setObjectName("chart");
    setAccessibleName("Time line");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Only a reset is listened to, so new contents of the list have to come as one. The model is
    // held by reference and must outlive the chart.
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
    // Leaves room below the line for the lower half of the dots.
    return height() - 2 * dotRadius - 2;
}

std::vector<UsageChart::Figure> UsageChart::figures() const {
    return arrange(nullptr);
}

std::vector<const _SCHEDULED*> UsageChart::unseen() const {
    std::vector<const _SCHEDULED*> unseen;
    arrange(&unseen);
    return unseen;
}

// The single layout behind figures() and unseen(). Each listed item goes either into the result
// or, if a vector is given, into unseen; with a null pointer those left out are just dropped.
std::vector<UsageChart::Figure> UsageChart::arrange(std::vector<const _SCHEDULED*>* unseen) const {
    int top = lineY() + gapBelowScale;
    const int bottom = lowY() - dotRadius;
    const int bars = static_cast<int>(std::ranges::count_if(m_list.rows(), hasDuration));
    // With 240 pixels, 16 bars get 15 each. For 30 bars the share of 8 is raised to 10, so 24 find
    // a row and 6 go unseen. The maximum keeps an empty list from dividing by zero.
    const int rowHeight = std::clamp((bottom - top) / std::max(bars, 1), lowestRow, tallestRow);

    std::vector<Figure> figures;
    const auto place = [&](const _SCHEDULED& item, std::optional<QRect> area) {
        // A figure that begins within the width counts as seen, even if it runs on beyond the
        // right edge.
        if (area && area->left() < width())
            figures.push_back({*area, &item});
        else if (unseen)
            unseen->push_back(&item);
    };
    for (const _SCHEDULED& item : m_list.rows()) {
        if (!hasDuration(item)) {
            const QPoint centre(x0 + m_scale.offsetOf(item.sHour, item.sMinute), lowY());
            const QPoint radius(dotRadius, dotRadius);
            // A time before the first hour has a negative offset, which puts the centre left of
            // x0.
            place(item,
                  centre.x() >= x0 ? std::optional(QRect(centre - radius, centre + radius)) : std::nullopt);
        } else if (top + rowHeight <= bottom) {
            const auto span = m_scale.spanOf(item.sHour, item.sMinute, item.sHHDuration, item.sMMDuration);
            // Start and end both belong to the bar, hence the 1: from 40 to 99 it is 60 wide. It
            // fills seven tenths of its row, 14 pixels of 20, and the rest parts it from the next.
            place(item, span ? std::optional(QRect(x0 + span->start, top, span->end - span->start + 1,
                                                   rowHeight * 7 / 10))
                             : std::nullopt);
            // The row is used up even if the bar is out of sight, so bars keep their height on the
            // chart while the hours are scrolled.
            top += rowHeight;
        } else {
            place(item, std::nullopt);
        }
    }
    return figures;
}

void UsageChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    TimeLine_Paint(painter);
    Meetings_Paint(painter);
    Unseen_Paint(painter);
}

void UsageChart::TimeLine_Paint(QPainter& painter) const {
    // At the widest view an hour is narrow, and a large font would run the labels together.
    QFont labelFont = font();
    // An hour of 40 pixels allows a label of at most 15. An hour needs at least 5 pixels, or the
    // size would fall to zero.
    labelFont.setPixelSize(std::min(QFontInfo(font()).pixelSize(), m_scale.pixelsPerHour() * 2 / 5 - 1));
    painter.setFont(labelFont);

    // Counts in minutes of the day and includes 24:00, so the day gets a closing line. Marks only
    // move to the right, so the first one past the edge ends the loop.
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
    // Has to stay unchanged while topmostDots holds pointers into it.
    const std::vector<Figure> all = figures();
    // Of the dots at one place only the last can be seen, and a full day has thousands.
    QHash<int, const Figure*> topmostDots;
    for (const Figure& figure : all) {
        // All dots have the same size and height, so the left edge alone tells their place.
        // Inserting replaces the earlier entry, which leaves the last one of the list.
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

QRect UsageChart::unseenSign() const {
    const QString text = QString("%1 more").arg(unseen().size());
    const QSize size(fontMetrics().horizontalAdvance(text) + 12, fontMetrics().height() + 4);
    return {QPoint(width() - size.width() - 4, lineY() + gapBelowScale), size};
}

/// Says how many items there is no room for, so that none is lost from sight without a sign.
void UsageChart::Unseen_Paint(QPainter& painter) const {
    const std::size_t count = unseen().size();
    if (count == 0)
        return;
    const QRect sign = unseenSign();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(quarterLineColour));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(QRectF(sign).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setPen(Qt::black);
    // TimeLine_Paint has left its smaller label font in the same painter, while unseenSign
    // measures the text in the widget's font.
    painter.setFont(font());
    painter.drawText(sign, Qt::AlignCenter, QString("%1 more").arg(count));
}

QString UsageChart::titleAt(QPoint point) const {
    // The sign is asked first, as it is drawn over the bars.
    if (const std::vector<const _SCHEDULED*> hidden = unseen();
        !hidden.empty() && unseenSign().contains(point)) {
        QStringList titles;
        for (std::size_t index = 0; index < std::min(hidden.size(), maxUnseenTitles); ++index)
            titles += hidden[index]->szTitle;
        // Of 25 unseen items the tip names 20 and ends with an ellipsis.
        if (hidden.size() > maxUnseenTitles)
            titles += "…";
        return titles.join('\n');
    }
    QString title;
    for (const Figure& figure : figures()) {
        // Two pixels around each figure make a thin bar easier to hit. The search goes on to the
        // end, since a later figure is painted over an earlier one.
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
    // The title is escaped before the line breaks are put in, so that a "<" in it shows as text
    // while the breaks work as markup. An empty text makes Qt hide a tip that is still showing.
    QToolTip::showText(request->globalPos(),
                       title.isEmpty() ? title : "<nobr>" + title.toHtmlEscaped().replace('\n', "<br>"),
                       this);
    return true;
}

} // namespace tkrapim
