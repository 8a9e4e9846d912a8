/*
 * Moves amounts between the shown text, with its own separator and no leading zero, and the
 * numeric text with a point.
 */
#include "calculator/core/amount_format.h"

namespace tkracalc {
namespace {

constexpr int centDigits = 2;

} // namespace

QString AmountFormat::Amount_Numeric(const QString& display) const {
    QString numeric = QString(display).replace(separator, ".");
    if (!isFinancial)
        return numeric;
    // This is what shifts digits in from the right: "1.25" with a 0 typed after it is "1.250", and
    // becomes "12.50". A lone "5" is padded to "05" and gives ".05".
    numeric = numeric.remove('.').rightJustified(centDigits, '0');
    return numeric.insert(numeric.size() - centDigits, '.');
}

QString AmountFormat::Amount_String(const QString& numeric) const {
    QString display = isFinancial ? Amount_Numeric(numeric) : numeric;
    while (display.startsWith('0'))
        display.remove(0, 1);
    return display.replace('.', separator);
}

QString AmountFormat::displayForm(const Scaled& value) const {
    return Amount_String(isFinancial ? withTwoDecimals(value) : GuiStr(value));
}

QString AmountFormat::resultForm(const Scaled& value) const {
    return isFinancial ? withTwoDecimals(value).replace('.', separator) : displayForm(value);
}

QString withTwoDecimals(const Scaled& value) {
    QString text = GuiStr(value.truncated(centDigits));
    if (!text.contains('.'))
        text += '.';
    // At most two decimals are left after the cut, so this only adds zeros: "3." becomes "3.00".
    return text.leftJustified(text.indexOf('.') + 1 + centDigits, '0');
}

} // namespace tkracalc
