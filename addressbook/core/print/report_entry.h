#pragma once

#include "addressbook/core/address.h"
#include "platform/core/national.h"

#include <QStringList>

namespace tkrabook {

/// What a printed report says of one address: two columns that start on the same line, one against each edge
/// of the page.
struct ReportEntry {
    QStringList left;
    QStringList right;
};

/// Name, organization, postal address and e-mail; and the telephone numbers.
ReportEntry bookEntry(const Contact& contact);

/// The name; and a line each for the calls to home and to work.
ReportEntry phoneLogEntry(const _ADDRESSES& address, const National& national);

} // namespace tkrabook
