#pragma once

#include "platform/core/profile_keys.h"
#include "platform/core/scaled.h"

namespace tkracalc {

inline constexpr auto calculatorSection = "PMCalc";

/// What the calculator keeps from one opening to the next. The defaults are those of its first.
struct SavedState {
    static constexpr auto sectionName = calculatorSection;

    qint32 lCalcx = 0;
    qint32 lCalcy = 0;
    /// A place was stored, where the user left the calculator; else it opens at the lower left by default.
    bool hasPlace = false;
    /// The tape is folded out.
    bool sCalcTape = false;
    Scaled szCalcMem;
    /// The accumulator.
    Scaled szCalcLast;
    /// The text of the decimal key.
    QString szCalcType;
    /// Empty for the desktop's font.
    QString szTapeFont;
    QString szCalcTape;

    bool isFinancial() const { return szCalcType == "00"; }
    /// The font that is stored and printed with.
    QString tapeFontOrDefault() const;

    /// Starts from the defaults, whatever it held before.
    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const;
};

} // namespace tkracalc
