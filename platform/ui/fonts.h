#pragma once

#include "platform/core/font_name.h"

#include <QFont>

inline namespace platform {

/// The font for a face such as "Helv", "Tms Rmn Bold Italic" or "DejaVu Serif", at exactly that size.
QFont fontOfFace(const QString& face, double points);

/// The font for a stored name such as "10.Helv", for the screen: never too small to read, nor absurdly large.
QFont fontFromName(const QString& name);

/// The name under which a font is stored.
QString nameOfFont(const QFont& font);

} // namespace platform
