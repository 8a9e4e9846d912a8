#pragma once

#include <QKeyEvent>

#include <optional>

namespace tkracalc {

/// All that can be pressed. The digits come first, so that each has its own value.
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
    // These are on the keyboard alone.
    Clear,
    FinancialMode,
    ShowTape,
};

/// What a key of the keyboard stands for. Combinations with Ctrl or Alt are left to the menus, but for Alt+5.
std::optional<Key> keyFor(const QKeyEvent& event, const QString& separator);

} // namespace tkracalc
