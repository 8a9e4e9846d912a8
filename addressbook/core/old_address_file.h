#pragma once

#include "addressbook/core/address.h"

#include <QList>

namespace tkrabook {

/// What can be made of tkrabook.dat, in which earlier versions kept the whole book.
struct OldAddressFile {
    /// The records that are whole. Each has an szOrigin that no other record, of any file, has.
    QList<Contact> contacts;
    /// Whether the file holds just what its count says.
    bool isSound = false;
    /// Whether the store has room for every text and number.
    bool fitsUncut = true;
};

OldAddressFile readOldAddressFile(QByteArrayView bytes);

} // namespace tkrabook
