/*
 * Checks decimal arithmetic by turning text into numbers with GuiVal and results back into text
 * with GuiStr, so the comparisons also fix the printed form, without needless zeros or a minus
 * before zero.
 */
#include "platform/core/scaled.h"
#include "tests/rig/qt_values.h"

#include <gmock/gmock.h>

namespace {

TEST(Scaled, ReadsAsMuchAsIsANumber) {
    // Reading skips blanks in front, takes one sign and stops at the first character that does not
    // fit. An exponent without digits is ignored, so "7e" is 7, and one far out of range gives 0.
    const std::pair<QString, QString> cases[] = {
        {"  -012.500x", "-12.5"},
        {"+.05", "0.05"},
        {"100", "100"},
        {"-0.0", "0"},
        {"1.2.3", "1.2"},
        {"1,5", "1"},
        {"", "0"},
        {".", "0"},
        {"- 1", "0"},
        {"+-1", "0"},
        {"1.5e3", "1500"},
        {"5E-2", "0.05"},
        {"7e", "7"},
        {"e5", "0"},
        {"1e999999999999", "0"},
        {"1e-4000000000", "0"},
        {"010", "10"},
        {"rubbish", "0"},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(GuiStr(GuiVal(text)), number) << text;
}

TEST(Scaled, IsExactAtAnyLength) {
    const QString nines(400, '9');
    EXPECT_EQ(GuiStr(GuiVal(u"0.1") + GuiVal(u"0.2")), "0.3");
    EXPECT_EQ(GuiStr(GuiVal(nines) - GuiVal(u"-1.0")), '1' + QString(400, '0'));
    // With n = 10^400, this is (n - 1) * (1 - 1/n) = n - 2 + 1/n, hence the 8 before the point and
    // the 1 at the very end.
    EXPECT_EQ(GuiStr(GuiVal(nines) * GuiVal('.' + nines)),
              QString(399, '9') + "8." + QString(399, '0') + '1');
    EXPECT_EQ(GuiStr(GuiVal(u"-1.239").truncated(2)), "-1.23");
}

TEST(Scaled, CutsAQuotientByTheLengthsOfItsOperands) {
    // Digits past the cut are dropped, not rounded: 2 / 3 ends in 6.
    const std::array<QString, 3> cases[] = {
        {"2", "3", "0.66666666666"},
        {"-2", "3", "-0.66666666666"},
        {"10", "4", "2.5"},
        {"1", "300", "0.0033333333333"},
        {"1", "0.03", "33.333333333"},
        {"0.01", "3", "0.0033333333333"},
        {"100", "1.5", "66.6666666666"},
        {"1000000000000", "3000000000000", "0.3333333333333"},
        {"1", "0.00000000000003", "33333333333333"},
        {"0", "7", "0"},
    };
    for (const auto& [dividend, divisor, quotient] : cases)
        EXPECT_EQ(GuiStr(GuiVal(dividend).dividedBy(GuiVal(divisor)).value()), quotient) << divisor;
    // A divisor made from nothing gives no value at all, so callers must check before they use the
    // quotient.
    EXPECT_FALSE(GuiVal(u"1").dividedBy({}));
}

} // namespace
