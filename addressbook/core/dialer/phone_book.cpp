/*
 * Builds the dialer's name lists from the addresses, finds the owner of a typed number, and writes
 * a finished call into an address. Both lookups skip empty numbers and describe the owner through
 * calledParty(), whose recordNumber and line tell which address and which statistics a call
 * belongs to.
 */
#include "addressbook/core/dialer/phone_book.h"

#include "addressbook/core/dialer/telephone_keys.h"

#include <algorithm>

namespace tkrabook {
namespace {

/// 999:59:59, since a record has three digits for the hours.
constexpr int mostSeconds = 1000 * 3600 - 1;

const QString& numberOn(const _ADDRESSES& address, CallLine line) {
    return line == CallLine::Home ? address.homePhone : address.workPhone;
}

// 3725 seconds give 1:02:05. Negative values count as 0 and the hours stop at 999, so each part
// fits its field.
CallTime callTimeOf(int seconds) {
    const int kept = std::clamp(seconds, 0, mostSeconds);
    return {static_cast<qint16>(kept / 3600), static_cast<qint16>(kept / 60 % 60),
            static_cast<qint16>(kept % 60)};
}

} // namespace

CalledParty calledParty(const _ADDRESSES& address, CallLine line) {
    return {withoutOuterBlanks(address.firstName + ' ' + address.lastName), address.recordNumber, line};
}

QList<PhoneBookEntry> phoneBook(const QList<_ADDRESSES>& addresses, CallLine line) {
    QList<PhoneBookEntry> entries;
    for (const _ADDRESSES& address : addresses) {
        if (const QString& number = numberOn(address, line); !number.isEmpty())
            entries += {address.lastName + ", " + address.firstName, number, calledParty(address, line)};
    }
    // Being stable, the sort leaves entries with equal names in the order of the addresses.
    std::ranges::stable_sort(entries, [](const PhoneBookEntry& one, const PhoneBookEntry& other) {
        return one.name.compare(other.name, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

CalledParty Address_GetNameFromNumber(const QList<_ADDRESSES>& addresses, const QString& number) {
    const QString digits = dialledDigits(number);
    for (const _ADDRESSES& address : addresses) {
        for (const CallLine line : {CallLine::Home, CallLine::Work}) {
            if (const QString& known = numberOn(address, line);
                !known.isEmpty() && dialledDigits(known) == digits)
                return calledParty(address, line);
        }
    }
    return {};
}

// Call this once for each call, since every run adds the seconds to the total again.
void recordCall(_ADDRESSES& address, CallLine line, int seconds, GuiDateTime now) {
    CallStatistics& calls = line == CallLine::Home ? address.home : address.work;
    calls.date = {static_cast<qint16>(GuiDay(now)), static_cast<qint16>(GuiMonth(now)),
                  static_cast<qint16>(GuiYear(now))};
    // The time of day is split like a duration, as whole seconds since midnight.
    calls.time = callTimeOf(toTime(now).msecsSinceStartOfDay() / 1000);
    calls.duration = callTimeOf(seconds);
    // The sum is capped too, so a full total stays at 999:59:59.
    calls.total = callTimeOf(calls.total.inSeconds() + seconds);
}

} // namespace tkrabook
