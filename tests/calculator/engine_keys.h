#pragma once

#include "calculator/core/engine.h"

#include <map>

namespace tkracalc {

/// The key that a character stands for in a test: the digits and the operators' own signs, "." the decimal
/// key, "<" Backspace, "E" Escape, "F" the mode, "M" the memory key, "P" M+ and "N" M-.
inline Key keyOf(QChar character) {
    static const std::map<QChar, Key> others = {
        {'+', Key::Plus},        {'-', Key::Minus},         {'*', Key::Times},   {'/', Key::Divide},
        {'%', Key::Percent},     {'=', Key::Equals},        {'.', Key::Decimal}, {'<', Key::Backspace},
        {'E', Key::Clear},       {'F', Key::FinancialMode}, {'M', Key::Memory},  {'P', Key::MemoryPlus},
        {'N', Key::MemoryMinus},
    };
    return character.isDigit() ? static_cast<Key>(character.digitValue()) : others.at(character);
}

inline KeyOutcome press(Engine& engine, QChar key) {
    return engine.Process_Key(keyOf(key));
}

} // namespace tkracalc
