/*
 * Tests the scanner alone, with its store, settings and log in a temporary folder and its contact
 * with the rest of the program replaced by functions that take notes. A test adds items, chooses
 * through "launching" how programs behave, runs scans, and compares the notes with the store and
 * the files. A scan may take several turns of the event loop, so scan() waits for its end, while
 * the last test calls the scanner directly to look in between turns.
 */
#include "scheduler/core/scanner.h"
#include "services/core/item_keys.h"
#include "services/core/log_settings.h"
#include "tests/rig/folders.h"
#include "tests/rig/wait.h"
#include "tests/scheduler/scheduler_test.h"

#include <QThread>

namespace tkrapim {
namespace {

/// Which of the two signals a scan gave.
enum class LogWanted { No, OnScreen, InFront };

/// A scan of its own store and settings, without windows or the shared services. Its hands note what it
/// asks of the program, and launch as the test says.
struct Scanning {
    Scanning() {
        // One scan may give both signals in either order. Taking the larger value keeps a request
        // for the front from being lowered by a later one for the screen.
        QObject::connect(&scanner, &Scanner::logWanted,
                         [this] { wanted = std::max(wanted, LogWanted::OnScreen); });
        QObject::connect(&scanner, &Scanner::logWantedInFront, [this] { wanted = LogWanted::InFront; });
        ProfileChanges changes;
        tkraall::LogSettings{.bLogToFile = true}.write(changes);
        EXPECT_TRUE(settings.commit(changes));
    }

    qint16 add(_SCHEDULED item) {
        EXPECT_TRUE(store.ScheduledItem_Put(item));
        return item.sID;
    }

    /// A daily item that starts a program, which is only a file here: the hand does the starting.
    _SCHEDULED launchItem(const QString& title, GuiDateTime from) const {
        folder.write("job", "");
        _SCHEDULED item = reminder(title, from);
        item.sOption = REPEAT_INTERVAL;
        item.sDays = 1;
        item.szProgNote = folder.path("job");
        return item;
    }

    void scan(const QString& minute) {
        // A GuiDateTime counts in days, so this adds half a minute: "10:00" is scanned at
        // 10:00:30, inside the minute rather than on its edge.
        scanner.scan(at(minute) + 0.5 / (24 * 60));
        rig::waitOrThrow([this] { return !scanner.isRunning(); }, "the end of the scan");
    }

    QStringList failures() const {
        QStringList messages;
        for (const Status& status : reports) {
            if (!status)
                messages += status.path();
        }
        return messages;
    }

    QStringList statuses() const {
        QStringList texts;
        for (const EventRow& row : log.rows())
            texts += row.status;
        return texts;
    }

    // The order of the members matters. The store and the settings need the folder's path, the log
    // needs the store, and the scanner refers to them and to the notes, so it is built last and
    // destroyed first.
    rig::TempFolder folder;
    Profile settings{folder.path("tkraall.ini")};
    ItemStore store{folder.path(tkraall::itemFileName)};
    EventLog log{store};

    // An empty result means that the program started, and a text is the reason why it did not. It
    // is looked up at each launch, so a test can replace it between scans.
    std::function<std::optional<QString>(const _SCHEDULED&)> launching = [](const _SCHEDULED&) {
        return std::optional<QString>();
    };
    QStringList launched;
    std::vector<Status> reports;
    QStringList debugLines;
    LogWanted wanted = LogWanted::No;

