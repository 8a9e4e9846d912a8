/*
 * Draws the telephone keys and turns mouse clicks and keyboard events into one signal, pressed.
 * The table keys drives it all: its order gives each button's place in the grid, its signs the
 * labels and the signal's argument, and its Qt keys the match for the number block. A click
 * reaches pressed through the button's clicked signal, a keyboard event through press(), which
 * searches the same table.
 */
#include "addressbook/ui/dialer/keypad.h"

#include "addressbook/core/dialer/telephone_keys.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace tkrabook {
namespace {

struct Key {
    char sign;
    /// What the number block sends for it with Num Lock off.
    Qt::Key withoutNumLock;
};

// clang-format off
constexpr Key keys[] = {
    {'1', Qt::Key_End},      {'2', Qt::Key_Down},   {'3', Qt::Key_PageDown},
    {'4', Qt::Key_Left},     {'5', Qt::Key_Clear},  {'6', Qt::Key_Right},
    {'7', Qt::Key_Home},     {'8', Qt::Key_Up},     {'9', Qt::Key_PageUp},
    {'*', Qt::Key_Asterisk}, {'0', Qt::Key_Insert}, {'#', Qt::Key_NumberSign},
};
// clang-format on
constexpr int columns = 3;

constexpr QRgb face = 0x010101;
constexpr QRgb legend = 0xF6F6F6;

// The key code is compared without looking at the modifiers, so a separate Home key gives 7 just
// as the one in the number block does. The size test guards typed[0], as keys such as Shift carry
// no text.
bool standsFor(const QKeyEvent& event, const Key& key) {
    const QString typed = event.text();
    return event.key() == key.withoutNumLock ||
           (typed.size() == 1 && (typed[0] == key.sign || keyOf(typed[0]) == key.sign));
}

/// Paints itself, since not every desktop's style lets a button have colours of its own.
class KeyButton : public QPushButton {
public:
    explicit KeyButton(const Key& key) : QPushButton(QChar(key.sign)), m_letters(lettersOn(key.sign)) {
        setObjectName(text());
        setFocusPolicy(Qt::NoFocus);
        setAutoDefault(false);
        // Makes Qt repaint the button when the mouse enters or leaves, which the underMouse() test
        // in paintEvent relies on.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    // Follows the font: with a font height of 16 it is 13 * 16 / 4 = 52 wide and 40 high.
    QSize sizeHint() const override { return QSize(13, 10) * fontMetrics().height() / 4; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? 1 : 0.4);
        QLinearGradient sheen(0, 0, 0, height());
        sheen.setColorAt(0, isEnabled() && underMouse() ? QColor(0x505050) : QColor(0x343434));
        sheen.setColorAt(0.6, face);
        painter.setBrush(isDown() ? QBrush(QColor(0x505050)) : QBrush(sheen));
        painter.setPen(QColor(0x606060));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);

        // The sign stands above this height and the letters below it: of 40 pixels, 25 and 15.
        const int divide = height() * 5 / 8;
        painter.setPen(legend);
        painter.setFont(scaledFont(1.45, QFont::Bold));
        painter.drawText(QRect(0, 0, width(), divide + 2), Qt::AlignHCenter | Qt::AlignBottom, text());
        painter.setFont(scaledFont(0.8, QFont::Normal));
        painter.drawText(QRect(0, divide, width(), height() - divide), Qt::AlignHCenter, m_letters);
    }

private:
    // Starts from fontInfo(), because font().pointSizeF() is -1 for a font whose size was set in
    // pixels.
    QFont scaledFont(double factor, QFont::Weight weight) const {
        QFont scaled = font();
        scaled.setPointSizeF(fontInfo().pointSizeF() * factor);
        scaled.setWeight(weight);
        return scaled;
    }

    QString m_letters;
};

} // namespace

Keypad::Keypad(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(fontMetrics().height() / 4);
    for (const Key& key : keys) {
        auto* button = new KeyButton(key);
        // count() is the number of buttons already placed: for the 5 it is 4, which gives row 1,
        // column 1.
        grid->addWidget(button, grid->count() / columns, grid->count() % columns);
        connect(button, &QPushButton::clicked, this, [this, sign = key.sign] { emit pressed(sign); });
    }
}

bool Keypad::press(const QKeyEvent& event) {
    const Key* key = std::ranges::find_if(keys, [&event](const Key& each) { return standsFor(event, each); });
    if (key == std::end(keys))
        return false;
    // A disabled keypad emits nothing, but the key still counts as one of its own and true is
    // returned.
    if (isEnabled())
        emit pressed(key->sign);
    return true;
}

} // namespace tkrabook
