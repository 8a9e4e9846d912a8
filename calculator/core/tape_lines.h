#pragma once

#include "platform/core/date_time.h"

#include <QString>

#include <optional>

// What the calculator writes on its tape. The tape itself is a text that the user may edit at will.
namespace tkracalc {

/// An operator as the indicator and the tape show it.
enum class Sign : char16_t {
    None = u' ',
    Plus = u'+',
    Minus = u'-',
    Times = u'x',
    Divide = u'÷',
    Percent = u'%',
    Equals = u'=',
};

inline QChar toChar(Sign sign) {
    return static_cast<char16_t>(sign);
}

inline constexpr int amountColumns = 18;

/// An amount that ends in the last of the amount columns, a blank, and its operator; a result has none.
/// A longer amount makes a longer line, since any part of it would be another number.
struct CalculationLine {
    QString amount;
    Sign sign = Sign::None;

    /// Without the line end.
    QString text() const;
    /// Nothing for a stamp or for what the user has typed.
    static std::optional<CalculationLine> parse(const QString& text);
};

/// What a key has to put on the tape.
struct TapeEntry {
    CalculationLine line;
    /// Set when the key brought no new amount: the amount of the line whose operator it changes.
    std::optional<QString> amends;
};

/// The new form of the tape's last line, if the entry only changes its operator. Where that line is no
/// longer the one that the entry means, it gives nothing, and the entry needs a line of its own.
std::optional<QString> amendedLine(const QString& lastLine, const TapeEntry& entry);

/// "21st Dec, 2026 (4:40am)"
QString stampLine(GuiDateTime moment);

} // namespace tkracalc
