/*
 * Paints a note's background from a single colour, deriving the shades of strip, edge and fold
 * from it. The window's shape and the painted edge of sticky paper both come from outlineOf(), and
 * the rim uses the same strip and fold sizes, so a change to either constant moves them together.
 * Plain paper gets the soft gradient alone.
 */
#include "main/ui/note_paper.h"

#include "platform/ui/colours.h"

namespace tkramain {
namespace {

constexpr int stripHeight = 18;
constexpr int foldSize = 16;
constexpr float edgeDepth = 0.35F;

/// Paper in shadow is deeper in colour as well as darker, or yellow would turn muddy.
/// Dark paper shows its shape by catching the light instead.
QColor shaded(const QColor& paper, float depth) {
    if (qGray(paper.rgb()) < 64)
        return blend(paper, Qt::white, depth * 0.6F);
    // At depth 0.35 the hue drops by 0.014, the saturation is multiplied by 2.05 and the value by
    // about 0.84. The limits stop red from wrapping round; grey, whose hue Qt gives as -1, gets 0
    // and stays grey, having no saturation.
    const float hue = std::max(paper.hsvHueF() - depth * 0.04F, 0.0F);
    return QColor::fromHsvF(hue, std::min(paper.hsvSaturationF() * (1 + 3 * depth), 1.0F),
                            paper.valueF() * (1 - depth * 0.45F));
}

// The lower right corner is cut off: a sheet of 100 by 80 is cut from (100, 64) to (84, 80).
QPolygonF outlineOf(const QRectF& sheet) {
    return QPolygonF({sheet.topLeft(), sheet.topRight(), sheet.bottomRight() - QPointF(0, foldSize),
                      sheet.bottomRight() - QPointF(foldSize, 0), sheet.bottomLeft()});
}

void paintFold(QPainter& painter, const QRectF& sheet, const QColor& colour) {
    const QPointF right = sheet.bottomRight() - QPointF(0, foldSize);
    const QPointF bottom = sheet.bottomRight() - QPointF(foldSize, 0);
    const QPointF tip = sheet.bottomRight() - QPointF(foldSize - 1, foldSize - 1);

    painter.setPen(Qt::NoPen);
    // On a fine screen the window's shape is coarser than the drawing, and leaves a little of this showing.
    painter.setBrush(shaded(colour, edgeDepth));
    painter.drawPolygon(QPolygonF({right, sheet.bottomRight(), bottom}));
    painter.setBrush(QColor(0, 0, 0, 28));
    // The shadow reaches a little beyond the tip and must be painted before the flap, which covers
    // the rest of it.
    painter.drawPolygon(QPolygonF({right, tip + QPointF(-2.5, -1.5), bottom - QPointF(1, 0)}));

    // Runs from the tip to the middle of the crease, lightest at the tip.
    QLinearGradient curl(tip, (right + bottom) / 2);
    curl.setColorAt(0, blend(colour, Qt::white, 0.45F));
    curl.setColorAt(1, shaded(colour, 0.22F));
    painter.setBrush(curl);
    painter.setPen(shaded(colour, edgeDepth));
    painter.drawPolygon(QPolygonF({right, tip, bottom}));
}

} // namespace

QMargins rimOf(Paper paper) {
    return paper == Paper::Sticky ? QMargins(10, stripHeight + 3, 10, foldSize - 2) : QMargins(6, 6, 6, 6);
}

QRegion stickyShape(QSize size) {
    return {outlineOf(QRectF({}, size)).toPolygon()};
}

void paintPaper(QPainter& painter, Paper paper, QSize size, const QColor& colour) {
    const QRect whole({}, size);
    QLinearGradient light(whole.topLeft(), whole.bottomLeft());
    // Above the first stop the gradient keeps its colour, so the top 40 percent is even.
    light.setColorAt(0.4, colour);
    light.setColorAt(1, shaded(colour, 0.05F));
    painter.fillRect(whole, light);
    if (paper == Paper::Plain)
        return;

    painter.fillRect(0, 0, size.width(), stripHeight, shaded(colour, 0.13F));
    // Half a pixel inwards, a line one pixel wide covers whole pixels and stays inside the window.
    const QRectF sheet = QRectF(whole).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(shaded(colour, edgeDepth), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // This must come before paintFold(), which leaves a brush set that would fill the sheet.
    painter.drawPolygon(outlineOf(sheet));
    paintFold(painter, sheet, colour);
}

} // namespace tkramain
