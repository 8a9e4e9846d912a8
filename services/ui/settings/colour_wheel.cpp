/*
 * Shows hue and saturation on a disc and lets the mouse and the arrow keys change them. Both kinds
 * of input go through choose() and on to chooseBrightness(), which repaints and emits chosen().
 * setColour() stores and repaints without a signal, so an owner can load a colour and not hear it
 * back. The gradient, QLineF::fromPolar() and QLineF::angle() all count degrees anticlockwise from
 * three o'clock, which keeps the painted hues, the marker and the mouse in agreement.
 */
#include "services/ui/settings/colour_wheel.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace tkraall {
namespace {

constexpr int fullCircle = 360;
constexpr int hueStep = 5;
constexpr int saturationStep = 15;
constexpr double markerRadius = 7;
/// Room for the marker when it is on the rim.
constexpr double margin = markerRadius + 3;

} // namespace

ColourWheel::ColourWheel() {
    setAccessibleName("Colour wheel");
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ColourWheel::setColour(const QColor& colour) {
    // hsvHue() is -1 for greys, which have no hue. Taking 0 instead keeps m_hue usable as an angle
    // and in choose().
    m_hue = std::max(colour.hsvHue(), 0);
    m_saturation = colour.hsvSaturation();
    m_brightness = colour.value();
    update();
}

void ColourWheel::chooseBrightness(int brightness) {
    m_brightness = brightness;
    update();
    emit chosen(colour());
}

QSize ColourWheel::sizeHint() const {
    return QSize(14, 14) * fontMetrics().height();
}

double ColourWheel::radius() const {
    // The lower limit of 1 keeps a tiny widget from giving a zero or negative radius, by which
    // mouseMoveEvent() divides.
    return std::max(std::min(width(), height()) / 2.0 - margin, 1.0);
}

void ColourWheel::paintEvent(QPaintEvent*) {
    QConicalGradient hues(0, 0, 0);
    // The last stop, at 360, wraps to hue 0, so the circle closes without a seam.
    for (int hue = 0; hue <= fullCircle; hue += 60)
        hues.setColorAt(double(hue) / fullCircle, QColor::fromHsv(hue % fullCircle, full, full));
    QRadialGradient paleness(0, 0, radius());
    paleness.setStops({{0, Qt::white}, {1, QColor(full, full, full, 0)}});

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(hues);
    painter.drawEllipse(QPointF(), radius(), radius());
    painter.setPen(hasFocus() ? QPen(palette().highlight(), 3) : QPen(palette().mid(), 1));
    painter.setBrush(paleness);
    painter.drawEllipse(QPointF(), radius(), radius());

    // Saturation is the share of the radius: 51 of 255 on a radius of 100 puts the marker 20 from
    // the centre.
    const QPointF marker = QLineF::fromPolar(radius() * m_saturation / full, m_hue).p2();
    painter.setBrush(colour());
    painter.setPen(QPen(Qt::black, 4));
    painter.drawEllipse(marker, markerRadius, markerRadius);
    // A narrower white line over the black one leaves a ring with dark edges, which shows up on
    // light and dark hues alike.
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(marker, markerRadius, markerRadius);
}

void ColourWheel::mousePressEvent(QMouseEvent* event) {
    if (QLineF(QRectF(rect()).center(), event->position()).length() <= radius() + margin)
        mouseMoveEvent(event);
}

void ColourWheel::mouseMoveEvent(QMouseEvent* event) {
    const QLineF spoke(QRectF(rect()).center(), event->position());
    // The angle may round up to 360, which choose() turns into 0. A drag beyond the rim gives more
    // than full, which it cuts back, so the marker follows along the edge.
    if (event->buttons().testFlag(Qt::LeftButton))
        choose(qRound(spoke.angle()), qRound(full * spoke.length() / radius()));
}

void ColourWheel::keyPressEvent(QKeyEvent* event) {
    const int round = (event->key() == Qt::Key_Left) - (event->key() == Qt::Key_Right);
    const int outwards = (event->key() == Qt::Key_Up) - (event->key() == Qt::Key_Down);
    if (round != 0 || outwards != 0)
        choose(m_hue + round * hueStep, m_saturation + outwards * saturationStep);
    else
        QWidget::keyPressEvent(event);
}

void ColourWheel::choose(int hue, int saturation) {
    // Adding a full turn first keeps the remainder from being negative: a step of -5 from hue 3
    // gives -2, then 358.
    m_hue = (hue + fullCircle) % fullCircle;
    m_saturation = std::clamp(saturation, 0, full);
    // Otherwise every place on the wheel would give black again.
    chooseBrightness(m_brightness == 0 ? full : m_brightness);
}

} // namespace tkraall
