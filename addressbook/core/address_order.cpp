#include "addressbook/core/address_order.h"

#include "platform/core/text_encoding.h"

#include <algorithm>
#include <vector>

namespace tkrabook {
namespace {

/// A field is either a text or a number; the other half is the same for all addresses.
struct SortKey {
    std::string text;
    qint64 number = 0;
};

SortKey keyOf(const QString& text) {
    return {.text = encodeText(text).toStdString()};
}

SortKey keyOf(const CallDate& date) {
    return {.number = (date.year * qint64{1000} + date.month) * 1000 + date.day};
}

SortKey keyOf(const CallTime& time) {
    return {.number = time.inSeconds()};
}

SortKey keyOf(const _ADDRESSES& address, SortField field) {
    using enum SortField;
    // clang-format off
    switch (field) {
    case None:         break;
    case LastName:     return keyOf(address.lastName);
    case FirstName:    return keyOf(address.firstName);
    case Organization: return keyOf(address.organization);
    case HomePhone:    return keyOf(address.homePhone);
    case WorkPhone:    return keyOf(address.workPhone);
    case Fax:          return keyOf(address.faxPhone);
    case Email:        return keyOf(address.email);
    case HomeDate:     return keyOf(address.home.date);
    case HomeTime:     return keyOf(address.home.time);
    case HomeDuration: return keyOf(address.home.duration);
    case HomeTotal:    return keyOf(address.home.total);
    case WorkDate:     return keyOf(address.work.date);
    case WorkTime:     return keyOf(address.work.time);
    case WorkDuration: return keyOf(address.work.duration);
    case WorkTotal:    return keyOf(address.work.total);
    }
    // clang-format on
    return {};
}

} // namespace

QList<_ADDRESSES> SortRecords(const QList<_ADDRESSES>& addresses, SortField field) {
    std::vector<SortKey> keys;
    std::vector<qsizetype> order;
    for (const _ADDRESSES& address : addresses) {
        order.push_back(std::ssize(keys));
        keys.push_back(keyOf(address, field));
    }
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return std::tie(keys[a].number, keys[a].text) < std::tie(keys[b].number, keys[b].text);
    });

    QList<_ADDRESSES> sorted;
    sorted.reserve(addresses.size());
    for (const qsizetype index : order)
        sorted += addresses[index];
    return sorted;
}

} // namespace tkrabook
