/*
 * Carries the calculator's state between a profile section and a SavedState. read() replaces the
 * whole object, and write() gathers the values in a set of changes that the caller has to commit.
 * Both must use the same keys.
 */
#include "calculator/core/saved_state.h"

#include "platform/core/font_name.h"

#include <optional>

namespace tkracalc {
namespace {

QString readText(const ProfileSection& section, const char* key) {
    QString text;
    GuiProfileReadStrings(section, key, text);
    return text;
}

/// Stored as a long, of which only the lower half counts.
std::optional<qint16> readCoordinate(const ProfileSection& section, const char* key) {
    qint32 coordinate = 0;
    // A missing coordinate is kept apart from a stored 0, which is a valid place.
    if (!GuiProfileReadData(section, key, coordinate))
        return std::nullopt;
    // The upper half is dropped and the lower one read with its sign: 65,535 gives -1.
    return static_cast<qint16>(coordinate);
}

} // namespace

QString SavedState::tapeFontOrDefault() const {
    return szTapeFont.isEmpty() ? defaultFontName : szTapeFont;
}

void SavedState::read(const ProfileSection& section) {
    qint16 tapeShown = 0;
    GuiProfileReadData(section, "sCalcTape", tapeShown);
    // There is a place only if both coordinates were read; with one alone, hasPlace stays false.
    const std::optional<qint16> x = readCoordinate(section, "lCalcx");
    const std::optional<qint16> y = readCoordinate(section, "lCalcy");
    *this = {
        .lCalcx = x.value_or(0),
        .lCalcy = y.value_or(0),
        .hasPlace = x && y,
        .sCalcTape = tapeShown == 1,
        .szCalcMem = GuiVal(readText(section, "szCalcMem")),
        .szCalcLast = GuiVal(readText(section, "szCalcLast")),
        .szCalcType = readText(section, "szCalcType"),
        .szTapeFont = readText(section, "szTapeFont"),
        .szCalcTape = readText(section, "szCalcTape"),
    };
}

void SavedState::write(ProfileChanges& changes) const {
    GuiProfileWriteStrings(changes, calculatorSection, "szCalcMem", GuiStr(szCalcMem));
    GuiProfileWriteStrings(changes, calculatorSection, "szCalcLast", GuiStr(szCalcLast));
    GuiProfileWriteData(changes, calculatorSection, "sCalcTape", sCalcTape);
    GuiProfileWriteStrings(changes, calculatorSection, "szCalcType", szCalcType);
    // Writes the font in use, so the default's name is stored when none was chosen.
    GuiProfileWriteStrings(changes, calculatorSection, "szTapeFont", tapeFontOrDefault());
    // hasPlace has no key of its own: once both coordinates are stored, the next read() finds a
    // place.
    GuiProfileWriteData(changes, calculatorSection, "lCalcx", lCalcx);
    GuiProfileWriteData(changes, calculatorSection, "lCalcy", lCalcy);
    GuiProfileWriteStrings(changes, calculatorSection, "szCalcTape", szCalcTape);
}

} // namespace tkracalc
