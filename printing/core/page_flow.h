#pragma once

#include <QPoint>
#include <QSize>

namespace tkraprnt {

/// The measures of the current font, in page units.
struct LineMetrics {
    int ascender = 0;
    int height = 0;
};

/// Says where each line of a job goes and when a page is full; it draws nothing.
/// The origin is the bottom left of the printable area, and y grows upwards.
class PageFlow {
public:
    /// No baseline lies lower than this.
    static constexpr int bottomMargin = 50;

    struct Place {
        QPoint baseline;
        /// The page that the line is on, from 1.
        int page;
        /// That page, or the next if it is all but full.
        int reportedPage;
    };

    explicit PageFlow(QSize pageSize) : m_pageSize(pageSize) {}

    QSize pageSize() const { return m_pageSize; }

    /// The line below the last one.
    Place nextLine(LineMetrics metrics);
    /// A line at `point`, which then moves down a line. The job's first line is set one line lower, so that
    /// a job may start at the very top. A point below the margin goes to the top of a new page.
    Place lineAt(QPoint& point, LineMetrics metrics);
    /// How many lines still fit on the page from `point` down.
    int linesLeft(QPoint point, LineMetrics metrics) const;

private:
    Place place(QPoint& point, LineMetrics metrics);
    int topLine(LineMetrics metrics) const { return m_pageSize.height() - metrics.ascender; }

    QSize m_pageSize;
    QPoint m_position;
    int m_page = 1;
    bool m_hasLines = false;
};

} // namespace tkraprnt
