#include "bench/note_files.h"
#include "bench/process_figures.h"
#include "bench/ratios.h"
#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"

namespace {

using namespace std::chrono_literals;

void idle(benchmark::State& state) {
    const rig::TempFolder folder;
    folder.write("rivlet.dat", bench::notesFile(5));
    const rig::Desktop desktop;
    rig::InstalledProgram program(desktop, folder.path());
    program.startUp();
    // Its ticks come every 15 seconds from the start, and the wake-ups between them are counted between the
    // first two, when the start is over.
    const QDeadlineTimer firstTickIsOver(17s);
    desktop.waitForWindow("Note 4");
    // The last note has the keyboard after the start, and its cursor blinks as in any text field until the
    // user goes on working in another program.
    rig::ChildProcess elsewhere;
    elsewhere.setVariable("DISPLAY", desktop.display());
    elsewhere.launch("xmessage", {"Another program"});
    desktop.waitForFocus(desktop.waitForWindow("xmessage"));
    bench::pause(std::chrono::milliseconds(firstTickIsOver.remainingTime()));
    while (state.KeepRunning()) {
        state.counters["betweenTicks"] = bench::wakeUpsWhileIdle(program, 10s);
        state.counters["perTick"] = bench::wakeUpsWhileIdle(program, 60s) / 4;
    }
}

BENCHMARK(idle)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

std::vector<bench::Target> bench::targets() {
    return {
        {"wake-ups between two ticks, with five notes open and the keyboard elsewhere", "idle:betweenTicks",
         "", 0},
        {"wake-ups for each tick, with the X server's answer to raising the icon", "idle:perTick", "", 2},
    };
}
