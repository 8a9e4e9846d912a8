/*
 * Paints a sign on a tool button from polygons. shapesOf gives them in fixed units about the
 * origin, and paintEvent moves that origin to the middle of the button and scales the units to the
 * font.
 */
#include "scheduler/ui/views/sign_button.h"

#include <QPainter>

namespace tkrapim {
namespace {

/// About the origin, for a line of text that is 16 high.
QList<QPolygonF> shapesOf(Sign sign) {
    const QPolygonF back({{3, -5}, {-4, 0}, {3, 5}});
    const QPolygonF on({{-3, -5}, {4, 0}, {-3, 5}});
    const QPolygonF dash(QRectF(-5, -1, 10, 2));
    switch (sign) {
    case Sign::FarBack:
        // The triangle is 7 wide, so copies shifted by 3.5 each way meet at a point without
        // overlapping.
        return {back.translated(-3.5, 0), back.translated(3.5, 0)};
    case Sign::Back:
        return {back};
    case Sign::Diamond:
        return {QPolygonF({{0, -5.5}, {5.5, 0}, {0, 5.5}, {-5.5, 0}})};
    case Sign::On:
        return {on};
    case Sign::FarOn:
        return {on.translated(-3.5, 0), on.translated(3.5, 0)};
    case Sign::Minus:
        return {dash};
    case Sign::Plus:
        return {dash, QPolygonF(QRectF(-1, -5, 2, 10))};
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace

SignButton::SignButton(Sign sign, const QString& title, const QString& name) : m_sign(sign) {
    setObjectName(name);
    setAccessibleName(title);
    setToolTip(title);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

QSize SignButton::sizeHint() const {
    const int side = fontMetrics().height() + 8;
    return {side, side};
}

void SignButton::paintEvent(QPaintEvent* event) {
    // The base class goes first, so that its raised or pressed ground lies under the sign.
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().text());
    painter.setOpacity(0.75);
    // Moved before scaling, or the centre would be scaled too. QRectF gives the true middle, 12
    // for a width of 24, where QRect would give 11.
    painter.translate(QRectF(rect()).center());
    const double scale = fontMetrics().height() / 16.0;
    painter.scale(scale, scale);
    for (const QPolygonF& shape : shapesOf(m_sign))
        painter.drawPolygon(shape);
}

} // namespace tkrapim
