/*
 * Measures how fast the calendar answers a key, for turning the month and for selecting a day,
 * with 1,000 and with 10,000 items. OpenScheduler fills a store, starts the library and opens the
 * window before the timed loop begins. The figures are then held against a bare scan of an equal
 * store and against each other, to show how the time grows with the number of items.
 */
#include "bench/bare_sqlite.h"
#include "bench/ratios.h"
#include "scheduler/ui/library.h"
#include "services/core/item_keys.h"
#include "services/core/recurrence.h"
#include "tests/rig/folders.h"
#include "tests/rig/widgets.h"
#include "tkraall.h"
#include "tkrapim.h"

namespace {

/// All kinds of repetition, starting over the past year. None falls on a Sunday, so that the calendar can
/// never stop early because every day is marked.
_SCHEDULED mixedItem(qint16 id) {
    _SCHEDULED item;
    item.sID = id;
    // 7919 and 10,000 have no common factor, so ids up to 10,000 get distinct titles in mixed
    // order: 1 gives 7919, 2 gives 5838.
    item.szTitle = QString("Item %1").arg(id * 7919 % 10'000);
    item.szProgNote = "Something to remember";
    item.sIcon = static_cast<qint16>(ICON_FIRST + id % 30);
    item.sValidWeekdays = {0, 1, 1, 1, 1, 1, 1};
    item.sMMDuration = static_cast<qint16>(id % 3 * 20);
    // The minus binds before the remainder, so the offset lies between -364 and 0 days. Item 400
    // starts 35 days ago at 16:40.
    recurrence::setOccurrence(item, fromDate(QDate::currentDate().addDays(-id % 365), {id % 24, id % 60}));

    // Four successive ids share a variant while sOption runs through 0 to 3, so each kind meets
    // the same variants: ids 4 to 7 all have variant 1.
    const int variant = id / 4;
    item.sOption = static_cast<qint16>(id % 4);
    item.sHours = 6;
    item.sDays = static_cast<qint16>(variant % 4);
    // Read after setOccurrence(), as nothing else here sets sDay.
    item.sDateDate = item.sDay;
    item.sDateMonth = static_cast<qint16>(variant % 12);
    item.sWeekmonth = static_cast<qint16>(variant % 8);
    item.sWeekdayNumber =
        static_cast<qint16>(item.sWeekmonth < WEEK_MONTH_FIRST_MONTHLY ? 0 : 1 + variant % 5);
    return item;
}

/// The scheduler window on a store of that many items.
class OpenScheduler {
public:
    explicit OpenScheduler(qint64 count) {
        ProfileChanges changes;
        // Ids are cast to qint16, so a count above 32,767 would give repeated or negative ones.
        for (int id = 1; id <= count; ++id)
            tkraall::writeItem(changes, mixedItem(static_cast<qint16>(id)));
        if (!Profile(storePath()).commit(changes))
            qFatal("cannot fill the store");
        tkraall::start(m_folder.path());
        tkrapim::start();
        tkrapim::PIM_Start();
        // Lets the work of opening finish before a benchmark starts its clock.
        rig::settle();
    }

    ~OpenScheduler() {
        tkrapim::stop();
        tkraall::stop();
    }

    // A copy would stop the library a second time when it is destroyed.
    Q_DISABLE_COPY_MOVE(OpenScheduler)

    QString storePath() const { return m_folder.path(tkraall::itemFileName); }

private:
    rig::TempFolder m_folder;
};

/// Presses the two keys in the calendar by turns. Each press includes painting what has changed.
void pressByTurns(benchmark::State& state, Qt::Key there, Qt::Key back) {
    const OpenScheduler scheduler(state.range());
    QWidget* days = rig::child(tkrapim::library().scheduler, "days");
    // At a weekend the start is moved two presses to the left, so that the measured presses keep
    // away from Sunday, which has no items.
    if (QDate::currentDate().dayOfWeek() >= Qt::Saturday) {
        QTest::keyClick(days, Qt::Key_Left);
        QTest::keyClick(days, Qt::Key_Left);
    }
    while (state.KeepRunning()) {
        QTest::keyClick(days, there);
        rig::settle();
        // Going there and back keeps the calendar around the same place; 20 presses one way would
        // move it ever further from the items' dates.
        std::swap(there, back);
    }
}

void bareScan(benchmark::State& state) {
    const OpenScheduler scheduler(10'000);
    bench::scanBare(state, scheduler.storePath());
}

void turnMonth(benchmark::State& state) {
    pressByTurns(state, Qt::Key_PageDown, Qt::Key_PageUp);
}

void selectDay(benchmark::State& state) {
    pressByTurns(state, Qt::Key_Right, Qt::Key_Left);
}

BENCHMARK(bareScan)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(turnMonth)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(selectDay)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

} // namespace

std::vector<bench::Target> bench::targets() {
    // The number after the slash is the benchmark's Arg, as RatioReporter joins it to the name.
    return {
        {"turning the month with 10,000 items / a bare SQLite scan", "turnMonth/10000", "bareScan", 2},
        {"turning the month, 10,000 items / 1,000 items", "turnMonth/10000", "turnMonth/1000", 12},
        {"selecting a day with 10,000 items / a bare SQLite scan", "selectDay/10000", "bareScan", 2},
        {"selecting a day, 10,000 items / 1,000 items", "selectDay/10000", "selectDay/1000", 12},
    };
}
