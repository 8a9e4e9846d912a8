/*
 * Opens the print dialogs of the address book and of the phone log. Both go through openReport,
 * which connects Print to a function that opens the data file, collects the records and returns a
 * drawing. The drawing owns its copies, so it runs on the print job without going back to the
 * store.
 */
#include "addressbook/ui/print/reports.h"

#include "addressbook/core/address_order.h"
#include "addressbook/ui/print/book_print_dialog.h"
#include "addressbook/ui/print/report_pages.h"
#include "tkraall.h"

namespace tkrabook {
namespace {

using Drawing = tkraprnt::PrintDialog::Drawing;

// Both reports use this name, so a dialog open for one also keeps the other from opening.
constexpr auto dialogName = "report";

void tPrint_Book(tkraprnt::PrintJob& job, const QList<Contact>& contacts) {
    ReportPages pages(job, "PM Tackoras - Address Book");
    for (const Contact& contact : contacts) {
        // Cancelling is looked for between contacts; one already begun is printed to its end.
        if (job.isCancelled())
            return;
        pages.print(bookEntry(contact));
        pages.skipLine();
    }
}

void tPrint_PhoneLog(tkraprnt::PrintJob& job, const QList<_ADDRESSES>& addresses, const National& national) {
    ReportPages pages(job, "PM Tackoras - Phone Log");
    // The blanks at its end put its first word above the dates.
    pages.printColumnHeadings("Name", QString("Date / Time / Duration / Total Time").leftJustified(40));
    for (const _ADDRESSES& address : addresses) {
        if (job.isCancelled())
            return;
        pages.print(phoneLogEntry(address, national));
    }
}

/// `prepare` is asked when Print is pressed, and gives no drawing where there is nothing to print.
void openReport(QWidget* owner, const QString& title, const QString& comment,
                const std::function<Drawing()>& prepare) {
    if (owner->findChild<QDialog*>(dialogName)) {
        tkraall::MBox(owner, "ok", "i", 0, {}, "Printer dialog already loaded.");
        return;
    }
    auto* dialog = new BookPrintDialog(owner, title, comment);
    dialog->setObjectName(dialogName);
    dialog->setSpoolingText("Spooling ...");
    // There is no Help button; F1 leads to the page on printing, which tells of the reports too.
    tkraall::setHelpPanel(dialog, HELP_ENVELOPE);
    // The dialog is also the context of the connection, which therefore ends with it. The lambda
    // copies `prepare`, because the reference is not valid once openReport has returned.
    QObject::connect(dialog, &BookPrintDialog::printRequested, dialog,
                     [dialog, prepare] { dialog->setDrawing(prepare()); });
    dialog->Print_OpenPrinter();
}

} // namespace

// The owner and the store are used when Print is pressed, after this function has returned, so
// both must outlive the dialog.
void Print_AddressBook(QWidget* owner, AddressStore& store) {
    openReport(owner, "Print Address Book", "PM Tackoras Address Book", [owner, &store]() -> Drawing {
        QList<Contact> contacts;
        // The contacts are read only if the file could be opened. A failure of either step is
        // reported and gives an empty drawing; a book without addresses is not turned away here,
        // as it is for the phone log.
        if (!tkraall::report(owner, store.OpenDataFile()) ||
            !tkraall::report(owner, store.readContacts(store.addresses(), contacts)))
            return {};
        return [contacts](tkraprnt::PrintJob& job) { tPrint_Book(job, contacts); };
    });
}

void Print_PhoneLog(QWidget* owner, AddressStore& store) {
    openReport(owner, "Print Phone Log", "PM Tackoras Phone Log", [owner, &store]() -> Drawing {
        if (!tkraall::report(owner, store.OpenDataFile()) || store.addresses().isEmpty())
            return {};
        // The sorted addresses and the national settings are taken once, at Print, so all pages
        // agree even if either changes meanwhile.
        return [addresses = SortRecords(store.addresses(), SortField::LastName),
                national = tkraall::national()](tkraprnt::PrintJob& job) {
            tPrint_PhoneLog(job, addresses, national);
        };
    });
}

} // namespace tkrabook