    Scanner scanner{store, log,
                    ScanServices{.settings = settings,
                                 .dataPath = [this](const QString& stem) { return folder.path(stem); },
                                 .launch =
                                     [this](const _SCHEDULED& item) {
                                         launched += item.szTitle;
                                         return launching(item);
                                     },
                                 .reportOnce = [this](const Status& status) { reports.push_back(status); },
                                 .debug = [this](const QString& text) { debugLines += text; }}};
};

TEST(ScannerTest, EachOutcomeAsksForTheEventLogAsItShould) {
    const GuiDateTime ten = at("2024-03-09 10:00"); // a Saturday
    const auto with = [](_SCHEDULED item, auto change) {
        change(item);
        return item;
    };
    const auto fails = [](const _SCHEDULED&) { return std::optional<QString>("Permission denied"); };
    const auto works = [](const _SCHEDULED&) { return std::optional<QString>(); };
    // Each item meets a single scan on Saturday at 10:00. The snooze and the expiring reminder
    // began a day earlier and have one minute left, so this scan ends them: the first comes to the
    // front, the second asks for nothing. With auto update off even a failed launch stays quiet.
    // The weekly item is allowed only from Monday to Friday, which rules out its Saturday.
    const struct {
        const char* what;
        std::function<_SCHEDULED(const Scanning&)> item;
        std::function<std::optional<QString>(const _SCHEDULED&)> launching;
        LogWanted wanted;
    } cases[] = {
        {"not yet due", [&](auto&) { return reminder("Later", ten + 1); }, works, LogWanted::No},
        {"a reminder, which waits for an answer", [&](auto&) { return reminder("Tea", ten); }, works,
         LogWanted::InFront},
        {"a reminder with auto update off",
         [&](auto&) { return with(reminder("Tea", ten), [](auto& item) { item.sAutoX = AUTOX_OFF; }); },
         works, LogWanted::No},
        {"a program that starts", [&](auto& s) { return s.launchItem("Backup", ten); }, works,
         LogWanted::OnScreen},
        {"a program that does not start", [&](auto& s) { return s.launchItem("Backup", ten); }, fails,
         LogWanted::OnScreen},
        {"a program with auto update off",
         [&](auto& s) {
             return with(s.launchItem("Backup", ten), [](auto& item) { item.sAutoX = AUTOX_OFF; });
         },
         fails, LogWanted::No},
        {"a snooze that ends",
         [&](auto&) { return with(reminder("Tea", ten - 1), [](auto& item) { item.sSnooze = 1; }); }, works,
         LogWanted::InFront},
        {"a reminder that expires",
         [&](auto&) { return with(reminder("Tea", ten - 1), [](auto& item) { item.sAutoX = 1; }); }, works,
         LogWanted::No},
        {"a weekly item that may fire on none of its days",
         [&](auto&) {
             return with(reminder("Never", ten), [](auto& item) {
                 item.sOption = REPEAT_WEEKDAY;
                 item.sValidWeekdays = {0, 1, 1, 1, 1, 1, 0};
             });
         },
         works, LogWanted::InFront},
    };
    for (const auto& c : cases) {
        // A new one for each case, since "wanted" only rises and would carry over the strongest
        // request so far.
        Scanning s;
        s.launching = c.launching;
        s.add(c.item(s));
        s.scan("2024-03-09 10:00");
        EXPECT_EQ(s.wanted, c.wanted) << c.what;
    }
}

TEST(ScannerTest, ProgramsAreStartedByTheHandAndAFailureIsTriedAgainWithoutAMessage) {
    Scanning s;
    const qint16 id = s.add(s.launchItem("Backup", at("2024-03-05 10:00")));
    s.launching = [](const _SCHEDULED&) { return std::optional<QString>("No such file or directory"); };
    s.scan("2024-03-05 10:00");
    s.scan("2024-03-05 10:01");
    EXPECT_EQ(s.launched, QStringList({"Backup", "Backup"}));
    // Two attempts leave one row, which keeps the time of the first failure.
    EXPECT_EQ(s.statuses(), QStringList{"Failed launch: 05/03/24 (10:00) – No such file or directory"});

    s.launching = [](const _SCHEDULED&) { return std::optional<QString>(); };
    s.scan("2024-03-05 10:02");
    EXPECT_EQ(s.launched.size(), 3);
    EXPECT_EQ(s.statuses(), QStringList{});
    EXPECT_EQ(recurrence::storedOccurrence(*s.store.find(id)), at("2024-03-06 10:00"));
    EXPECT_EQ(s.folder.read("pmlaunch.log").count("Backup"), 3);
    EXPECT_EQ(s.failures(), QStringList{});
    EXPECT_EQ(s.debugLines, QStringList{});
}

TEST(ScannerTest, TroubleWithTheFilesGoesToTheHandsAndTheScanGoesOn) {
    Scanning s;
    const qint16 id = s.add(reminder("Dentist", at("2024-03-05 10:00")));
    {
        const rig::ReadOnlyFolder readOnly(s.folder.path());
        s.scan("2024-03-05 10:00");
        s.scan("2024-03-05 10:01");
    }
    // Only the item file may turn up among the reported failures; trouble with the event log goes
    // to the debug lines instead.
    EXPECT_THAT(s.failures(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                             testing::Each(s.folder.path(tkraall::itemFileName))));
    EXPECT_THAT(s.debugLines.join('\n').toStdString(), testing::HasSubstr("pmevent"));
    EXPECT_EQ(s.statuses(), QStringList{"Expire: 29 min(s)."});

    s.reports.clear();
    s.scan("2024-03-05 10:02");
    ASSERT_FALSE(s.reports.empty());
    EXPECT_TRUE(s.reports.back()) << "a success ends the trouble";
    // A new store reads the file itself. The count went 30, 29, 28 over three scans, so the two
    // minutes that could not be saved are included in what is written now.
    EXPECT_EQ(ItemStore(s.folder.path("tkrapim.ini")).find(id)->sAutoX, 28);
}

TEST(ScannerTest, ALongScanSeesWhatTheUserChangesBetweenItsTurns) {
    Scanning s;
    std::vector<qint16> ids;
    for (const char* title : {"One", "Two", "Three"})
        ids.push_back(s.add(s.launchItem(title, at("2024-03-05 10:00"))));
    // Longer than a turn may last, so that each program has a turn of its own.
    s.launching = [](const _SCHEDULED&) {
        QThread::msleep(60);
        return std::optional<QString>();
    };
    // Called without the wait in Scanning::scan(), so it returns after the first turn with "One"
    // launched. The later turns come while waitOrThrow waits below, which leaves room to delete
    // "Two" first. A scanner that worked from a copy of the items made at its start would still
    // launch it.
    s.scanner.scan(at("2024-03-05 10:00"));
    EXPECT_TRUE(s.scanner.isRunning());
    EXPECT_EQ(s.launched, QStringList{"One"});

    _SCHEDULED two = *s.store.find(ids[1]);
    two.Deleted = 1;
    ASSERT_TRUE(s.store.ScheduledItem_Put(two));
    rig::waitOrThrow([&s] { return !s.scanner.isRunning(); }, "the end of the scan");
    EXPECT_EQ(s.launched, QStringList({"One", "Three"}));
    EXPECT_EQ(ItemStore(s.folder.path("tkrapim.ini")).find(ids[2])->sDay, 6);
}

} // namespace
} // namespace tkrapim
