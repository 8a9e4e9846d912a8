#pragma once

#include "export.h"
#include "platform/core/spooler.h"
#include "printing/core/page_flow.h"
#include "printing/core/printable_lines.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace tkraprnt {

enum PageUnits {
    PU_ARBITRARY = 4, ///< printer's dots, 300 to the inch
    PU_LOMETRIC = 12, ///< tenths of a millimetre
};

enum class Alignment { Left = 0, Centre = 1, Right = 2 };

/// The pages of one job, on the thread that draws them. They go into a PDF and reach the spooler only when
/// the job ends, so one that is given up prints nothing.
///
/// Points are in page units from the bottom left of the printable area. The output functions return the
/// number of the page, or of the next one if this is all but full.
class TKRA_EXPORT PrintJob {
public:
    /// `pageReached` hears of every change in the page number that the output functions return.
    PrintJob(PrintQueue queue, JobTicket ticket, PageUnits units, std::stop_token stop,
             std::function<void(int)> pageReached);

    /// False if there is no room to draw on.
    bool Print_BeginJob();
    /// Hands the job to the spooler, and returns why that failed, if it did.
    std::optional<QString> Print_EndJob();
    void Print_AbortJob();

    /// The user has pressed Cancel. The drawing should return; the job is then aborted.
    bool isCancelled() const { return m_stop.stop_requested(); }
    QSize pageSize() const { return m_flow.pageSize(); }

    void Print_SetFont(const QString& face, int decipoints);
    /// The same for a stored name such as "10.Helv". An empty one changes nothing.
    void setFont(const QString& name);
    /// Back to Courier at 10 points. The line height stays that of the last font.
    void Print_ResetFont();

    /// One line below the last.
    int Print_Print(const QString& text);
    /// One line at `point`, which then moves down a line; see PageFlow::lineAt().
    int Print_PrintAt(QPoint& point, const QString& text, Alignment alignment = Alignment::Left);
    /// Moves on like Print_PrintAt(), and draws nothing.
    int Print_PrintAtNull(QPoint& point);

    /// A whole text with Print_Print(), by printableLines(), wrapping what is wider than the page.
    void printText(const QString& text);

    int lineHeight() const { return m_metrics.height; }
    int textWidth(const QString& text) const;
    /// The pieces of a line, none wider than `width`; broken between words where that is possible.
    QStringList wrapped(const QString& line, int width) const;
    /// How many lines still fit on the page from `point` down.
    int linesLeft(QPoint point) const;
    /// Makes the next line at `point` the first of a new page.
    static void breakPage(QPoint& point) { point.setY(0); }

private:
    int draw(const PageFlow::Place& place, const QString& text);

    PrintQueue m_queue;
    JobTicket m_ticket;
    /// The PDF's dots to one page unit.
    double m_dotsPerUnit;
    std::stop_token m_stop;
    std::function<void(int)> m_pageReached;

    QBuffer m_pdf;
    QPdfWriter m_writer{&m_pdf};
    QPainter m_painter;
    QFont m_font;
    LineMetrics m_metrics;
    PageFlow m_flow{{}};
    int m_page = 1;
    int m_reportedPage = 0;
};

} // namespace tkraprnt
