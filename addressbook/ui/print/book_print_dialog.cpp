/*
 * Ties a print dialog's choice of printer to the address book's settings: it is read and selected
 * on construction and written back at the end.
 */
#include "addressbook/ui/print/book_print_dialog.h"

#include "tkraall.h"

namespace tkrabook {
namespace {

constexpr auto sectionName = "Rivlet";
constexpr auto printerKey = "szPrinter";

} // namespace

BookPrintDialog::BookPrintDialog(QWidget* owner, const QString& title, const QString& comment)
    : PrintDialog(owner, title, comment, tkraprnt::PU_LOMETRIC) {
    QString printer;
    GuiProfileReadStrings(tkraall::settings().section(sectionName), printerKey, printer);
    Print_SelectPrinter(printer);

    // finished() comes after a cancelled dialog too, so the choice is remembered then as well.
    connect(this, &QDialog::finished, this, [this] {
        ProfileChanges changes;
        GuiProfileWriteStrings(changes, sectionName, printerKey, Print_GetSelectedPrinter());
        tkraall::remember(changes);
    });
}

} // namespace tkrabook
