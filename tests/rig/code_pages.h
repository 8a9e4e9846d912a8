#pragma once

#include <QByteArray>
#include <QString>

namespace rig {

/// The text as the C library's converter writes it in that code page, such as "CP1252" or "IBM850", so that
/// test files are not made by the code that reads them. A character that the code page lacks fails the test.
QByteArray inCodePage(const QString& text, const char* codePage);

} // namespace rig
