/*
 * Translates between stored font names and QFont, in both directions. Reading peels the style
 * words off the end of the face, maps what is left to a family, then sets size and styles. Writing
 * appends the same words in the reverse order, so that they can be peeled off again.
 */
#include "platform/ui/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>

inline namespace platform {
namespace {

constexpr double smallestPoints = 8;
constexpr double usualPoints = 10;
constexpr double largestPoints = 144;

/// Takes a trailing " Bold" or ".Bold" off the face.
bool takeStyle(QString& face, const QString& style) {
    if (!face.endsWith(' ' + style) && !face.endsWith('.' + style))
        return false;
    face.chop(style.size() + 1);
    return true;
}

QFont plainFont(const QString& face) {
    if (face == "System VIO" || face == "System Monospaced")
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (face == "System Proportional")
        return QGuiApplication::font();
    if (face == "Helv" || face.isEmpty())
        return {"Helvetica"};
    if (face == "Tms Rmn")
        return {"Times"};
    return {face};
}

} // namespace

QFont fontOfFace(const QString& face, double points) {
    // A style word is recognised only at the very end, so the last one written must go first: "Tms
    // Rmn Bold Italic" loses Italic, then Bold, and leaves "Tms Rmn".
    QString family = face;
    const bool isStruckOut = takeStyle(family, "Strikeout");
    const bool isUnderlined = takeStyle(family, "Underscore");
    const bool isItalic = takeStyle(family, "Italic");
    const bool isBold = takeStyle(family, "Bold");

    QFont font = plainFont(family);
    font.setPointSizeF(points > 0 ? points : usualPoints);
    font.setBold(isBold);
    font.setItalic(isItalic);
    font.setUnderline(isUnderlined);
    font.setStrikeOut(isStruckOut);
    return font;
}

QFont fontFromName(const QString& name) {
    const FontName parts = FontName::parse(name);
    // The test comes before the clamp, or a size of 0 would become 8 instead of 10. A size of 3
    // becomes 8, and 200 becomes 144.
    return fontOfFace(parts.face, parts.points > 0 ? std::clamp(parts.points, smallestPoints, largestPoints)
                                                   : usualPoints);
}

QString nameOfFont(const QFont& font) {
    QString face = font.family();
    if (font.bold())
        face += " Bold";
    if (font.italic())
        face += " Italic";
    if (font.underline())
        face += " Underscore";
    if (font.strikeOut())
        face += " Strikeout";
    // A font whose size was set in pixels reports -1 points, so QFontInfo supplies the size then.
    return FontName{font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF(), face}
        .toString();
}

} // namespace platform
