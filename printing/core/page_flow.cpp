#include "printing/core/page_flow.h"

#include <algorithm>

namespace tkraprnt {

PageFlow::Place PageFlow::nextLine(LineMetrics metrics) {
    // Worked out only now, since the font is chosen after the job has begun.
    if (!m_hasLines)
        m_position = {0, topLine(metrics)};
    return place(m_position, metrics);
}

PageFlow::Place PageFlow::lineAt(QPoint& point, LineMetrics metrics) {
    if (!m_hasLines)
        point.ry() -= metrics.height;
    const Place result = place(point, metrics);
    m_position = point;
    return result;
}

int PageFlow::linesLeft(QPoint point, LineMetrics metrics) const {
    const int first = point.y() - (m_hasLines ? 0 : metrics.height);
    return first < bottomMargin ? 0 : (first - bottomMargin) / std::max(metrics.height, 1) + 1;
}

PageFlow::Place PageFlow::place(QPoint& point, LineMetrics metrics) {
    if (point.y() < bottomMargin) {
        if (m_hasLines)
            ++m_page;
        point.setY(topLine(metrics));
    }
    m_hasLines = true;
    const QPoint baseline = point;
    point.ry() -= metrics.height;
    return {baseline, m_page, point.y() - metrics.height < bottomMargin ? m_page + 1 : m_page};
}

} // namespace tkraprnt
