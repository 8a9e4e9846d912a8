#pragma once

namespace tkracalc {

/// All that can be pressed, on the keypad, the keyboard or in the menus. The digits come first, so that each
/// has its own value.
enum class Key {
    Zero,
    One,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Decimal,
    Plus,
    Minus,
    Times,
    Divide,
    Percent,
    Equals,
    Backspace,
    Memory,
    MemoryPlus,
    MemoryMinus,
    Off,
    // These have no key on the keypad.
    Clear,
    FinancialMode,
    ShowTape,
};

/// ShowTape is the last key.
inline constexpr int keyCount = static_cast<int>(Key::ShowTape) + 1;

} // namespace tkracalc
