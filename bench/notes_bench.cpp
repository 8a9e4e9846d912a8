#include "bench/note_files.h"
#include "bench/process_figures.h"
#include "bench/ratios.h"
#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

/// The time until the window manager has put up that many windows, and the memory then.
void measureStart(benchmark::State& state, const rig::Desktop& desktop, rig::ChildProcess& process,
                  const QString& program, const QStringList& arguments, int windowCount) {
    rig::ChildProcess spy;
    spy.setVariable("DISPLAY", desktop.display());
    spy.launch("xprop", {"-root", "-spy", "_NET_CLIENT_LIST"});
    spy.waitForReadyRead();
    while (state.KeepRunning()) {
        QElapsedTimer clock;
        clock.start();
        process.launch(program, arguments);
        while (!spy.canReadLine() || spy.readLine().count("0x") < windowCount) {
            if (!spy.canReadLine() && !spy.waitForReadyRead())
                qFatal("the windows did not come up");
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        QThread::sleep(1); // for the painting
        state.counters["kB"] = bench::proportionalSetSize(process);
    }
}

void bare(benchmark::State& state) {
    const auto count = static_cast<int>(state.range());
    const rig::Desktop desktop;
    rig::ChildProcess process;
    process.setVariable("DISPLAY", desktop.display());
    process.setVariable("QT_QPA_PLATFORM", "xcb");
    measureStart(state, desktop, process, QCoreApplication::applicationDirPath() + "/bare_notes",
                 {QString::number(count)}, count);
}

void notes(benchmark::State& state) {
    const auto count = static_cast<int>(state.range());
    const rig::TempFolder folder;
    const rig::Desktop desktop;
    rig::InstalledProgram program(desktop, folder.path());
    // The very first start has the settings to make.
    program.startUp();
    program.exitByMenu();
    folder.write("rivlet.dat", bench::notesFile(count));
    measureStart(state, desktop, program, rig::installedFile("tkramain"), {}, count + 1);
}

void withOneToManyNotes(benchmark::internal::Benchmark* run) {
    run->Arg(1)
        ->Arg(50)
        ->Arg(200)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5);
}

BENCHMARK(bare)->Apply(withOneToManyNotes);
BENCHMARK(notes)->Apply(withOneToManyNotes);

} // namespace

std::vector<bench::Target> bench::targets() {
    return {
        {"starting with 50 notes / a bare program with 50 text fields", "notes/50", "bare/50", 1.3},
        {"memory with 50 notes / that of the bare program", "notes/50:kB", "bare/50:kB", 1.5},
    };
}
