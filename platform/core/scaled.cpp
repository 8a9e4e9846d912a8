#include "platform/core/scaled.h"

#include <gmpxx.h>

#include <algorithm>

inline namespace platform {

/// 12.5 is 125 with a scale of 1. The scale is never negative, and no larger than it has to be.
struct Scaled::Value {
    mpz_class digits;
    qsizetype scale = 0;
};

namespace {

constexpr qsizetype quotientDigits = 11;
/// A few characters must not be able to ask for gigabytes of zeros.
constexpr int largestExponent = 308;

/// Multiplies by a power of ten. A negative power cuts towards zero.
mpz_class shifted(const mpz_class& digits, qsizetype places) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(places)));
    return places >= 0 ? mpz_class(digits * power) : mpz_class(digits / power);
}

QString unsignedText(const mpz_class& digits) {
    return QString::fromStdString(mpz_class(abs(digits)).get_str());
}

bool take(QStringView& text, char16_t wanted) {
    const bool isThere = text.startsWith(wanted);
    if (isThere)
        text = text.sliced(1);
    return isThere;
}

/// Whether the sign, if there was one, was a minus.
bool takeSign(QStringView& text) {
    return !take(text, u'+') && take(text, u'-');
}

QByteArray takeDigits(QStringView& text) {
    const auto* end = std::ranges::find_if(text, [](QChar c) { return c < u'0' || c > u'9'; });
    QByteArray digits = QStringView(text.begin(), end).toLatin1();
    text = text.sliced(digits.size());
    return digits;
}

/// 0 where there is none, and nothing where it is absurd.
std::optional<int> takeExponent(QStringView& text) {
    if (!take(text, u'e') && !take(text, u'E'))
        return 0;
    const bool isNegative = takeSign(text);
    int exponent = 0;
    for (const char digit : takeDigits(text)) {
        exponent = exponent * 10 + (digit - '0');
        if (exponent > largestExponent)
            return std::nullopt;
    }
    return isNegative ? -exponent : exponent;
}

} // namespace

Scaled::Scaled(Value value) {
    if (value.digits == 0)
        return;
    const mpz_class ten = 10;
    value.scale -= static_cast<qsizetype>(
        mpz_remove(value.digits.get_mpz_t(), value.digits.get_mpz_t(), ten.get_mpz_t()));
    if (value.scale < 0)
        value = {shifted(value.digits, -value.scale), 0};
    m_value = std::make_shared<const Value>(std::move(value));
}

const Scaled::Value& Scaled::value() const {
    static const Value zero;
    return m_value ? *m_value : zero;
}

qint16 Scaled::toShort() const {
    const mpz_class whole = shifted(value().digits, -value().scale);
    return whole.fits_sshort_p() ? static_cast<qint16>(whole.get_si()) : qint16{0};
}

Scaled Scaled::truncated(qsizetype decimals) const {
    return Scaled({shifted(value().digits, decimals - value().scale), decimals});
}

Scaled Scaled::operator-() const {
    return Scaled({-value().digits, value().scale});
}

Scaled Scaled::operator+(const Scaled& other) const {
    const Value& left = value();
    const Value& right = other.value();
    const qsizetype scale = std::max(left.scale, right.scale);
    return Scaled(
        {shifted(left.digits, scale - left.scale) + shifted(right.digits, scale - right.scale), scale});
}

Scaled Scaled::operator*(const Scaled& other) const {
    return Scaled({value().digits * other.value().digits, value().scale + other.value().scale});
}

std::optional<Scaled> Scaled::dividedBy(const Scaled& divisor) const {
    if (divisor.isZero())
        return std::nullopt;
    const Value& top = value();
    const Value& bottom = divisor.value();

    // Lengths are counted as the numbers are written, less a zero before the point: 0.05 has two digits.
    const qsizetype bottomSignificant = unsignedText(bottom.digits).size();
    const qsizetype bottomLength = std::max(bottomSignificant, bottom.scale);
    const qsizetype topLength = std::max(unsignedText(top.digits).size(), top.scale);
    const qsizetype excess = topLength - bottomLength;
    const qsizetype precision = std::max(std::max<qsizetype>(excess, 0) + quotientDigits, topLength);
    const qsizetype bottomZeros = bottomLength - bottomSignificant;
    // A tiny divisor would otherwise cost digits before the point.
    const qsizetype decimals =
        std::max<qsizetype>(precision - excess + top.scale - bottom.scale - bottomZeros, 0);

    return Scaled({shifted(top.digits, decimals + bottom.scale - top.scale) / bottom.digits, decimals});
}

Scaled GuiVal(QStringView text) {
    while (text.startsWith(u' '))
        text = text.sliced(1);
    const bool isNegative = takeSign(text);
    const QByteArray whole = takeDigits(text);
    const QByteArray fraction = take(text, u'.') ? takeDigits(text) : QByteArray();
    const std::optional<int> exponent = takeExponent(text);
    if (!exponent)
        return {};
    const QByteArray digits = (isNegative ? "-0" : "0") + whole + fraction;
    return Scaled({mpz_class(digits.constData(), 10), fraction.size() - *exponent});
}

QString GuiStr(const Scaled& number) {
    const Scaled::Value& value = number.value();
    QString text = unsignedText(value.digits).rightJustified(value.scale + 1, '0');
    if (value.scale > 0)
        text.insert(text.size() - value.scale, '.');
    return value.digits < 0 ? '-' + text : text;
}

} // namespace platform
