// Each save is tried again and again with one more of its calls on the disk failing: the first open, the
// first write, the second write, the sync, the rename, and so on, until one runs through without reaching
// the failure. After each, the files must hold what they held before or what the save was to leave, never a
// mix, and nothing set aside as damaged; the save must have said that it failed, or have done all of it; and
// the same stores must then carry it out, as the program would at the next try. A save that runs through must
// have put everything on the disk before it returns, and the contents of every file before the rename that
// puts the file in place.

#include "addressbook/core/address_sections.h"
#include "addressbook/core/address_store.h"
#include "platform/core/date_texts.h"
#include "platform/core/files.h"
#include "scheduler/core/log_file.h"
#include "tests/crash/stores.h"
#include "tests/failed_writes/failing_calls.h"
#include "tests/rig/folders.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using crash::Kind;
using crash::Workload;
using rig::FailingCalls;
using rig::TempFolder;

/// A save must be done within these many calls; beyond, something is wrong with the count.
constexpr int mostCalls = 500;

void copyFolder(const TempFolder& from, const TempFolder& to) {
    for (const QString& name : from.names())
        to.write(name, from.read(name));
}

QByteArray contentsOf(const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// What a save must never leave behind: a file set aside as damaged, or one that is none of ours. A journal
/// of SQLite's is taken back by the next reader.
QStringList leftovers(const TempFolder& folder) {
    static const QStringList ours = {"rivlet.dat",  "tkraall.ini", "tkrapim.ini", "tkraadd.dat",
                                     "tkraadd.ini", "pmevent.log", "pmevent.old", "addresses.txt"};
    QStringList names = folder.names();
    names.removeIf([](const QString& name) { return ours.contains(name) || name.endsWith("-journal"); });
    return names;
}

QSet<QString> sectionsInUse(const QString& folder) {
    QSet<QString> inUse;
    for (const ProfileSection& section : Profile(QDir(folder).filePath("tkraadd.ini")).sections()) {
        if (tkrabook::isInUse(section))
            inUse += section.name();
    }
    return inUse;
}

/// Every address names a section that holds its texts, and every section in use belongs to an address but
/// those of `earlier`: the section that an address had before an edit or a removal may stay behind, unread.
QStringList disagreements(const QString& folder, const QSet<QString>& earlier) {
    QStringList found;
    tkrabook::AddressStore store(folder);
    if (const Status opened = store.OpenDataFile(); !opened)
        return {opened.message()};
    QSet<QString> named;
    for (const tkrabook::_ADDRESSES& address : store.addresses())
        named += address.pINI;
    const QSet<QString> inUse = sectionsInUse(folder);
    for (const QString& name : named - inUse)
        found += "an address names the section " + name + ", which holds nothing";
    for (const QString& name : inUse - named - earlier)
        found += "no address names the section " + name;
    return found;
}

/// Runs `save` in a copy of `before` with its `failing`th call failing, and checks what it leaves. Returns
/// whether a call failed, that is, whether there are more to try.
bool tryFailing(int failing, const TempFolder& before, const std::function<Status(const QString&)>& open,
                const std::function<Status()>& save, const std::function<QString(const QString&)>& contents,
                const QStringList& possible) {
    const TempFolder folder;
    copyFolder(before, folder);
    FailingCalls calls(folder.path());
    EXPECT_TRUE(open(folder.path())) << "opening";
    calls.arm(failing);
    const Status saved = save();
    calls.disarm();
    const QString failed = calls.failed();
    const QString step = failed.isEmpty() ? QString("with no call failing") : "when " + failed + " failed";
    if (failed.isEmpty()) {
        EXPECT_TRUE(saved) << saved.message().toStdString();
        EXPECT_EQ(calls.unsafeSwitches(), QStringList());
        EXPECT_EQ(calls.unsynced(), QStringList()) << "still in the cache when the save returned";
    }
    const QString found = contents(folder.path());
    // A save that says that it has succeeded has done all of it.
    if (saved)
        EXPECT_EQ(found, possible.last()) << step.toStdString() << ", and the save succeeded";
    else
        EXPECT_TRUE(possible.contains(found)) << step.toStdString() << " the files hold\n"
                                              << found.toStdString();
    EXPECT_EQ(leftovers(folder), QStringList()) << step.toStdString();
    if (!saved) {
        // The program goes on, and the next try of the same save succeeds.
        const Status again = save();
        EXPECT_TRUE(again) << step.toStdString() << ", then " << again.message().toStdString();
        EXPECT_EQ(contents(folder.path()), possible.last()) << step.toStdString() << ", then saved again";
    }
    return !failed.isEmpty();
}

void tryEveryCall(const TempFolder& before, const std::function<Status(const QString&)>& open,
                  const std::function<Status()>& save, const std::function<QString(const QString&)>& contents,
                  const QStringList& possible) {
    int failing = 1;
    while (tryFailing(failing, before, open, save, contents, possible) && failing < mostCalls)
        ++failing;
    EXPECT_LT(failing, mostCalls);
    EXPECT_GT(failing, 1) << "no call of the save was seen";
}

QString observedLines(Kind kind, const QString& folder) {
    const crash::Observation seen = crash::observed(kind, folder);
    return seen.failure.isEmpty() ? seen.lines.join('\n') : "failure: " + seen.failure;
}

class EachKind : public testing::TestWithParam<Kind> {};

TEST_P(EachKind, EveryCallOfEachStepFailsOnce) {
    const Kind kind = GetParam();
    const TempFolder before;
    Workload workload(kind);
    // Saves 1 to 6 add, add, change, add, remove and change; the first makes the data file.
    while (workload.saves() < 6) {
        SCOPED_TRACE("save " + std::to_string(workload.saves() + 1));
        std::unique_ptr<crash::Stores> stores;
        Workload after = workload;
        after.advance();
        const QStringList possible = {workload.expected().join('\n'), after.expected().join('\n')};
        const QSet<QString> earlier =
            kind == Kind::Addresses ? sectionsInUse(before.path()) : QSet<QString>();
        tryEveryCall(
            before,
            [&stores](const QString& folder) {
                stores = std::make_unique<crash::Stores>(folder);
                return stores->opening();
            },
            [&] { return stores->save(workload); },
            [kind, &earlier](const QString& folder) {
                QString lines = observedLines(kind, folder);
                if (kind == Kind::Addresses && QFile::exists(QDir(folder).filePath("tkraadd.dat")))
                    lines += disagreements(folder, earlier).join('\n');
                return lines;
            },
            possible);

        crash::Stores lasting(before.path());
        ASSERT_TRUE(lasting.save(workload));
        workload.advance();
    }
}

INSTANTIATE_TEST_SUITE_P(FailedWrites, EachKind, testing::ValuesIn(crash::allKinds),
                         [](const auto& kind) { return crash::nameOf(kind.param).toStdString(); });

TEST(FailedWrites, ALogIsArchivedAndAddedToLineByLine) {
    const TempFolder before;
    const QByteArray oldLines = "01/01/24 10:00 - Archived\n";
    const QByteArray lines = "01/01/24 10:01 - First\n01/01/24 10:02 - Second\n";
    before.write("pmevent.old", oldLines);
    before.write("pmevent.log", lines);
    const GuiDateTime now = GuiMakeDateTime(2024, 1, 1, 10, 3);
    const QByteArray stamp = (GuiDate(now) + ' ' + GuiTime(now) + " - ").toUtf8();
    const QByteArray added = stamp + "Third\n" + stamp + "Fourth\n";
    // The log has reached its limit, so it is archived before the first new line, and the archive before
    // it goes. If the archive cannot be made, it is made before a later line.
    const auto contents = [&oldLines](const QString& folder) {
        QByteArray kept = contentsOf(folder, "pmevent.old") + contentsOf(folder, "pmevent.log");
        return QString(kept.startsWith(oldLines) ? kept.sliced(oldLines.size()) : kept);
    };
    QString path;
    tryEveryCall(
        before,
        [&path](const QString& folder) {
            path = folder + "/pmevent";
            return Status();
        },
        [&] {
            return tkrapim::appendToLog(path, {"Third", "Fourth"}, now, lines.size());
        },
        contents, {lines, lines + added.first(added.indexOf('\n') + 1), lines + added});
}

TEST(FailedWrites, AnExportReplacesAFileWhole) {
    const TempFolder before;
    before.write("addresses.txt", "\"Old\",\"Export\"\n");
    QString path;
    tryEveryCall(
        before,
        [&path](const QString& folder) {
            path = folder + "/addresses.txt";
            return Status();
        },
        [&] { return replaceFile(path, "\"New\",\"Export\"\n", FileAccess::Usual); },
        [](const QString& folder) { return QString(contentsOf(folder, "addresses.txt")); },
        {"\"Old\",\"Export\"\n", "\"New\",\"Export\"\n"});
}

} // namespace
