#include "bench/ratios.h"
#include "tests/rig/sandbox.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    const rig::Sandbox sandbox;
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(bench::targets());
    benchmark::Shutdown();
}
