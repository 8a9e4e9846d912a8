/*
 * Times single key presses in a calculator window, once with an empty tape and once with 10,000
 * lines on it, and pairs the two results for comparison.
 */
#include "bench/ratios.h"
#include "calculator/ui/calculator_window.h"
#include "tests/rig/folders.h"
#include "tests/rig/wait.h"
#include "tkraall.h"

#include <QTest>

namespace {

/// Each iteration is one key of a long addition, from the key event until the window has been painted.
void pressKeys(benchmark::State& state, int tapeLines) {
    const rig::TempFolder folder;
    tkraall::start(folder.path());
    {
        const QString line = tkracalc::CalculationLine{"1234.56", tkracalc::Sign::Plus}.text() + '\n';
        // For the empty tape, repeated(0) gives an empty string.
        tkracalc::CalculatorWindow window({.sCalcTape = true, .szCalcTape = line.repeated(tapeLines)}, ".");
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the calculator did not appear");
        // Lets the first painting finish, so that it is not charged to the first key.
        rig::settle();

        const QByteArray keys = "12+34=";
        qsizetype next = 0;
        while (state.KeepRunning()) {
            // Goes round the six keys, so press 7 is the first again, and 120 iterations make 20
            // rounds.
            QTest::keyClick(window.focusWidget(), keys[next++ % keys.size()]);
            rig::settle();
        }
    }
    // The inner block has ended, so the window is destroyed while tkraall is still running.
    tkraall::stop();
}

void keyOnEmptyTape(benchmark::State& state) {
    pressKeys(state, 0);
}

void keyOnLongTape(benchmark::State& state) {
    pressKeys(state, 10'000);
}

BENCHMARK(keyOnEmptyTape)->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(5);
BENCHMARK(keyOnLongTape)->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(5);

} // namespace

std::vector<bench::Target> bench::targets() {
    return {{"a key with 10,000 lines on the tape / with none", "keyOnLongTape", "keyOnEmptyTape", 2}};
}
