#pragma once

#include <QColor>

inline namespace platform {

/// Colours are stored as 0x00RRGGBB.
QColor colourFromStored(qint32 rgb);
qint32 storedColour(const QColor& colour);

/// The colour that lies `share` of the way from one to the other.
QColor blend(const QColor& from, const QColor& to, float share);

} // namespace platform
