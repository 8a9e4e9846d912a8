#include "bench/note_files.h"
#include "bench/process_figures.h"
#include "bench/ratios.h"
#include "platform/core/profile.h"
#include "services/core/item_keys.h"
#include "services/core/recurrence.h"
#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"

namespace {

using namespace std::chrono_literals;

/// In kilobytes. A window left behind at each opening holds tens of them, so 200 would pass this many times
/// over.
constexpr double allowedGrowth = 256;

struct Applet {
    const char* name;
    const char* counter;
    const char* mnemonic;
    const char* title;
};

/// As the icon's menu lists them.
constexpr Applet applets[] = {
    {"scheduler", "scheduler", "s", "PM Tackoras - Scheduler"},
    {"Event Log", "eventLog", "e", "PM Tackoras - Event Log"},
    {"address book", "addressBook", "a", "PM Tackoras - Address Book"},
    {"calculator", "calculator", "c", "Calculator"},
    {"clock", "clock", "l", "Clock"},
    {"stopwatch", "stopwatch", "w", "Stopwatch"},
    {"settings notebook", "notebook", "t", "PM Tackoras - Settings"},
};

/// The program's own memory, once it has been still for a moment.
double settledMemory(const rig::InstalledProgram& program) {
    bench::wakeUpsWhileIdle(program, 1s);
    return bench::anonymousMemory(program);
}

/// Opens the applet from the icon's menu, as a user would, and closes it by its title bar.
class AppletUser {
public:
    AppletUser(const rig::Desktop& desktop, const rig::InstalledProgram& program)
        : m_desktop(desktop), m_icon(desktop.geometry(program.icon()).center()) {}

    void openAndClose(const Applet& applet) const {
        const qsizetype before = visibleWindows();
        m_desktop.click(m_icon, 3);
        rig::waitOrThrow([&] { return visibleWindows() > before; }, "the icon's menu");
        m_desktop.press(applet.mnemonic);
        m_desktop.close(m_desktop.waitForWindow(applet.title));
        m_desktop.waitUntilGone(applet.title);
    }

private:
    qsizetype visibleWindows() const {
        return m_desktop.run("xdotool", {"search", "--onlyvisible", "--class", "."}).count('\n');
    }

    const rig::Desktop& m_desktop;
    QPoint m_icon;
};

void openings(benchmark::State& state) {
    const rig::TempFolder folder;
    folder.write("rivlet.dat", bench::notesFile(5));
    const rig::Desktop desktop;
    rig::InstalledProgram program(desktop, folder.path());
    program.startUp();
    desktop.waitForWindow("Note 4");
    const AppletUser user(desktop, program);
    while (state.KeepRunning()) {
        for (const Applet& applet : applets) {
            // The first openings fill the caches of fonts, pictures and libraries.
            for (int time = 0; time < 10; ++time)
                user.openAndClose(applet);
            const double before = settledMemory(program);
            for (int time = 0; time < state.range(); ++time)
                user.openAndClose(applet);
            state.counters[applet.counter] = settledMemory(program) - before;
        }
    }
}

/// Items that come due long after the week, so that every scan looks at all of them and none fires.
QByteArray laterItems() {
    ProfileChanges changes;
    for (qint16 id = 1; id <= 200; ++id) {
        _SCHEDULED item{.sID = id, .szTitle = QString("Item %1").arg(id), .szEvent = "Meeting"};
        item.sValidWeekdays.fill(1);
        recurrence::setOccurrence(item, GuiMakeDateTime(2025, 1 + id % 12, 1 + id % 28) + id % 97 / 97.0);
        tkraall::writeItem(changes, item);
    }
    const rig::TempFolder folder;
    if (!Profile(folder.path("items.ini")).commit(changes))
        throw std::runtime_error("cannot prepare the items");
    return folder.read("items.ini");
}

/// The clock and five notes are open and the program ticks through a week, 5,000 times as fast as the wall.
void week(benchmark::State& state) {
    constexpr int speed = 5000;
    constexpr std::chrono::milliseconds day = std::chrono::milliseconds(24h) / speed;
    const rig::TempFolder folder;
    folder.write("rivlet.dat", bench::notesFile(5));
    folder.write(tkraall::itemFileName, laterItems());
    ProfileChanges changes;
    GuiProfileWriteData(changes, "Rivlet", "tkraclok", true);
    GuiProfileWriteData(changes, "PMClock", "sUpdate", qint16{60});
    if (!Profile(folder.path("tkraall.ini")).commit(changes))
        throw std::runtime_error("cannot prepare the settings");

    const rig::Desktop desktop;
    rig::InstalledProgram program(desktop, folder.path());
    program.fakeTime(QString("@2024-03-04 08:00:00 x%1").arg(speed));
    program.startUp();
    desktop.waitForWindow("Clock");
    desktop.waitForWindow("Note 4");
    while (state.KeepRunning()) {
        bench::pause(day);
        const double before = bench::anonymousMemory(program);
        bench::pause(7 * day);
        state.counters["growth"] = bench::anonymousMemory(program) - before;
    }
}

BENCHMARK(openings)->Arg(200)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(week)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

std::vector<bench::Target> bench::targets() {
    std::vector<Target> growths;
    for (const Applet& applet : applets) {
        growths.push_back(
            {QString("kB of growth over 200 openings and closings of the %1").arg(applet.name).toStdString(),
             std::string("openings/200:") + applet.counter, "", allowedGrowth});
    }
    growths.push_back({"kB of growth over a simulated week with the clock and notes open", "week:growth", "",
                       allowedGrowth});
    return growths;
}
