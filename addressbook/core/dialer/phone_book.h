#pragma once

#include "addressbook/core/address.h"
#include "platform/core/date_time.h"

#include <QList>

// What the dialer takes from the addresses, and what it gives back to them.
namespace tkrabook {

enum class CallLine { Home, Work };

/// Whom a number belongs to. The defaults mean nobody.
struct CalledParty {
    QString name = "Unknown";
    qint16 recordNumber = noRecord;
    CallLine line = CallLine::Home;
};

/// The address on that line, as the dialer names it: "Ann Ames".
CalledParty calledParty(const _ADDRESSES& address, CallLine line);

/// One name in one of the dialer's two lists.
struct PhoneBookEntry {
    /// "Last, First"
    QString name;
    QString number;
    CalledParty party;
};

/// Those who have a number on that line, by name, with capitals and small letters alike.
QList<PhoneBookEntry> phoneBook(const QList<_ADDRESSES>& addresses, CallLine line);

/// The first address whose home number, or else whose work number, dials the same digits: "0800 FLOWERS" is
/// 0800-3569377. For a number typed by hand: one chosen from an address belongs to that address, even where
/// another has the same digits.
CalledParty Address_GetNameFromNumber(const QList<_ADDRESSES>& addresses, const QString& number);

/// Makes a call that has just ended the last one on that line, and adds it to the total.
void recordCall(_ADDRESSES& address, CallLine line, int seconds, GuiDateTime now);

} // namespace tkrabook
