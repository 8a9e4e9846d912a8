#include "printing/ui/print_job.h"

#include "platform/ui/fonts.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tkraprnt {
namespace {

constexpr int pdfDotsPerInch = 1200;
constexpr auto defaultFace = "Courier";
constexpr int defaultDecipoints = 100;
constexpr int largestDecipoints = 1440;
/// Right-aligned text ends this many page units short of the edge.
constexpr int rightInset = 10;

QPageLayout layoutFor(const PrintQueue& queue) {
    const JobProperties& properties = queue.properties;
    QMarginsF margins = queue.margins;
    if (properties.isLandscape) {
        // Which way the sheet is turned is up to the printer.
        const double sides = std::max(margins.top(), margins.bottom());
        const double ends = std::max(margins.left(), margins.right());
        margins = {sides, ends, sides, ends};
    }
    return {QPageSize(properties.paper.millimetres, QPageSize::Millimeter),
            properties.isLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
            QPageLayout::Millimeter};
}

} // namespace

PrintJob::PrintJob(PrintQueue queue, JobTicket ticket, PageUnits units, std::stop_token stop,
                   std::function<void(int)> pageReached)
    : m_queue(std::move(queue)), m_ticket(std::move(ticket)),
      m_dotsPerUnit(pdfDotsPerInch / (units == PU_LOMETRIC ? 254.0 : 300.0)), m_stop(std::move(stop)),
      m_pageReached(std::move(pageReached)) {}

bool PrintJob::Print_BeginJob() {
    m_writer.setResolution(pdfDotsPerInch);
    m_writer.setTitle(m_ticket.comment);
    m_writer.setCreator(m_ticket.documentName);
    if (!m_writer.setPageLayout(layoutFor(m_queue)) || !m_pdf.open(QIODevice::WriteOnly) ||
        !m_painter.begin(&m_writer))
        return false;
    m_flow = PageFlow(QSize(m_writer.width(), m_writer.height()) / m_dotsPerUnit);
    Print_SetFont(defaultFace, defaultDecipoints);
    return !pageSize().isEmpty();
}

std::optional<QString> PrintJob::Print_EndJob() {
    m_painter.end();
    return submitPdf(m_queue, m_ticket, m_pdf.data(), m_stop);
}

void PrintJob::Print_AbortJob() {
    m_painter.end();
}

void PrintJob::Print_SetFont(const QString& face, int decipoints) {
    m_font = QFont(fontOfFace(face, std::min(decipoints, largestDecipoints) / 10.0), &m_writer);
    const QFontMetricsF metrics(m_font);
    m_metrics = {static_cast<int>(std::ceil(metrics.ascent() / m_dotsPerUnit)),
                 static_cast<int>(std::ceil(metrics.lineSpacing() / m_dotsPerUnit))};
}

void PrintJob::setFont(const QString& name) {
    const FontName font = FontName::parse(name);
    if (!name.isEmpty())
        Print_SetFont(font.face, static_cast<int>(std::min<double>(font.points * 10, largestDecipoints)));
}

void PrintJob::Print_ResetFont() {
    const LineMetrics kept = m_metrics;
    Print_SetFont(defaultFace, defaultDecipoints);
    m_metrics = kept;
}

int PrintJob::Print_Print(const QString& text) {
    return draw(m_flow.nextLine(m_metrics), text);
}

int PrintJob::Print_PrintAt(QPoint& point, const QString& text, Alignment alignment) {
    if (alignment == Alignment::Centre)
        point.setX((pageSize().width() - textWidth(text)) / 2);
    else if (alignment == Alignment::Right)
        point.setX(pageSize().width() - textWidth(text) - rightInset);
    return draw(m_flow.lineAt(point, m_metrics), text);
}

int PrintJob::Print_PrintAtNull(QPoint& point) {
    return m_flow.lineAt(point, m_metrics).reportedPage;
}

void PrintJob::printText(const QString& text) {
    for (const QString& line : printableLines(text)) {
        if (isCancelled())
            return;
        for (const QString& piece : wrapped(line, pageSize().width()))
            Print_Print(piece);
    }
}

int PrintJob::textWidth(const QString& text) const {
    return static_cast<int>(std::ceil(QFontMetricsF(m_font).horizontalAdvance(text) / m_dotsPerUnit));
}

QStringList PrintJob::wrapped(const QString& line, int width) const {
    QTextLayout layout(line, m_font, &m_writer);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    QStringList pieces;
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        piece.setLineWidth(width * m_dotsPerUnit);
        pieces += line.mid(piece.textStart(), piece.textLength());
    }
    layout.endLayout();
    return pieces;
}

int PrintJob::linesLeft(QPoint point) const {
    return m_flow.linesLeft(point, m_metrics);
}

int PrintJob::draw(const PageFlow::Place& place, const QString& text) {
    // A sheet is begun only for something that shows, so that a last empty line costs none.
    if (!text.trimmed().isEmpty()) {
        for (; m_page < place.page; ++m_page)
            m_writer.newPage();
        m_painter.setFont(m_font);
        m_painter.drawText(
            QPointF(place.baseline.x(), pageSize().height() - place.baseline.y()) * m_dotsPerUnit, text);
    }
    if (std::exchange(m_reportedPage, place.reportedPage) != place.reportedPage)
        m_pageReached(place.reportedPage);
    return place.reportedPage;
}

} // namespace tkraprnt
