#pragma once

#include <QByteArray>
#include <QString>

inline namespace platform {

/// The bytes of a text in a data file or profile: code page 850 where that reads back as the same text,
/// otherwise UTF-8. So "÷" is the one byte 0xF6, and no character is ever lost.
QByteArray encodeText(QStringView text);

/// As encodeText(), for the longest beginning of the text that takes no more than `maxBytes`.
QByteArray encodeTextField(QStringView text, qsizetype maxBytes);

/// Valid UTF-8 as such, anything else as code page 850.
QString decodeText(QByteArrayView bytes);

/// A text that another program wrote: valid UTF-8 as such, anything else as Windows-1252 or as code page 850,
/// whichever reads more like words. Windows calls the first "Western European"; DOS and OS/2 wrote the
/// second.
QString decodeOutsideText(QByteArrayView bytes);

} // namespace platform
