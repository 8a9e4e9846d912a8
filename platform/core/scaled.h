#pragma once

#include <QString>

#include <memory>
#include <optional>

inline namespace platform {

/// A decimal number of any length. Sums, differences and products are exact; nothing is ever rounded up.
/// It is a plain value, cheap to copy, and zero unless it is given another.
class Scaled {
public:
    Scaled() = default;

    bool isZero() const { return !m_value; }
    /// The whole part, or 0 if a short cannot hold it.
    qint16 toShort() const;
    /// Cut towards zero after that many decimals.
    Scaled truncated(qsizetype decimals) const;

    Scaled operator-() const;
    Scaled operator+(const Scaled& other) const;
    Scaled operator-(const Scaled& other) const { return *this + -other; }
    Scaled operator*(const Scaled& other) const;
    /// Cut towards zero after about eleven decimals, and more for long operands. Nothing for a zero divisor.
    std::optional<Scaled> dividedBy(const Scaled& divisor) const;

private:
    friend Scaled GuiVal(QStringView text);
    friend QString GuiStr(const Scaled& number);

    struct Value;
    explicit Scaled(Value value);
    const Value& value() const;

    /// Null for zero.
    std::shared_ptr<const Value> m_value;
};

/// Reads as much of a text as is a number, such as " -12.50" or "1e3". The point is always ".".
/// A text without digits is 0, and so is one with an absurd exponent.
Scaled GuiVal(QStringView text);

/// "-0.5", "3": no exponent, and no zeros at the end of the fraction.
QString GuiStr(const Scaled& number);

} // namespace platform
