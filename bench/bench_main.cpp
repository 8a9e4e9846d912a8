#include "bench/ratios.h"
#include "tests/rig/sandbox.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // The repetitions of a program's benchmarks take turns, so that a change in the machine's load falls on a
    // figure and its yardstick alike. An argument of the same name still has the last word.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    const rig::Sandbox sandbox;
    const QApplication application(count, arguments.data());
    QApplication::setQuitOnLastWindowClosed(false);

    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(bench::targets());
    benchmark::Shutdown();
}
