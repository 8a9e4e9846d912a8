/*
 * Measures what a scan costs the running library, once with nothing due and once with every item's
 * moment passed, beside a bare read of the same store. A Schedule fills a store in a temporary
 * folder, starts the library on it and stops it at the end, all outside the timed loops. The names
 * given to the benchmarks are those that targets() looks up, so the two must be changed together.
 */
#include "bench/bare_sqlite.h"
#include "bench/ratios.h"
#include "scheduler/ui/library.h"
#include "services/core/item_keys.h"
#include "services/core/recurrence.h"
#include "tests/rig/folders.h"
#include "tests/rig/wait.h"
#include "tkraall.h"
#include "tkrapim.h"

#include <QDir>

namespace {

const GuiDateTime firstDay = GuiMakeDateTime(2024, 3, 5);

/// The running library, with items of all four kinds spread over a year.
struct Schedule {
    explicit Schedule(qint16 count) {
        ProfileChanges changes;
        // The count must stay below 32,767, the largest qint16, because id has to go one past it
        // to end the loop.
        for (qint16 id = 1; id <= count; ++id) {
            const auto cycle = [id](int length) { return static_cast<qint16>(id % length); };
            _SCHEDULED item{.sID = id,
                            .szTitle = QString("Item %1").arg(id),
                            .szEvent = "Meeting",
                            .sOption = cycle(4),
                            .sDays = cycle(31),
                            .sDateMonth = cycle(23),
                            .sWeekmonth = cycle(15),
                            .sWeekdayNumber = cycle(5)};
            item.sValidWeekdays.fill(1);
            // The moments run from firstDay to just under 365 days later: item 400 falls 35 days
            // and 12/97 of a day after it. So a scan at firstDay - 1 comes before them all, and
            // one at firstDay + 400 after them all.
            recurrence::setOccurrence(item, firstDay + cycle(365) + cycle(97) / 97.0);
            tkraall::writeItem(changes, item);
        }
        // The store is filled before the library starts, so that loading the container finds the
        // items.
        if (!Profile(path()).commit(changes))
            qFatal("cannot fill the store");
        tkraall::start(folder.path());
        tkrapim::start();
        tkrapim::Scheduler_LoadContainer();
    }

    ~Schedule() {
        // Stopped in the reverse order of the start. The folder is a member, and so it is removed
        // only after both calls.
        tkrapim::stop();
        tkraall::stop();
    }

    QString path() const { return folder.path(tkraall::itemFileName); }

    rig::TempFolder folder;
};

void bareRead(benchmark::State& state) {
    const Schedule schedule(10'000);
    bench::scanBare(state, schedule.path());
}

/// Each file of the folder with the moment it was last changed.
QStringList filesAndTimes(const rig::TempFolder& folder) {
    QStringList files;
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        files += file.fileName() + ' ' + QString::number(file.lastModified().toMSecsSinceEpoch());
    return files;
}

template <qint16 Count>
void scanNothingDue(benchmark::State& state) {
    const Schedule schedule(Count);
    // Taken once the library is up, so that files written while it starts do not count.
    const QStringList before = filesAndTimes(schedule.folder);
    while (state.KeepRunning())
        tkrapim::library().scanner.scan(firstDay - 1);
    rig::settle();
    // A file counts if it is new or its time has changed, and once at most, however often it was
    // written.
    state.counters["changedFiles"] = static_cast<double>(std::ranges::count_if(
        filesAndTimes(schedule.folder), [&before](const QString& file) { return !before.contains(file); }));
}

/// How long the windows wait, at the most, while all the items fire or count down.
void turnWithAllDue(benchmark::State& state) {
    const Schedule schedule(10'000);
    tkrapim::Scanner& scanner = tkrapim::library().scanner;
    while (state.KeepRunning()) {
        scanner.scan(firstDay + 400);
        state.PauseTiming();
        // The scan goes on after scan() returns. Waiting for its end with the clock stopped keeps
        // the rest out of the figure and the next scan from overlapping this one.
        rig::waitOrThrow([&scanner] { return !scanner.isRunning(); }, "the end of the scan");
        state.ResumeTiming();
    }
}

BENCHMARK(bareRead)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(scanNothingDue<1000>)
    ->Name("scan1000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(9);
BENCHMARK(scanNothingDue<10'000>)
    ->Name("scan10000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(9);
BENCHMARK(turnWithAllDue)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

std::vector<bench::Target> bench::targets() {
    // Ten times the items may take twelve times as long, so growth in proportion passes. The last
    // target has no baseline: its median must be 0 itself.
    return {{"a scan of 10,000 items with nothing due / a bare SQLite read", "scan10000", "bareRead", 2},
            {"that scan / one of 1,000 items", "scan10000", "scan1000", 12},
            {"files written by 200 scans of 10,000 items with nothing due", "scan10000:changedFiles", "", 0}};
}
