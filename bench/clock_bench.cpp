#include "bench/process_figures.h"
#include "bench/ratios.h"
#include "platform/core/profile.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/face_panel.h"
#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"

namespace {

using namespace std::chrono_literals;

/// It ends before the first of the main program's own ticks.
constexpr std::chrono::seconds span = 10s;

/// The wake-ups in each second of the program with that applet resumed.
double wakeUpsPerSecond(const QString& runningFlag, const QString& title) {
    const rig::TempFolder folder;
    ProfileChanges changes;
    GuiProfileWriteData(changes, "Rivlet", runningFlag, true);
    if (!Profile(folder.path("tkraall.ini")).commit(changes))
        throw std::runtime_error("cannot prepare the settings");

    const rig::Desktop desktop;
    rig::InstalledProgram program(desktop, folder.path());
    program.startUp();
    desktop.waitForFocus(desktop.waitForWindow(title));
    return bench::wakeUpsWhileIdle(program, span) / span.count();
}

void wakeUps(benchmark::State& state) {
    while (state.KeepRunning()) {
        state.counters["clock"] = wakeUpsPerSecond("tkraclok", "Clock");
        state.counters["stopwatch"] = wakeUpsPerSecond("tkrastop", "Stopwatch");
    }
}

void newTime(benchmark::State& state) {
    FacePanel panel;
    panel.setDigital(true);
    panel.resize(300, 30);
    panel.show();
    int rimPaints = 0;
    hookEvent(&panel, QEvent::Paint, [&rimPaints](QEvent*) {
        ++rimPaints;
        return false;
    });
    rig::waitOrThrow([&rimPaints] { return rimPaints > 0; }, "the panel");
    rig::settle();

    rimPaints = 0;
    QTime time(9, 0);
    while (state.KeepRunning()) {
        time = time.addSecs(1);
        panel.setText("Wed 31/01/24 " + time.toString());
        rig::settle();
    }
    state.counters["rimPaints"] = rimPaints;
}

BENCHMARK(wakeUps)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(newTime)->Unit(benchmark::kMicrosecond);

} // namespace

std::vector<bench::Target> bench::targets() {
    return {
        {"wake-ups for each tick of the clock", "wakeUps:clock", "", 1},
        {"wake-ups in each second of a stopped stopwatch", "wakeUps:stopwatch", "", 0},
        {"repaints of more than the clock's face", "newTime:rimPaints", "", 0},
    };
}
