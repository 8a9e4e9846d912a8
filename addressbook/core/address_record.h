#pragma once

#include "addressbook/core/address.h"

#include <QByteArray>

// The records of tkraadd.dat: text fields of fixed widths, filled up with blanks.
namespace tkrabook {

inline constexpr qsizetype recordSize = 377;

/// Always recordSize bytes. A text that is too long is cut, and a number becomes the nearest that fits.
QByteArray encodeRecord(const _ADDRESSES& address);

/// Whether encodeRecord() would keep every text and number as it is, apart from blanks at the ends.
bool fitsRecord(const _ADDRESSES& address);

/// Any bytes are a record; those that are missing count as blanks. The record number is left to the caller.
_ADDRESSES decodeRecord(QByteArrayView bytes);

} // namespace tkrabook
