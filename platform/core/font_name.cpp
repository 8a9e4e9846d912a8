/*
 * Splits a font's text into size and face, and joins them again with the size rounded.
 */
#include "platform/core/font_name.h"

#include <QRegularExpression>

inline namespace platform {

FontName FontName::parse(const QString& text) {
    // Nine digits at most keep a parsed size within the int that qRound() returns.
    static const QRegularExpression sizeAndFace(R"(^\s*(\d{1,9})\.(.*))");
    const QRegularExpressionMatch match = sizeAndFace.match(text);
    if (!match.hasMatch())
        return {0, text.trimmed()};
    return {match.captured(1).toDouble(), match.captured(2).trimmed()};
}

QString FontName::toString() const {
    return QString::number(qRound(points)) + '.' + face;
}

} // namespace platform
