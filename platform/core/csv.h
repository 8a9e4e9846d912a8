#pragma once

#include <QList>
#include <QStringList>

#include <optional>

// Comma-separated text, in UTF-8.
inline namespace platform {

/// The rows and their fields, without the empty lines. Nothing if a quote is out of place or never closed.
/// The separator may also be a semicolon or a tab, as spreadsheets write them where the comma is the decimal
/// point.
std::optional<QList<QStringList>> parseCsv(QByteArrayView utf8, char separator = ',');

/// Every field in quotes, with the quotes inside it doubled, and CR LF at the end.
QByteArray csvLine(const QStringList& fields);

} // namespace platform
