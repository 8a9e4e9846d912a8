#pragma once

#include "export.h"

#include <QStringList>

namespace tkraprnt {

/// Cuts a text at its line feeds; what follows the last one is a line too. A tab becomes four blanks,
/// and a carriage return ends its line.
TKRA_EXPORT QStringList printableLines(const QString& text);

} // namespace tkraprnt
