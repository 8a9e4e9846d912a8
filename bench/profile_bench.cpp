/*
 * Times the listing of all sections of a filled profile against bench::scanBare() on a profile
 * file with the same content. Each benchmark function builds its own LargeProfile before its timed
 * loop, so filling the file is not measured.
 */
#include "bench/bare_sqlite.h"
#include "bench/ratios.h"
#include "platform/core/profile.h"
#include "tests/rig/folders.h"

namespace {

/// 10,000 sections of 32 keys, as in a large schedule.
struct LargeProfile {
    LargeProfile() {
        ProfileChanges changes;
        for (int section = 0; section < 10'000; ++section) {
            for (qint16 key = 0; key < 32; ++key)
                GuiProfileWriteData(changes, QString::number(section), QString("sField%1").arg(key), key);
        }
        if (!profile.commit(changes))
            qFatal("cannot fill the profile");
    }

    // The folder has to be declared before the profile: the profile's path comes from it, and as
    // members are destroyed in reverse, the folder outlives the profile.
    rig::TempFolder folder;
    Profile profile{folder.path("large.ini")};
};

void bareScan(benchmark::State& state) {
    const LargeProfile large;
    bench::scanBare(state, large.profile.path());
}

void readProfile(benchmark::State& state) {
    const LargeProfile large;
    while (state.KeepRunning())
        benchmark::DoNotOptimize(large.profile.sections());
}

BENCHMARK(bareScan)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(15);
BENCHMARK(readProfile)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(15);

} // namespace

std::vector<bench::Target> bench::targets() {
    return {{"reading 320,000 keys / a bare SQLite scan", "readProfile", "bareScan", 1.5}};
}
