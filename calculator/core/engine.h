#pragma once

#include "calculator/core/amount_format.h"
#include "calculator/core/key.h"
#include "calculator/core/tape_lines.h"

#include <QList>

namespace tkracalc {

/// What a key leaves for others to do.
struct KeyOutcome {
    QList<TapeEntry> tape;
    /// The calculation has gone on with 0.
    bool dividedByZero = false;
};

/// What the next press of the memory key does.
enum class MemoryKey { Nothing, Recall, Clear };

/// Turns key presses into amounts and tape lines, strictly left to right: 2 + 3 x 4 is 20.
/// Knows no widget; the window reads display() and indicator() after each key.
class Engine {
public:
    /// The display starts out with the accumulator.
    explicit Engine(AmountFormat format = {}, Scaled accumulator = {}, Scaled memory = {});

    /// Off and Show tape are left to the window, and do nothing here.
    KeyOutcome Process_Key(Key key);

    /// Empty for zero in decimal mode.
    const QString& display() const { return m_display; }
    /// The operator that waits for its right operand.
    Sign indicator() const { return m_pending; }
    /// Whether an operand has been typed or recalled, so that an operator completes the pending operation.
    bool isEntering() const { return m_isTyping || m_isRecalled; }
    bool isFinancial() const { return m_format.isFinancial; }
    /// The decimal key's caption: the separator, or "00" in financial mode.
    QString decimalKey() const { return isFinancial() ? "00" : m_format.separator; }
    MemoryKey memoryKey() const { return m_memoryKey; }
    /// What a new engine starts from: the amount on the display once a calculation is done, so that a result
    /// is still there at the next opening, else the left operand that waits.
    Scaled lastValue() const { return m_pending == Sign::None ? m_format.valueOf(m_display) : m_accumulator; }
    const Scaled& memory() const { return m_memory; }

private:
    void Reset_All();
    /// Empties the display and keeps the pending operation; if it is empty already, it resets all.
    void ClearCalc();
    void backspace();
    /// Abandons the calculation, but keeps the memory.
    void setFinancial(bool isFinancial);
    void pressMemoryKey();
    void addToMemory();
    void subtractFromMemory();
    /// M+ and M- end the amount being typed.
    void endEntry();

    void typeDigits(const QString& digits);
    void typeSeparator();
    void pressOperator(Sign sign, KeyOutcome& outcome);
    void finishWith(Sign sign, KeyOutcome& outcome);
    void Process_Equals(Sign key, KeyOutcome& outcome);

    void showNewAmount(const QString& display);
    QString amountForTape() const;
    void record(Sign sign, KeyOutcome& outcome);

    AmountFormat m_format;
    Scaled m_accumulator;
    QString m_display;
    Sign m_pending = Sign::None;
    /// The next digit is added to the display, and does not begin a new amount.
    bool m_isTyping = false;
    /// The display holds an operand that digits do not extend: one recalled, or one ended by M+ or M-.
    bool m_isRecalled = false;
    /// The amount of the last line sent to the tape, until the user changes what the display holds.
    std::optional<QString> m_recorded;

    Scaled m_memory;
    MemoryKey m_memoryKey;
};

} // namespace tkracalc
