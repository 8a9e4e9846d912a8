/*
 * Builds the calculator's face from a table of keys and turns clicks and typing into one signal,
 * pressed(). The = button holds the keyboard for all keys: its key events go through keyFor() to
 * strike(), which clicks the matching button, and that click emits the signal. Nothing is reckoned
 * here; showState() copies the engine's state to the display, the lamp and two captions.
 */
#include "calculator/ui/keypad.h"

#include "calculator/ui/display.h"
#include "calculator/ui/key_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_hook.h"

#include <QGridLayout>

namespace tkracalc {
namespace {

constexpr int columns = 5;
constexpr int rows = 5;
constexpr int gap = 6;
constexpr int margin = 14;

constexpr double wordSize = 1.15;
constexpr double digitSize = 1.6;
constexpr double signSize = 1.6;

struct KeyPlace {
    Key key;
    const char* caption;
    /// For tests and screen readers.
    const char* name;
    // Row and column are not used for + and =, which addKeys() stacks in a layout of their own.
    int row;
    int column;
    KeyButton::Look look = {{}, {}, digitSize};
    int columnSpan = 1;
};

// Keys without a place here, such as FinancialMode and ShowTape, have no button, and strike()
// reports them directly. + has to stay before =, since that order puts it on top.
const KeyPlace keyPlaces[] = {
    {Key::Off, "~Off", "Off", 0, 0, {0x000000U, 0xFF9118U, wordSize}},
    {Key::Divide, "÷", "Divide", 0, 1, {0xFAFAFAU, 0xAFAFAFU, signSize}},
    {Key::Times, "x", "Multiply", 0, 2, {0xF4F4F4U, 0xAFAFAFU, signSize}},
    {Key::Backspace, "←", "Backspace", 0, 3, {0xFFFFFFU, 0xB0B0B0U, signSize}},
    {Key::Seven, "7", "7", 1, 0},
    {Key::Eight, "8", "8", 1, 1},
    {Key::Nine, "9", "9", 1, 2},
    {Key::Minus, "-", "Minus", 1, 3, {0xF4F4F4U, 0xAFAFAFU, 2.1}},
    {Key::Percent, "%", "Percent", 1, 4, {0xF8F8F8U, 0xAFAFAFU, 1.35}},
    {Key::Four, "4", "4", 2, 0},
    {Key::Five, "5", "5", 2, 1},
    {Key::Six, "6", "6", 2, 2},
    {Key::Plus, "+", "Plus", 2, 3, {0xF7F7F7U, 0xAFAFAFU, signSize}},
    {Key::Memory, "M", "Memory", 2, 4, {0xF7F7F7U, 0xAFAFAFU, wordSize}},
    {Key::One, "1", "1", 3, 0},
    {Key::Two, "2", "2", 3, 1},
    {Key::Three, "3", "3", 3, 2},
    {Key::MemoryMinus, "M-", "Memory minus", 3, 4, {0xF8F8F8U, 0xAFAFAFU, wordSize}},
    {Key::Zero, "0", "0", 4, 0, {{}, {}, digitSize}, 2},
    {Key::Decimal, ".", "Decimal", 4, 2},
    {Key::Equals, "=", "Equals", 3, 3, {0xFFFFFFU, 0xB0B0B0U, signSize}},
    {Key::MemoryPlus, "M+", "Memory plus", 4, 4, {0xF9F9F9U, 0xAFAFAFU, wordSize}},
};

QLabel* makeMemoryLamp() {
    QLabel* lamp = makePlainLabel("memoryLamp");
    lamp->setAccessibleDescription("Memory in use");
    lamp->setAlignment(Qt::AlignCenter);
    // The M that comes and goes must not shift the grid.
    lamp->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lamp->setStyleSheet(QString("color: #ff0000; background: #030303; border: 1px solid #505050;"
                                "border-radius: 6px; font: bold %1px;")
                            .arg(qRound(lamp->fontInfo().pixelSize() * 1.35)));
    return lamp;
}

QString captionOf(MemoryKey key) {
    if (key == MemoryKey::Nothing)
        return "M";
    return key == MemoryKey::Recall ? "Mr" : "Mc";
}

} // namespace

Keypad::Keypad(QString separator) : m_separator(std::move(separator)), m_memoryLamp(makeMemoryLamp()) {
    const int em = fontInfo().pixelSize();
    // Everything scales with the desktop's font. For 16 pixels a key is 68 by 52, and the display
    // is 5 * 68 + 4 * 6 = 364 by 80. The multiplication comes first, since 17 / 4 alone would be
    // 4.
    const int keyWidth = em * 17 / 4;
    const int keyHeight = em * 13 / 4;
    m_display = new Display({columns * keyWidth + (columns - 1) * gap, em * 5});

    auto* grid = new QGridLayout;
    grid->setSpacing(gap);
    // The keys ask for no room themselves, so these minimums are what gives the grid its size.
    for (int column = 0; column < columns; ++column)
        grid->setColumnMinimumWidth(column, keyWidth);
    for (int row = 0; row < rows; ++row)
        grid->setRowMinimumHeight(row, keyHeight);
    addKeys(grid);
    // The table leaves this corner free.
    grid->addWidget(m_memoryLamp, 0, columns - 1);

    auto* face = new QVBoxLayout(this);
    face->setContentsMargins(margin, margin, margin, margin);
    face->setSpacing(margin - 2);
    face->addWidget(m_display);
    face->addLayout(grid);
    // Comes after everything has been added. The window reads this size to fit the tape before it
    // is first shown.
    setFixedSize(sizeHint());

    KeyButton* equals = m_buttons.at(Key::Equals);
    // Makes = the only button that Tab can reach.
    equals->setFocusPolicy(Qt::TabFocus);
    // Whatever keyFor() does not know is reported as not handled, so that Tab, for one, can still
    // move the focus.
    hookEvent(equals, QEvent::KeyPress, [this](QEvent* event) {
        const std::optional<Key> key = keyFor(*static_cast<QKeyEvent*>(event), m_separator);
        if (key)
            strike(*key);
        return key.has_value();
    });
}

void Keypad::addKeys(QGridLayout* grid) {
    // "+" and "=" share three rows between them.
    auto* tallKeys = new QVBoxLayout;
    // Rows 2 to 4 of column 3. With keys of 52 that is 3 * 52 + 2 * 6 = 168 pixels for the two.
    grid->addLayout(tallKeys, 2, 3, 3, 1);
    for (const KeyPlace& place : keyPlaces) {
        auto* button = new KeyButton(place.caption, place.look);
        button->setObjectName(place.name);
        button->setAccessibleName(place.name);
        // A key that was clicked gets the keyboard back from the tape, or the next key typed would land
        // there.
        connect(button, &QPushButton::clicked, this, [this, key = place.key] {
            takeKeyboard();
            emit pressed(key);
        });
        if (place.key == Key::Plus || place.key == Key::Equals)
            tallKeys->addWidget(button);
        else
            grid->addWidget(button, place.row, place.column, 1, place.columnSpan);
        // The buttons belong to their parent widget; the map only finds them.
        m_buttons[place.key] = button;
    }
}

void Keypad::showState(const Engine& engine) {
    m_display->setState(engine.display(), engine.indicator(), engine.isEntering());
    m_memoryLamp->setText(engine.memoryKey() == MemoryKey::Nothing ? "" : "M");
    m_buttons.at(Key::Memory)->setText(captionOf(engine.memoryKey()));
    m_buttons.at(Key::Decimal)->setText(engine.decimalKey());
}

void Keypad::strike(Key key) {
    // A button's click also takes the keyboard back; a key without a button leaves it where it is.
    if (m_buttons.contains(key))
        m_buttons.at(key)->strike();
    else
        emit pressed(key);
}

void Keypad::takeKeyboard() {
    m_buttons.at(Key::Equals)->setFocus();
}

void Keypad::mousePressEvent(QMouseEvent*) {
    // A click beside the keys also ends typing on the tape.
    takeKeyboard();
}

} // namespace tkracalc
