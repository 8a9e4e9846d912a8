/*
 * Draws a key as a face standing on a darker foot, and lets it sink when it is pressed by the
 * mouse or by strike(). The timer that strike() starts is what remembers a typed press:
 * paintEvent() looks whether it runs, and its end asks for the repaint that lets the key up again.
 */
#include "calculator/ui/key_button.h"

#include "platform/ui/controls.h"

#include <QPainter>

namespace tkracalc {
namespace {

constexpr std::chrono::milliseconds strikeTime{110};
constexpr double cornerRadius = 6;
/// How far a key stands out of the case.
constexpr double travel = 2;

} // namespace

KeyButton::KeyButton(const QString& caption, const Look& look)
    : QPushButton(mnemonic(caption)), m_look(look) {
    // A click must not take the keyboard; the keypad decides which key holds it.
    setFocusPolicy(Qt::NoFocus);
    // The layout alone sets the size, so a changed caption moves nothing.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Repaints when the mouse enters or leaves, which the underMouse() shade depends on.
    setAttribute(Qt::WA_Hover);
    QFont lettering = font();
    // The font itself may be given in points and then has no pixel size, so the size in use is
    // asked for.
    lettering.setPixelSize(qRound(fontInfo().pixelSize() * look.scale));
    lettering.setBold(look.face.isValid());
    setFont(lettering);

    m_struck.setSingleShot(true);
    connect(&m_struck, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void KeyButton::strike() {
    m_struck.start(strikeTime);
    update();
    click();
}

void KeyButton::paintEvent(QPaintEvent*) {
    const bool isPressed = isDown() || m_struck.isActive();
    const QColor ink = m_look.text.isValid() ? m_look.text : palette().color(QPalette::ButtonText);
    QColor face = m_look.face.isValid() ? m_look.face : palette().color(QPalette::Button);
    if (isPressed)
        face = face.darker(115);
    else if (underMouse())
        face = face.lighter(105);
    const bool hasPaleInk = ink.lightness() > face.lightness();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF foot = QRectF(rect()).adjusted(0.5, 0.5 + travel, -0.5, -0.5);
    // The foot leaves two pixels free above it for the raised face, whose top edge is at 0.5, or
    // at 2.5 when pressed.
    const QRectF top = isPressed ? foot : foot.translated(0, -travel);
    const QColor edge = face.darker(hasPaleInk ? 190 : 160);
    painter.setPen(edge);
    painter.setBrush(edge);
    painter.drawRoundedRect(foot, cornerRadius, cornerRadius);

    // Pale lettering needs a deeper shade and a shadow to stand out from a pale key.
    QLinearGradient shading(top.topLeft(), top.bottomLeft());
    shading.setColorAt(0, face.lighter(112));
    shading.setColorAt(0.12, face);
    shading.setColorAt(1, face.darker(hasPaleInk ? 150 : 106));
    painter.setBrush(shading);
    painter.drawRoundedRect(top, cornerRadius, cornerRadius);

    constexpr int centred = Qt::AlignCenter | int{Qt::TextShowMnemonic};
    if (hasPaleInk) {
        painter.setPen(QColor(0, 0, 0, 150));
        painter.drawText(top.translated(0, 1), centred, text());
    }
    painter.setPen(ink);
    painter.drawText(top, centred, text());

    // The keypad keeps giving one key the focus, so the ring appears only if the focus was last
    // moved from the keyboard.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(top.adjusted(1, 1, -1, -1), cornerRadius - 1, cornerRadius - 1);
    }
}

} // namespace tkracalc
