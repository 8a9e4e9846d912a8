/*
 * Prints the tape through a dialog, with the amounts lined up by their measured right ends.
 */
#include "calculator/ui/tape_printing.h"

#include "calculator/core/tape_lines.h"
#include "tkraall.h"
#include "tkraprnt.h"

namespace tkracalc {
namespace {

using tkraprnt::PrintJob;

void tPrint_Results(PrintJob& job, const QString& tape, const QString& font) {
    job.setFont(font);
    const int pageWidth = job.pageSize().width();
    // Has to follow setFont(), since the width depends on the font.
    const int amountsEnd = job.textWidth(QString(amountColumns, '0'));
    QPoint point(0, job.pageSize().height());

    for (QString line : tkraprnt::printableLines(tape)) {
        if (job.isCancelled())
            return;
        // Blanks would line the amounts up only in a fixed font, so they are measured instead.
        int indent = 0;
        if (const std::optional<CalculationLine> calculation = CalculationLine::parse(line)) {
            line = line.trimmed();
            const int room = pageWidth - job.textWidth(line);
            // With amounts ending at 180, one that is 45 wide starts at 135. If the page leaves
            // room for only 90, it starts there, so that its operator still fits; an amount wider
            // than 180 starts at 0.
            indent = std::max(std::min(amountsEnd - job.textWidth(calculation->amount), room), 0);
        }
        for (const QString& piece : job.wrapped(line, pageWidth)) {
            point.setX(indent);
            job.Print_PrintAt(point, piece);
        }
    }
    job.Print_ResetFont();
}

} // namespace

void openTapePrinting(QWidget* owner, const QString& tape, const QString& font) {
    // A dialog that still exists below the owner counts as open.
    if (owner->findChild<tkraprnt::PrintDialog*>()) {
        tkraall::MBox(owner, "ok", "e", 0, {}, "Printer dialog already loaded.");
        return;
    }
    auto* dialog =
        new tkraprnt::PrintDialog(owner, "Print Tape", "PM Tackoras Calculator Tape", tkraprnt::PU_ARBITRARY);
    tkraall::setHelpPanel(dialog, HELP_CALCULATOR);
    // The drawing keeps copies, so edits made while the dialog is open do not reach the paper.
    dialog->setDrawing([tape, font](PrintJob& job) { tPrint_Results(job, tape, font); });
    dialog->Print_OpenPrinter();
}

} // namespace tkracalc
