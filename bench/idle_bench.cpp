#include "bench/process_figures.h"
#include "bench/ratios.h"
#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"

namespace {

using namespace std::chrono_literals;

void idle(benchmark::State& state) {
    const rig::TempFolder folder;
    const rig::Desktop desktop;
    rig::InstalledProgram program(desktop, folder.path());
    program.startUp();
    while (state.KeepRunning()) {
        state.counters["betweenTicks"] = bench::wakeUpsWhileIdle(program, 10s);
        state.counters["perTick"] = bench::wakeUpsWhileIdle(program, 60s) / 4;
    }
}

BENCHMARK(idle)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

std::vector<bench::Target> bench::targets() {
    return {
        {"wake-ups of the idle program between two ticks", "idle:betweenTicks", "", 0},
        {"wake-ups for each tick, with the X server's answer to raising the icon", "idle:perTick", "", 2},
    };
}
