/*
 * Translates a key event into a calculator key by a fixed order of tests: Alt+5, other
 * combinations, key codes, and last the typed text.
 */
#include "calculator/ui/keys.h"

#include <QHash>

namespace tkracalc {

std::optional<Key> keyFor(const QKeyEvent& event, const QString& separator) {
    // The cursor keys are the digits that they share the numeric keypad with, so Num Lock hardly matters.
    static const QHash<int, Key> byCode = {
        {Qt::Key_Escape, Key::Clear},   {Qt::Key_Return, Key::Equals},
        {Qt::Key_Enter, Key::Equals},   {Qt::Key_Insert, Key::Zero},
        {Qt::Key_End, Key::One},        {Qt::Key_Down, Key::Two},
        {Qt::Key_PageDown, Key::Three}, {Qt::Key_Left, Key::Four},
        {Qt::Key_Right, Key::Six},      {Qt::Key_Home, Key::Seven},
        {Qt::Key_Up, Key::Eight},       {Qt::Key_PageUp, Key::Nine},
        {Qt::Key_Delete, Key::Decimal}, {Qt::Key_Backspace, Key::Backspace},
        {Qt::Key_F3, Key::Off},
    };
    static const QHash<QString, Key> byText = {
        {"+", Key::Plus},    {"-", Key::Minus},         {"*", Key::Times},    {"/", Key::Divide},
        {"%", Key::Percent}, {"=", Key::Equals},        {".", Key::Decimal},  {"m", Key::Memory},
        {"o", Key::Off},     {"f", Key::FinancialMode}, {"t", Key::ShowTape},
    };

    // Comes before the test for modifiers, which would turn it away.
    if (event.modifiers().testFlag(Qt::AltModifier) && event.key() == Qt::Key_5)
        return Key::Percent;
    // Shift is let through, since many keyboards need it for + or %.
    if (event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // Return, Escape and Backspace also carry a control character as text, so the code is asked
    // first.
    if (byCode.contains(event.key()))
        return byCode.value(event.key());

    const QString text = event.text().toLower();
    // Converts by value, so Key::Zero to Key::Nine must stay 0 to 9: a typed 7 becomes
    // static_cast<Key>(7).
    if (text.size() == 1 && text[0].isDigit())
        return static_cast<Key>(text[0].digitValue());
    // With a comma as the separator, both "," and "." give Decimal.
    if (text == separator)
        return Key::Decimal;
    return byText.contains(text) ? std::optional(byText.value(text)) : std::nullopt;
}

} // namespace tkracalc
