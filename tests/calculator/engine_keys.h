#pragma once

#include "calculator/core/engine.h"

#include <functional>
#include <map>

namespace tkracalc {

/// Beside the keys' own signs: "." is the decimal key, "<" Backspace, "E" Escape, "F" the mode,
/// "M" the memory key, "P" M+ and "N" M-.
inline KeyOutcome press(Engine& engine, QChar key) {
    const std::map<QChar, std::function<void()>> others = {
        {'<', [&] { engine.backspace(); }},
        {'E', [&] { engine.ClearCalc(); }},
        {'F', [&] { engine.setFinancial(!engine.isFinancial()); }},
        {'M', [&] { engine.pressMemoryKey(); }},
        {'P', [&] { engine.addToMemory(); }},
        {'N', [&] { engine.subtractFromMemory(); }},
    };
    if (!others.contains(key))
        return engine.Process_Key(key == '.' ? engine.decimalKey() : key);
    others.at(key)();
    return {};
}

} // namespace tkracalc
