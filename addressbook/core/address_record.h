#pragma once

#include "addressbook/core/address.h"

#include <QByteArray>

// The records of tkraadd.dat: text fields of fixed widths, filled up with blanks.
namespace tkrabook {

inline constexpr qsizetype recordSize = 377;
/// Record numbers are shorts.
inline constexpr qsizetype slotCount = 32768;

/// Whether the bytes can be tkraadd.dat: no more than slotCount records, and in each, a last one that is cut
/// short as well, only digits, signs and blanks where the numbers lie and letters and digits in the section
/// name. What the texts hold cannot tell.
bool isAddressFile(QByteArrayView bytes);

/// Always recordSize bytes. A text that is too long is cut, and a number becomes the nearest that fits.
QByteArray encodeRecord(const _ADDRESSES& address);

/// Whether encodeRecord() would keep every text and number as it is, apart from blanks at the ends.
bool fitsRecord(const _ADDRESSES& address);

/// Any bytes are a record; those that are missing count as blanks. The record number is left to the caller.
_ADDRESSES decodeRecord(QByteArrayView bytes);

} // namespace tkrabook
