#include "bench/process_figures.h"
#include "bench/ratios.h"
#include "platform/core/profile.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/face_panel.h"
#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"

namespace {

using namespace std::chrono_literals;

/// The main program ticks every 15 seconds from its start, and the wake-ups are counted between its first two
/// ticks, when the start is over.
constexpr std::chrono::seconds afterStart = 17s;
constexpr std::chrono::seconds span = 10s;

enum class Screen { X11, None };

/// The wake-ups in each second of the program with that applet resumed. On X11 they include Qt's wait for the
/// server to release the picture before each repaint; with no screen they are the program's own alone.
double wakeUpsPerSecond(const QString& runningFlag, Screen screen) {
    const rig::TempFolder folder;
    Profile settings(folder.path("tkraall.ini"));
    ProfileChanges changes;
    GuiProfileWriteData(changes, "Rivlet", runningFlag, true);
    if (!settings.commit(changes))
        throw std::runtime_error("cannot prepare the settings");

    const rig::Desktop desktop;
    rig::InstalledProgram program(desktop, folder.path());
    if (screen == Screen::None) {
        program.setVariable("DISPLAY", {});
        program.setVariable("QT_QPA_PLATFORM", "offscreen");
    }
    program.launch(rig::installedFile("tkramain"));
    rig::waitOrThrow([&settings] { return !settings.section("PMStart").isEmpty(); }, "the start");
    bench::pause(afterStart);
    return bench::wakeUpsWhileIdle(program, span) / span.count();
}

void wakeUps(benchmark::State& state) {
    while (state.KeepRunning()) {
        state.counters["clock"] = wakeUpsPerSecond("tkraclok", Screen::None);
        state.counters["clockOnX11"] = wakeUpsPerSecond("tkraclok", Screen::X11);
        state.counters["stopwatch"] = wakeUpsPerSecond("tkrastop", Screen::X11);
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
