/*
 * Turns one address into the lines of a printed report, as a left and a right column. Empty fields
 * of a book entry take up no line, so its columns can differ in length, while a phone log entry
 * has one line on the left and two on the right.
 */
#include "addressbook/core/print/report_entry.h"

namespace tkrabook {
namespace {

QString listedName(const _ADDRESSES& address) {
    return address.firstName.isEmpty() ? address.lastName : address.lastName + ", " + address.firstName;
}

QString callsText(const CallStatistics& calls, const National& national) {
    return QStringList{national.fullDate(calls.date.year, calls.date.month, calls.date.day),
                       calls.time.toString(), calls.duration.toString(), calls.total.toString()}
        .join("  ");
}

} // namespace

ReportEntry bookEntry(const Contact& contact) {
    const _ADDRESSES& address = contact.address;
    ReportEntry entry{{listedName(address)}, {}};
    for (const QString& text : {address.organization, contact.texts.szAddress, address.email}) {
        // A postal address may hold several lines, and each becomes a line of the column.
        if (!text.isEmpty())
            entry.left += text.split('\n');
    }

    // The extension appears only along with a work number: "555-1234" and "12" give "555-1234 ext:
    // 12 (work)".
    const QString extension = address.extension.isEmpty() ? QString() : " ext: " + address.extension;
    if (!address.homePhone.isEmpty())
        entry.right += address.homePhone + " (home)";
    if (!address.workPhone.isEmpty())
        entry.right += address.workPhone + extension + " (work)";
    if (!address.faxPhone.isEmpty())
        entry.right += address.faxPhone + " (fax)";
    return entry;
}

ReportEntry phoneLogEntry(const _ADDRESSES& address, const National& national) {
    return {{listedName(address)},
            {"Home - " + callsText(address.home, national), "Work - " + callsText(address.work, national)}};
}

} // namespace tkrabook
