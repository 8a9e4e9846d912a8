/*
 * Plays the input as key presses on one engine and checks the tape and the display after each key.
 */
#include "calculator/core/engine.h"
#include "tests/fuzz/fuzzer.h"

#include <QRegularExpression>

using namespace tkracalc;

void tryInput(QByteArrayView input) {
    static const QRegularExpression amount(R"(^-?\d*[.,]?\d*$)");
    // The input's length picks the sign the engine is given: a point if even, a comma if odd.
    Engine engine({input.size() % 2 == 0 ? "." : ","});
    for (const uchar byte : input) {
        for (const TapeEntry& entry : engine.Process_Key(static_cast<Key>(byte % keyCount)).tape) {
            const std::optional<CalculationLine> line = CalculationLine::parse(entry.line.text());
            require(line && line->amount == entry.line.amount, "the tape holds amounts");
        }
        require(amount.match(engine.display()).hasMatch(), "the display holds an amount");
        // Each "*=" doubles the digits.
        if (engine.display().size() > 200)
            return;
    }
}
