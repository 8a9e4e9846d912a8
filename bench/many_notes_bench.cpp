#include "bench/main_loop.h"
#include "bench/note_files.h"
#include "bench/ratios.h"
#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"
#include "tests/rig/wait.h"

#include <QCoreApplication>
#include <QThread>

#include <unistd.h>

#include <csignal>
#include <tuple>

namespace {

using namespace std::chrono_literals;

/// Far beyond what a start or an end takes here: what takes longer fails the run.
constexpr auto patience = std::chrono::minutes(10);

double seconds(std::chrono::nanoseconds span) {
    return std::chrono::duration<double>(span).count();
}

/// The processor time that the process has used, in all its threads, in seconds.
double processorTime(const QProcess& process) {
    QFile file(QString("/proc/%1/stat").arg(process.processId()));
    file.open(QIODevice::ReadOnly);
    const QByteArray stat = file.readAll();
    // After the name in parentheses, the third field is the state, the 14th and 15th the user's and the
    // system's time in ticks.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) /
           static_cast<double>(::sysconf(_SC_CLK_TCK));
}

enum class Ending { bySignal, byMenu, afterNoteWork };

rig::WindowId iconOf(const rig::Desktop& desktop) {
    rig::WindowId icon;
    for (const rig::WindowId& window : desktop.windows("PM Tackoras")) {
        if (!desktop.property(window, "_NET_WM_WINDOW_TYPE").contains("DIALOG"))
            icon = window;
    }
    return icon;
}

/// Opens the icon's menu and its submenus by the mnemonics before the last.
void openMenu(const rig::Desktop& desktop, const QStringList& mnemonics) {
    desktop.click(desktop.geometry(iconOf(desktop)).center(), 3);
    for (int menus = 1; menus <= mnemonics.size(); ++menus) {
        desktop.waitForMenus(menus);
        if (menus < mnemonics.size())
            desktop.press(mnemonics[menus - 1]);
    }
}

/// The time from pressing the keys until the main loop is idle again.
double secondsUntilIdle(const rig::Desktop& desktop, bench::MainLoopProbe& probe, xcb_window_t window,
                        const QProcess& process, const QString& keys) {
    QElapsedTimer clock;
    clock.start();
    desktop.press(keys);
    return seconds(bench::untilIdle(probe, window, process.processId(), clock));
}

/// Cascades all notes, opens the note list, and shows the first note in it.
void workWithNotes(benchmark::State& state, const rig::Desktop& desktop, bench::MainLoopProbe& probe,
                   xcb_window_t window, const QProcess& process) {
    openMenu(desktop, {"o", "c"});
    state.counters["cascade"] = secondsUntilIdle(desktop, probe, window, process, "c");
    openMenu(desktop, {"o", "n"});
    state.counters["list"] = secondsUntilIdle(desktop, probe, window, process, "n");
    desktop.waitForFocus(desktop.waitForWindow("PM Tackoras - Show Note"));
    desktop.press("Down");
    state.counters["show"] = secondsUntilIdle(desktop, probe, window, process, "Return");
    desktop.waitUntilGone("PM Tackoras - Show Note");
}

/// Starts the program and measures until its main loop is idle once the window manager lists all its windows,
/// then ends it and measures that too.
void measure(benchmark::State& state, const rig::Desktop& desktop, rig::ChildProcess& process,
             const QString& program, const QStringList& arguments, int windowCount, Ending ending) {
    bench::MainLoopProbe probe(desktop.display());
    while (state.KeepRunning()) {
        QElapsedTimer clock;
        clock.start();
        process.launch(program, arguments);
        QList<xcb_window_t> windows;
        if (!rig::waitUntil(
                [&] {
                    windows = probe.windowsOf(process.processId());
                    return windows.size() >= windowCount;
                },
                patience))
            throw std::runtime_error("the windows did not come up");
        state.counters["listed"] = seconds(std::chrono::nanoseconds(clock.nsecsElapsed()));
        state.SetIterationTime(seconds(bench::untilIdle(probe, windows.first(), process.processId(), clock)));
        state.counters["cpu"] = processorTime(process);

        if (ending == Ending::afterNoteWork)
            workWithNotes(state, desktop, probe, windows.first(), process);

        QElapsedTimer end;
        if (ending == Ending::byMenu) {
            openMenu(desktop, {"x"});
            end.start();
            desktop.press("x");
        } else {
            end.start();
            process.sendSignal(SIGTERM);
        }
        if (!rig::waitUntil([&process] { return process.state() == QProcess::NotRunning; }, patience) ||
            process.exitCode() != 0)
            state.SkipWithError("it did not end in order");
        state.counters["end"] = seconds(std::chrono::nanoseconds(end.nsecsElapsed()));
    }
}

void bare(benchmark::State& state) {
    const auto count = static_cast<int>(state.range());
    const rig::Desktop desktop;
    rig::ChildProcess process;
    process.setVariable("DISPLAY", desktop.display());
    process.setVariable("QT_QPA_PLATFORM", "xcb");
    measure(state, desktop, process, QCoreApplication::applicationDirPath() + "/bare_notes",
            {QString::number(count)}, count, Ending::bySignal);
}

void start(benchmark::State& state, Ending ending) {
    const auto count = static_cast<int>(state.range());
    const rig::TempFolder folder;
    const rig::Desktop desktop;
    rig::InstalledProgram program(desktop, folder.path());
    // The very first start has the settings to make.
    program.startUp();
    program.exitByMenu();
    folder.write("rivlet.dat", bench::notesFile(count));
    measure(state, desktop, program, rig::installedFile("tkramain"), {}, count + 1, ending);
}

void notes(benchmark::State& state) {
    start(state, Ending::bySignal);
}

void exitByMenu(benchmark::State& state) {
    start(state, Ending::byMenu);
}

void noteWork(benchmark::State& state) {
    start(state, Ending::afterNoteWork);
}

void withMany(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
}

BENCHMARK(bare)->Arg(50)->Arg(400)->Arg(2000)->Apply(withMany);
BENCHMARK(notes)->Arg(50)->Arg(400)->Arg(2000)->Apply(withMany);
BENCHMARK(exitByMenu)->Arg(2000)->Apply(withMany);
BENCHMARK(noteWork)->Arg(50)->Arg(2000)->Apply(withMany);

} // namespace

std::vector<bench::Target> bench::targets() {
    std::vector<bench::Target> targets;
    for (const char* count : {"50", "400", "2000"}) {
        const std::string notes = std::string("notes/") + count;
        const std::string bare = std::string("bare/") + count;
        targets.push_back(
            {std::string("processor time starting with ") + count + " notes / the bare program's",
             notes + ":cpu", bare + ":cpu", 1.5});
        targets.push_back(
            {std::string("time until the main loop is idle with ") + count + " notes / the bare program's",
             notes, bare, 1.5});
    }
    targets.push_back({"time that SIGTERM takes to end it with 2000 notes / the bare program's",
                       "notes/2000:end", "bare/2000:end", 1.5});
    targets.push_back({"time that Exit takes with 2000 notes / SIGTERM of the bare program",
                       "exitByMenu/2000:end", "bare/2000:end", 1.5});
    // A cascade moves and raises each note, and the list holds an entry for each; showing one is one raise.
    for (const auto& [figure, what, limit] : {std::tuple{"cascade", "cascading", 80.0},
                                              {"list", "opening the note list", 40.0},
                                              {"show", "showing one note from it", 10.0}}) {
        targets.push_back({std::string(what) + " with 2000 notes / with 50",
                           std::string("noteWork/2000:") + figure, std::string("noteWork/50:") + figure,
                           limit});
    }
    return targets;
}
