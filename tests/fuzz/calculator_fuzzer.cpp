#include "tests/calculator/engine_keys.h"
#include "tests/fuzz/fuzzer.h"

#include <QRegularExpression>

using namespace tkracalc;

void tryInput(QByteArrayView input) {
    static const QString keys = "0123456789+-*/%=.<EFMPN";
    static const QRegularExpression amount(R"(^-?\d*[.,]?\d*$)");
    Engine engine({input.size() % 2 == 0 ? "." : ","});
    for (const uchar byte : input) {
        for (const TapeEntry& entry : press(engine, keys[byte % keys.size()]).tape) {
            const std::optional<CalculationLine> line = CalculationLine::parse(entry.line.text());
            require(line && line->amount == entry.line.amount, "the tape holds amounts");
        }
        require(amount.match(engine.display()).hasMatch(), "the display holds an amount");
        // Each "*=" doubles the digits.
        if (engine.display().size() > 200)
            return;
    }
}
