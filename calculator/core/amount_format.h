#pragma once

#include "platform/core/scaled.h"

namespace tkracalc {

/// Converts between what the display shows and the numeric form that GuiVal() reads.
struct AmountFormat {
    QString separator = ".";
    /// Every amount has two decimals, and digits are keyed in from the right: 1, 2, 5 is 1.25.
    bool isFinancial = false;

    /// "1,5" gives "1.5". In financial mode the point goes before the last two digits, wherever it stood.
    QString Amount_Numeric(const QString& display) const;
    /// "0.5" gives ",5". No leading zero is kept, so "0" gives the empty text.
    QString Amount_String(const QString& numeric) const;

    Scaled valueOf(const QString& display) const { return GuiVal(Amount_Numeric(display)); }
    /// The value as it would look had it been typed.
    QString displayForm(const Scaled& value) const;
    /// The value as a calculation gives it. In financial mode it keeps its leading zero: "0,50".
    QString resultForm(const Scaled& value) const;
};

/// Cut, not rounded, and filled up with zeros: "0.50".
QString withTwoDecimals(const Scaled& value);

} // namespace tkracalc
