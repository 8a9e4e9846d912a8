#pragma once

#include "addressbook/core/address.h"

#include <QList>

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

/// Ascending, and equal ones stay in the order given. Dates and times go by value. Texts go by their stored
/// bytes, so an empty one is first and "Zeta" comes before "abel".
QList<_ADDRESSES> SortRecords(const QList<_ADDRESSES>& addresses, SortField field);

} // namespace tkrabook
