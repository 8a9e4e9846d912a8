#pragma once

#include "addressbook/core/print/report_entry.h"
#include "tkraprnt.h"

namespace tkrabook {

/// Lays a report's entries out on a job's pages, one below the other. No text runs into another or off the
/// page, and an entry that fits on a page is not split between two.
class ReportPages {
public:
    /// Prints the title.
    ReportPages(tkraprnt::PrintJob& job, const QString& title);

    void printColumnHeadings(const QString& left, const QString& right);
    void print(const ReportEntry& entry);
    /// Does nothing at the foot of a page.
    void skipLine();

private:
    QStringList wrappedLeft(const ReportEntry& entry) const;
    void printRow(const QString& left, const QString& right);

    tkraprnt::PrintJob& m_job;
    QPoint m_point;
};

} // namespace tkrabook
