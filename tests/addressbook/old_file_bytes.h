#pragma once

#include <QByteArrayList>

// Pieces of a tkrabook.dat.
namespace tkrabook {

inline QByteArray oldNumber(qsizetype value) {
    const auto number = static_cast<qint16>(value);
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// The texts that are left out are empty. Its last call was on 1 February of the year 3, and so on up to 12.
inline QByteArray oldRecord(const QByteArrayList& texts) {
    QByteArray bytes;
    for (int index = 0; index < 11; ++index)
        bytes += oldNumber(texts.value(index).size()) + texts.value(index);
    for (int number = 1; number <= 12; ++number)
        bytes += oldNumber(number);
    return bytes;
}

} // namespace tkrabook
