/*
 * Prints a title, column headings and two-column entries, with the left text wrapped and the right
 * lines set against the right edge. All steps share m_point, the place of the next line, which
 * starts at the top of the page and moves down as text is printed, so the order of calls is the
 * order on paper.
 */
#include "addressbook/ui/print/report_pages.h"

#include <algorithm>

namespace tkrabook {
namespace {

using tkraprnt::Alignment;

constexpr int titleDecipoints = 120;
constexpr int bodyDecipoints = 100;
constexpr auto bodyFace = "Courier";
constexpr auto gapBetweenColumns = "  ";

} // namespace

ReportPages::ReportPages(tkraprnt::PrintJob& job, const QString& title)
    : m_job(job), m_point(0, job.pageSize().height()) {
    job.Print_SetFont("Helv Italic", titleDecipoints);
    job.Print_PrintAt(m_point, title, Alignment::Centre);
    m_point.setX(0);
    skipLine();
    job.Print_SetFont(bodyFace, bodyDecipoints);
}

void ReportPages::printColumnHeadings(const QString& left, const QString& right) {
    m_job.Print_SetFont("Courier Italic", bodyDecipoints);
    skipLine();
    printRow(left, right);
    skipLine();
    m_job.Print_SetFont(bodyFace, bodyDecipoints);
}

void ReportPages::print(const ReportEntry& entry) {
    const QStringList left = wrappedLeft(entry);
    const qsizetype rows = std::max(left.size(), entry.right.size());
    const int rowsOnAPage = m_job.linesLeft({0, m_job.pageSize().height()});
    // With 60 lines to a page and 5 left, an entry of 8 rows starts a new page, but one of 70
    // begins where it is, since no page could hold it.
    if (rows > m_job.linesLeft(m_point) && rows <= rowsOnAPage)
        tkraprnt::PrintJob::breakPage(m_point);
    // value() gives an empty string past the end, which pads the shorter column.
    for (qsizetype row = 0; row < rows; ++row)
        printRow(left.value(row), entry.right.value(row));
}

void ReportPages::skipLine() {
    if (m_job.linesLeft(m_point) > 0)
        m_job.Print_PrintAtNull(m_point);
}

QStringList ReportPages::wrappedLeft(const ReportEntry& entry) const {
    int rightWidth = 0;
    for (const QString& line : entry.right)
        rightWidth = std::max(rightWidth, m_job.textWidth(gapBetweenColumns + line));
    // On a page 2000 wide, a right column of 1700 would leave 300, so the left text gets a quarter
    // of the page, 500.
    const int pageWidth = m_job.pageSize().width();
    // On paper too narrow for both columns, one character to a line would help nobody.
    const int widthBesideRight = std::max(pageWidth - rightWidth, pageWidth / 4);

    QStringList lines;
    // The row in which a line begins decides its width. Beside three right lines, a line that
    // begins in the third row is wrapped narrowly throughout, and one that begins in the fourth
    // gets the full page.
    for (const QString& line : tkraprnt::printableLines(entry.left.join('\n')))
        lines += m_job.wrapped(line, lines.size() < entry.right.size() ? widthBesideRight : pageWidth);
    return lines;
}

void ReportPages::printRow(const QString& left, const QString& right) {
    m_job.Print_PrintAt(m_point, left);
    // Found afterwards, since the left text may have begun a new page.
    QPoint sameLine(0, m_point.y() + m_job.lineHeight());
    m_job.Print_PrintAt(sameLine, right, Alignment::Right);
}

} // namespace tkrabook
