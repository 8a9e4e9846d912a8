/*
 * Writes and reads the tape's text lines, and changes the sign of the last one when an entry
 * amends it.
 */
#include "calculator/core/tape_lines.h"

#include "platform/core/date_texts.h"

#include <QRegularExpression>

namespace tkracalc {

QString CalculationLine::text() const {
    return amount.rightJustified(amountColumns) + ' ' + toChar(sign);
}

std::optional<CalculationLine> CalculationLine::parse(const QString& text) {
    // Any separator will do, as the tape may have been written under another locale.
    static const QRegularExpression form(R"(\A *+(-?+\d*+[^\w ]?+\d*+) ([-+x÷%= ])\z)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const CalculationLine line{match.captured(1), static_cast<Sign>(text.back().unicode())};
    // The pattern allows any number of leading spaces; writing the line again and comparing lets
    // through just the exact padding.
    return line.text() == text ? std::optional(line) : std::nullopt;
}

std::optional<QString> amendedLine(const QString& lastLine, const TapeEntry& entry) {
    if (!entry.amends)
        return std::nullopt;
    const std::optional<CalculationLine> last = CalculationLine::parse(lastLine);
    // The tape's amount may differ from the entry's: with "3 x" as the last line and 5 on the
    // display, a plus gives "3 +".
    if (!last || (last->amount != *entry.amends && last->amount != entry.line.amount))
        return std::nullopt;
    return CalculationLine{last->amount, entry.line.sign}.text();
}

QString stampLine(GuiDateTime moment) {
    return QString("%1 (%2)").arg(GuiMediumDate(moment), GuiMediumTime(moment));
}

} // namespace tkracalc
