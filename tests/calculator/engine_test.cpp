/*
 * Feeds strings of key characters to an engine and compares its display, and in most tests its
 * tape, with what is expected. The tables go through check(), which replays the keys and builds
 * the tape from the entries that each key returns. The last two tests press the keys themselves,
 * to hand a value over to a second engine and to see which key reports a division by zero.
 */
#include "tests/calculator/engine_keys.h"
#include "tests/rig/qt_values.h"

#include <gmock/gmock.h>

namespace tkracalc {
namespace {

// A row of the tables. A character in keys that is neither a digit nor in the map of keyOf() makes
// at() throw, so a mistyped row cannot pass.
struct Case {
    const char* what;
    QString keys;
    QString display;
    /// The lines without their padding, with "|" between them.
    QString tape;
};

// Each row has an engine of its own, so memory, mode and a pending operation cannot pass from one
// row to the next.
void check(const QString& separator, std::initializer_list<Case> cases) {
    for (const Case& example : cases) {
        Engine engine({separator});
        QStringList tape;
        for (const QChar key : example.keys) {
            // An entry either replaces the last line or is added: in "7+-2=" the "-" turns "7 +"
            // into "7 -", so the "+" leaves no line.
            for (const TapeEntry& entry : press(engine, key).tape) {
                if (const auto amended = amendedLine(tape.value(tape.size() - 1), entry))
                    tape.last() = *amended;
                else
                    tape += entry.line.text();
            }
        }
        // The padding goes only after the last key, because amendedLine() is given the lines as
        // text() wrote them.
        for (QString& line : tape)
            line = line.trimmed();
        EXPECT_EQ(engine.display(), example.display) << example.what;
        EXPECT_EQ(tape.join('|'), example.tape) << example.what;
    }
}

// There is no precedence: "2+3*4=" is (2+3)*4 = 20. An operator followed at once by "=" uses its
// left operand twice, so "2*=" is 2*2.
TEST(Engine, Calculates) {
    check(".", {
                   {"chains left to right", "2+3*4=", "20", "2 +|3 x|4 =|20"},
                   {"a second operator replaces the first", "7+-2=", "5", "7 -|2 =|5"},
                   {"also after a subtotal", "2+3*-/2=", "2.5", "2 +|3 ÷|2 =|2.5"},
                   {"goes on from a result", "12+3=+5=", "20", "12 +|3 =|15 +|5 =|20"},
                   {"a digit after a result starts afresh", "2+3=4*2=", "8", "2 +|3 =|5|4 x|2 =|8"},
                   {"no leading zeros, one separator", "00.5.0+1.=", "1.5", ".50 +|1 =|1.5"},
                   {"cuts a quotient", "1/3=", ".33333333333", "1 ÷|3 =|.33333333333"},
                   {"a negative fraction", "1-1.5=", "-0.5", "1 -|1.5 =|-0.5"},
                   {"zero is on the tape", "5-5=", "", "5 -|5 =|0"},
                   {"also as an operand", "5*0=+.=", "", "5 x|0 =|0 +|0 =|0"},
                   {"= alone keeps the amount", "5=", "5", "5 =|5"},
                   {"and the result", "2+3==", "5", "2 +|3 =|5 =|5"},
                   {"an operand used twice", "2*=", "4", "2 x|2 =|4"},
                   {"Escape keeps the operation", "2+3E4=", "6", "2 +|4 =|6"},
                   {"a second Escape does not", "2+3EE-4=", "-4", "2 +|0 -|4 =|-4"},
                   {"Backspace", "123<+45<<<<6=", "18", "12 +|6 =|18"},
                   {"Backspace on a result", "100+23=<+1=", "13", "100 +|23 =|123|12 +|1 =|13"},
                   {"a long amount is whole", "9999999999*9999999999=", "99999999980000000001",
                    "9999999999 x|9999999999 =|99999999980000000001"},
               });
}

// With + and - the percentage is of the left operand: 200+5% is 200+10. With * and / it is a plain
// factor: 200/0.05 is 4000. In the last row 999.99*1.1255 is 1125.488745, cut to 1125.48 where
// rounding would give 1125.49.
TEST(Engine, PercentFollowsThePendingOperator) {
    check(".", {
                   {"surcharge", "200+5%", "210", "200 +|5 %|210"},
                   {"discount", "200-5%", "190", "200 -|5 %|190"},
                   {"share", "200*5%", "10", "200 x|5 %|10"},
                   {"whole", "200/5%", "4000", "200 ÷|5 %|4000"},
                   {"without one it adds to the last left operand", "2+3=50%", "3", "2 +|3 =|5|50 %|3"},
                   {"only the result is cut", "F99999+1255%", "1125.48", "999.99 +|12.55 %|1125.48"},
               });
}

// In financial mode the digits count cents, so "F1250" is 12,50, and the decimal key enters two
// zeros. Results are cut, not rounded: -2/3 gives -0,66.
TEST(Engine, FinancialModeAndTheNationalSeparator) {
    check(",", {
                   {"a comma", "1.5*3=", "4,5", "1,5 x|3 =|4,5"},
                   {"two implied decimals", "F5", ",05", ""},
                   {"the 00 key", "F125.", "125,00", ""},
                   {"a result has the comma too", "F1250+1=", "12,51", "12,50 +|,01 =|12,51"},
                   {"and goes on with it", "F1250+1=*200=", "25,02", "12,50 +|,01 =|12,51 x|2,00 =|25,02"},
                   {"no cent is lost", "F123456789+1=", "1234567,90", "1234567,89 +|,01 =|1234567,90"},
                   {"cuts towards zero", "F-200/300=", "-0,66", ",00 -|2,00 ÷|3,00 =|-0,66"},
                   {"and has no minus zero", "F-1/300=", "0,00", ",00 -|,01 ÷|3,00 =|0,00"},
                   {"Backspace shows what will be used", "F1250<+", "1,25", "1,25 +"},
                   {"Backspace on a result", "F1250+1=<", "1,25", "12,50 +|,01 =|12,51"},
                   {"a cleared amount", "F5+7E=", "0,05", ",05 +|,00 =|0,05"},
                   {"a percentage", "F20000+500%", "210,00", "200,00 +|5,00 %|210,00"},
                   {"the switch abandons the sum", "2+3FF", "0", "2 +"},
               });
}

// Memory keeps more than financial mode shows: 12.509 is recalled as 12.50, yet is whole again
// once the mode is switched back.
TEST(Engine, Memory) {
    check(".", {
                   {"adds and subtracts", "7PE2NEM", "5", ""},
                   {"a recalled amount is the operand", "7PEE2+M+1=", "10", "2 +|7 +|1 =|10"},
                   {"a second press clears it", "7PMME1PEM", "1", ""},
                   {"but not after another key", "7PM+M", "7", "7 +"},
                   {"empty, it does nothing", "3M", "3", ""},
                   {"is cut for financial mode", "12.509PFM", "12.50", ""},
                   {"but only in the display", "12.509PFMFM", "12.509", ""},
                   {"M+ ends the amount", "EE7.25P12+3=", "15", "12 +|3 =|15"},
                   {"and so does M-", "5N5", "5", ""},
                   {"and a recall", "3PE5M4", "4", ""},
                   {"a digit after them leaves the memory", "5P6N7M", "-1", ""},
                   {"an ended amount is still the operand", "12+7.25P+1=", "20.25", "12 +|7.25 +|1 =|20.25"},
                   {"and so is a result", "2+3=P+1=", "6", "2 +|3 =|5 +|1 =|6"},
                   {"M+ after an operator takes nothing from it", "12+P-2=", "10", "12 -|2 =|10"},
               });
}

// What is carried over is the left operand, not an unfinished entry: "100+23" resumes with 100.
// The value is stored with a point whatever the separator, and the mode is handed over beside it,
// so that 25 is shown as 25.00.
TEST(Engine, ANewEngineResumesWithTheResultOrTheWaitingOperand) {
    const struct {
        QString separator;
        QString keys;
        /// As it is stored.
        QString value;
        QString display;
    } cases[] = {
        {".", "100+23=", "123", "123"},     {".", "100+23", "100", "100"},
        {".", "100+", "100", "100"},        {".", "7", "7", "7"},
        {".", "F1250*200=", "25", "25.00"}, {",", "F1250+1=", "12.51", "12,51"},
        {",", "F1250+1", "12.5", "12,50"},  {",", "F-1/3=", "-0.33", "-0,33"},
        {",", "1.5*3=", "4.5", "4,5"},
    };
    for (const auto& [separator, keys, value, display] : cases) {
        Engine engine({separator});
        for (const QChar key : keys)
            press(engine, key);
        EXPECT_EQ(GuiStr(engine.lastValue()), value) << keys;
        EXPECT_EQ(Engine({separator, engine.isFinancial()}, engine.lastValue()).display(), display) << keys;
    }
}

// The zero itself reports nothing; the key that carries out the division does. The sum after it
// starts from zero, so "+2=" gives 2.
TEST(Engine, GoesOnWithZeroAfterADivisionByZero) {
    for (const QChar last : QString("=%+")) {
        Engine engine;
        for (const QChar key : QString("8/0"))
            EXPECT_FALSE(press(engine, key).dividedByZero);
        EXPECT_TRUE(press(engine, last).dividedByZero);
        for (const QChar key : QString("+2="))
            EXPECT_FALSE(press(engine, key).dividedByZero);
        EXPECT_EQ(engine.display(), "2");
    }
}

} // namespace
} // namespace tkracalc
