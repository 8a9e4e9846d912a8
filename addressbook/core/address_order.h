#pragma once

#include "addressbook/core/address.h"

#include <QList>
#include <QLocale>

namespace tkrabook {

/// The numbers are stored, as sSortField.
enum class SortField : qint16 {
    None = -1,
    LastName = 0,
    FirstName,
    Organization,
    HomePhone,
    WorkPhone,
    Fax,
    Email,
    HomeDate,
    HomeTime,
    HomeDuration,
    HomeTotal,
    WorkDate,
    WorkTime,
    WorkDuration,
    WorkTotal,
};

/// Ascending, and equal ones stay in the order given. Dates and times go by value. Texts go by the order of
/// the user's language without regard to case, so an empty one is first, "abel" comes before "Zeta", and in
/// German "Öztürk" before "Zeta" where Swedish puts it after.
QList<_ADDRESSES> SortRecords(const QList<_ADDRESSES>& addresses, SortField field,
                              const QLocale& collation = QLocale::system().collation());

} // namespace tkrabook
