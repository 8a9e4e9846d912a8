/*
 * Converts colours to and from 24-bit numbers, and mixes them channel by channel.
 */
#include "platform/ui/colours.h"

#include <cmath>

inline namespace platform {
namespace {

constexpr qint32 rgbBits = 0xFFFFFF;

} // namespace

QColor colourFromStored(qint32 rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb & rgbBits));
}

qint32 storedColour(const QColor& colour) {
    // rgb() puts 0xFF in the alpha byte: red comes as 0xFFFF0000 and is stored as 0xFF0000.
    return static_cast<qint32>(colour.rgb() & rgbBits);
}

QColor blend(const QColor& from, const QColor& to, float share) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share),
                            std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

} // namespace platform
