/*
 * Runs the calculator as a small state machine: each key changes the display, the pending operator
 * and the accumulator, and may add tape entries to the outcome. The display text is itself the
 * right operand, read back through the format when an operator, an equals or a memory key needs
 * its value. m_isTyping and m_isRecalled decide whether a digit extends the display and whether an
 * operator has an operand to calculate with. m_recorded tells the tape whether the next entry
 * amends the last line or adds one.
 */
#include "calculator/core/engine.h"

namespace tkracalc {
namespace {

/// Nothing after a division by zero.
std::optional<Scaled> Amount_CalculateScaled(const Scaled& left, Sign sign, const Scaled& right) {
    switch (sign) {
    case Sign::Plus:
        return left + right;
    case Sign::Minus:
        return left - right;
    case Sign::Times:
        return left * right;
    case Sign::Divide:
        return left.dividedBy(right);
    default:
        // With no operator pending the operand is its own result, so "5 =" gives 5.
        return right;
    }
}

/// A percentage is a surcharge or a discount on the left operand, but a plain factor or divisor.
std::optional<Scaled> calculatePercent(const Scaled& left, Sign sign, const Scaled& percentage) {
    // 200 + 10 % is 200 + 200 * 0.1 = 220, while 200 x 10 % is 200 * 0.1 = 20.
    const Scaled fraction = percentage * GuiVal(u"0.01");
    if (sign == Sign::Times || sign == Sign::Divide)
        return Amount_CalculateScaled(left, sign, fraction);
    return sign == Sign::Minus ? left - left * fraction : left + left * fraction;
}

} // namespace

// The parameters are moved from, so the display and the memory key are worked out from the
// members. That relies on the order of declaration: format and accumulator before display, memory
// before memory key.
Engine::Engine(AmountFormat format, Scaled accumulator, Scaled memory)
    : m_format(std::move(format)), m_accumulator(std::move(accumulator)),
      m_display(m_format.displayForm(m_accumulator)), m_memory(std::move(memory)),
      m_memoryKey(m_memory.isZero() ? MemoryKey::Nothing : MemoryKey::Recall) {}

KeyOutcome Engine::Process_Key(Key key) {
    KeyOutcome outcome;
    switch (key) {
    case Key::Zero:
    case Key::One:
    case Key::Two:
    case Key::Three:
    case Key::Four:
    case Key::Five:
    case Key::Six:
    case Key::Seven:
    case Key::Eight:
    case Key::Nine:
        typeDigits(QString::number(static_cast<int>(key)));
        break;
    case Key::Decimal:
        if (isFinancial())
            typeDigits("00");
        else
            typeSeparator();
        break;
    case Key::Plus:
        pressOperator(Sign::Plus, outcome);
        break;
    case Key::Minus:
        pressOperator(Sign::Minus, outcome);
        break;
    case Key::Times:
        pressOperator(Sign::Times, outcome);
        break;
    case Key::Divide:
        pressOperator(Sign::Divide, outcome);
        break;
    case Key::Percent:
        finishWith(Sign::Percent, outcome);
        break;
    case Key::Equals:
        finishWith(Sign::Equals, outcome);
        break;
    // A recall is cleared by the next memory key even after these, unless they reset the calculation.
    case Key::Backspace:
        backspace();
        return outcome;
    case Key::Clear:
        ClearCalc();
        return outcome;
    case Key::Memory:
        pressMemoryKey();
        return outcome;
    case Key::MemoryPlus:
        addToMemory();
        return outcome;
    case Key::MemoryMinus:
        subtractFromMemory();
        return outcome;
    case Key::FinancialMode:
        setFinancial(!isFinancial());
        return outcome;
    case Key::Off:
    case Key::ShowTape:
        return outcome;
    }

    // The memory is cleared by a second press of its key; a digit or an operator in between makes
    // that press recall again.
    if (m_memoryKey == MemoryKey::Clear)
        m_memoryKey = MemoryKey::Recall;
    return outcome;
}

void Engine::typeDigits(const QString& digits) {
    // The whole text is formatted anew at each digit. In decimal mode a typed 0 leaves the display
    // empty, and "0", ".", "5" ends as ".5".
    showNewAmount(m_format.Amount_String(m_isTyping ? m_display + digits : digits));
    m_isTyping = true;
}

void Engine::typeSeparator() {
    if (!m_isTyping)
        showNewAmount(m_format.separator);
    else if (!m_display.contains(m_format.separator))
        showNewAmount(m_display + m_format.separator);
    m_isTyping = true;
}

void Engine::pressOperator(Sign sign, KeyOutcome& outcome) {
    // Recorded before calculating, as the tape shows the operand and not the result. In "2 + 3 x"
    // the line is "3 x", then the display turns to 5, which becomes the left operand.
    record(sign, outcome);
    // Without a new operand, a second operator just replaces the pending one.
    if (isEntering() && m_pending != Sign::None)
        Process_Equals(Sign::Equals, outcome);
    m_isTyping = m_isRecalled = false;
    m_pending = sign;
    m_accumulator = m_format.valueOf(m_display);
}

void Engine::finishWith(Sign sign, KeyOutcome& outcome) {
    // In "2 + =" the 2 is used twice, and so it stands on the tape twice.
    if (m_pending != Sign::None)
        m_recorded.reset();
    // "2 + 3 =" puts "3 =" on the tape and then the result 5 without a sign. An operator pressed
    // next amends that line to "5 +" instead of repeating the amount.
    record(sign, outcome);
    Process_Equals(sign, outcome);
    record(Sign::None, outcome);
}

void Engine::Process_Equals(Sign key, KeyOutcome& outcome) {
    const Scaled operand = m_format.valueOf(m_display);
    const std::optional<Scaled> result = key == Sign::Percent
                                             ? calculatePercent(m_accumulator, m_pending, operand)
                                             : Amount_CalculateScaled(m_accumulator, m_pending, operand);
    outcome.dividedByZero = !result;
    // After a division by zero the calculation goes on with 0, and the flag is all that tells the
    // caller.
    const Scaled value = result.value_or(Scaled());
    m_display = m_format.resultForm(value);
    m_pending = Sign::None;
    m_isTyping = m_isRecalled = false;
}

void Engine::showNewAmount(const QString& display) {
    m_display = display;
    // The amount is no longer the one on the tape, so the next entry needs its own line.
    m_recorded.reset();
}

QString Engine::amountForTape() const {
    if (isFinancial())
        return m_display.isEmpty() ? m_format.displayForm({}) : m_display;
    if (m_format.valueOf(m_display).isZero())
        return "0";
    return m_display.endsWith(m_format.separator) ? m_display.chopped(m_format.separator.size()) : m_display;
}

void Engine::record(Sign sign, KeyOutcome& outcome) {
    const QString amount = amountForTape();
    if (sign == Sign::None)
        m_recorded.reset(); // a result always has a line of its own
    outcome.tape.append({{amount, sign}, m_recorded});
    // Keeps the amount that stands on the tape, even if the display has changed by calculation. In
    // "2 + 3 x +" the display is 5 at the last key, but the line to amend is still that of the 3.
    m_recorded = m_recorded.value_or(amount);
}

void Engine::Reset_All() {
    m_accumulator = {};
    m_pending = Sign::None;
    m_isTyping = m_isRecalled = false;
    showNewAmount(isFinancial() ? m_format.displayForm({}) : "0");
    if (m_memoryKey == MemoryKey::Clear)
        m_memoryKey = MemoryKey::Recall;
}

void Engine::ClearCalc() {
    if (m_display.isEmpty())
        Reset_All();
    else
        showNewAmount({});
}

void Engine::backspace() {
    if (m_display.isEmpty())
        return;
    // A tenth, cut to two decimals, drops the last digit: 12.50 gives 1.25, and that gives .12.
    showNewAmount(isFinancial() ? m_format.displayForm(m_format.valueOf(m_display) * GuiVal(u"0.1"))
                                : m_display.chopped(1));
}

void Engine::setFinancial(bool isFinancial) {
    // The mode is set first, since the reset chooses the empty amount by it.
    m_format.isFinancial = isFinancial;
    Reset_All();
}

void Engine::pressMemoryKey() {
    if (m_memoryKey == MemoryKey::Clear) {
        m_memory = {};
        m_memoryKey = MemoryKey::Nothing;
    } else if (m_memoryKey == MemoryKey::Recall) {
        showNewAmount(m_format.displayForm(m_memory));
        m_isTyping = false;
        // Digits begin a new amount, yet an operator takes the recalled one as its operand.
        m_isRecalled = true;
        m_memoryKey = MemoryKey::Clear;
    }
}

void Engine::addToMemory() {
    m_memory = m_memory + m_format.valueOf(m_display);
    endEntry();
}

void Engine::subtractFromMemory() {
    m_memory = m_memory - m_format.valueOf(m_display);
    endEntry();
}

void Engine::endEntry() {
    // As on an adding machine, the next digit begins a new amount; one that was typed is still the operand.
    m_isRecalled = isEntering();
    // Cleared after isEntering() has been read, or a typed amount would be lost as an operand.
    m_isTyping = false;
    m_memoryKey = MemoryKey::Recall;
}

} // namespace tkracalc
