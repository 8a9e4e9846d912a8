/*
 * Sorts a list of addresses by one field. The field decides the kind of key: textOf() finds the
 * text member to collate, and where it gives null, numberOf() turns a date or time into a number.
 * SortRecords() makes one key for each record, sorts a list of indexes by those keys, and copies
 * the records out in that order.
 */
#include "addressbook/core/address_order.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tkrabook {
namespace {

using Text = QString _ADDRESSES::*;

/// Null for a field that is not a text.
Text textOf(SortField field) {
    using enum SortField;
    // clang-format off
    switch (field) {
    case LastName:     return &_ADDRESSES::lastName;
    case FirstName:    return &_ADDRESSES::firstName;
    case Organization: return &_ADDRESSES::organization;
    case HomePhone:    return &_ADDRESSES::homePhone;
    case WorkPhone:    return &_ADDRESSES::workPhone;
    case Fax:          return &_ADDRESSES::faxPhone;
    case Email:        return &_ADDRESSES::email;
    default:           return nullptr;
    }
    // clang-format on
}

qint64 numberOf(const CallDate& date) {
    // Month and day get three decimal places each, so a later date has the larger number: 15 March
    // 1995 becomes 1995003015. The sum is made in 64 bits, since years from 2148 on would overflow
    // 32.
    return (date.year * qint64{1000} + date.month) * 1000 + date.day;
}

qint64 numberOf(const _ADDRESSES& address, SortField field) {
    using enum SortField;
    // clang-format off
    switch (field) {
    case HomeDate:     return numberOf(address.home.date);
    case HomeTime:     return address.home.time.inSeconds();
    case HomeDuration: return address.home.duration.inSeconds();
    case HomeTotal:    return address.home.total.inSeconds();
    case WorkDate:     return numberOf(address.work.date);
    case WorkTime:     return address.work.time.inSeconds();
    case WorkDuration: return address.work.duration.inSeconds();
    case WorkTotal:    return address.work.total.inSeconds();
    // SortField::None ends up here. With 0 as the key of every record, the stable sort leaves the
    // list in the order given.
    default:           return 0;
    }
    // clang-format on
}

QCollator collatorFor(const QLocale& collation) {
    // The C locale would compare the characters' numbers, and put every accented letter after z. English
    // has the order that Unicode gives to all scripts.
    QCollator collator(collation.language() == QLocale::C ? QLocale(QLocale::English) : collation);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

QList<_ADDRESSES> SortRecords(const QList<_ADDRESSES>& addresses, SortField field, const QLocale& collation) {
    std::vector<qsizetype> order(addresses.size());
    std::iota(order.begin(), order.end(), 0);
    if (const Text text = textOf(field)) {
        const QCollator collator = collatorFor(collation);
        // Each text is turned into a sort key once, which spares collating it again in every
        // comparison.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(order.size());
        for (const _ADDRESSES& address : addresses)
            keys.push_back(collator.sortKey(address.*text));
        std::ranges::stable_sort(order,
                                 [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    } else {
        std::vector<qint64> keys;
        keys.reserve(order.size());
        for (const _ADDRESSES& address : addresses)
            keys.push_back(numberOf(address, field));
        std::ranges::stable_sort(order, {}, [&keys](qsizetype index) { return keys[index]; });
    }

    QList<_ADDRESSES> sorted;
    sorted.reserve(addresses.size());
    // An order of {2, 0, 1} puts the third address first.
    for (const qsizetype index : order)
        sorted += addresses[index];
    return sorted;
}

} // namespace tkrabook
