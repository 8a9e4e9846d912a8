/*
 * Runs the scheduler through made-up minutes and checks what is left behind: the rows of the event
 * log window, the log files, the stored items, and the programs and tones that were started. A
 * test stores items with add(), calls scan() for one minute or a run of minutes, then reads
 * rows(), nextOccurrence() or the files in m_folder. An item's countdown goes on from where the
 * last scan left it, so the order and number of scans are part of each expected result.
 */
#include "services/core/event_types.h"
#include "services/core/log_settings.h"
#include "services/core/start_options.h"
#include "tests/rig/sound_server.h"
#include "tests/scheduler/event_log_test.h"

#include <QFile>

namespace tkrapim {
namespace {

class ScanTest : public EventLogTest {
protected:
    ScanTest() { set(tkraall::LogSettings{.bLogToFile = true}); }

    // ASSERT_TRUE needs a function that returns void, and its failure leaves only this function,
    // not the test that called it.
    static void set(const auto& settings) {
        ProfileChanges changes;
        settings.write(changes);
        ASSERT_TRUE(tkraall::remember(changes));
    }

    /// A program that adds a line to "runs" in the other folder.
    _SCHEDULED launchItem(GuiDateTime from, bool isExecutable = true) const {
        // The script names "runs" without a folder, so the line lands in m_elsewhere only if the
        // program is started with that folder as its working directory.
        m_elsewhere.write("job", "#!/bin/sh\necho ran >> runs\n");
        _SCHEDULED item = daily("Backup", from);
        item.szProgNote = m_elsewhere.path("job");
        if (isExecutable)
            QFile::setPermissions(item.szProgNote, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return item;
    }

    rig::TempFolder m_elsewhere;
};

// The row shows 30 minutes at 10:00, the 29 scans from 10:01 to 10:29 bring it down to 1, and the
// scan of 10:30 expires it. The restart in between must neither reset the count nor log the
// reminder again.
TEST_F(ScanTest, AReminderComesUpCountsDownExpiresAndMovesOn) {
    const qint16 id = add(daily("Pills", at("2024-03-05 10:00")));
    const Profile outside(m_folder.path("tkrapim.ini"));
    const std::optional<qint64> version = outside.version();
    scan("2024-03-05 09:59");
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(outside.version(), version) << "nothing is due, so nothing is written";

    scan("2024-03-05 10:00");
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(rows(), QStringList{"Pills\nExpire: 30 min(s)."});
    scan("2024-03-05 10:01", 29);
    restart();
    EXPECT_TRUE(rig::waitUntil([] { return window()->isVisible(); })) << "once the start is over";
    EXPECT_EQ(rows(), QStringList{"Pills\nExpire: 1 min(s)."});
    scan("2024-03-05 10:30");
    EXPECT_EQ(rows(), QStringList{"Pills\nExpired: 05/03/24 (10:30)"});
    EXPECT_EQ(nextOccurrence(id), at("2024-03-06 10:00"));
    scan("2024-03-05 10:31");
    EXPECT_EQ(rows(), QStringList{});
    EXPECT_EQ(m_folder.read("pmevent.log"), "05/03/24 10:00 - Pills\n");
}

TEST_F(ScanTest, ShortIntervalsFireEveryTime) {
    for (const qint16 minutes : {1, 2, 3, 5, 20}) {
        // The full stop keeps the counts apart: without it, a search for "every 2" would also find
        // the lines of "every 20".
        _SCHEDULED item = daily(QString("every %1.").arg(minutes), at("2024-03-05 10:00"));
        item.sDays = 0;
        item.sMins = minutes;
        add(item);
    }
    scan("2024-03-05 10:00", 60);
    for (const int minutes : {1, 2, 3, 5, 20})
        EXPECT_EQ(m_folder.read("pmevent.log").count(qPrintable(QString("every %1.").arg(minutes))),
                  60 / minutes);
}

TEST_F(ScanTest, AnItemPassesOverItsDaysOff) {
    constexpr std::array<qint16, 7> none{};
    // The weekdays start with Sunday, so the default allows Monday to Friday and the occurrence on
    // Saturday 9 March falls on a day off. A daily item then moves to Monday at its own hour, one
    // repeated in minutes to the first minute of Monday, and the monthly one to 9 April. A next
    // value of 0 means that no occurrence is left. With no weekday allowed, repeating items still
    // step on and the one-time item keeps its date.
    const struct {
        const char* what;
        _SCHEDULED rule;
        const char* noticed;
        GuiDateTime next;
        std::array<qint16, 7> weekdays = {0, 1, 1, 1, 1, 1, 0};
    } cases[] = {
        {"daily", {.sOption = 1, .sDays = 1}, "2024-03-09 10:00", at("2024-03-11 10:00")},
        {"noticed on another day", {.sOption = 1, .sDays = 1}, "2024-03-11 08:00", at("2024-03-11 10:00")},
        {"every 5 minutes", {.sOption = 1, .sMins = 5}, "2024-03-09 10:00", at("2024-03-11 00:00")},
        {"monthly", {.sOption = 2, .sDateDate = 9}, "2024-03-09 10:00", at("2024-04-09 10:00")},
        {"weekly, so never", {.sOption = 3}, "2024-03-09 10:00", 0},
        {"once, so never", {}, "2024-03-12 10:00", 0},
        // Kept, for the user to mend in the editor
        {"daily on no day", {.sOption = 1, .sDays = 1}, "2024-03-12 10:30", at("2024-03-13 10:00"), none},
        {"every 5 minutes on no day",
         {.sOption = 1, .sMins = 5},
         "2024-03-09 10:02",
         at("2024-03-09 10:05"),
         none},
        {"once on no day", {}, "2024-03-12 10:00", at("2024-03-09 10:00"), none},
    };
    for (const auto& c : cases) {
        _SCHEDULED item = c.rule;
        item.sID = 1;
        item.sValidWeekdays = c.weekdays;
        recurrence::setOccurrence(item, at("2024-03-09 10:00")); // a Saturday
        add(item);
        window()->hide();
        scan(c.noticed);
        EXPECT_EQ(nextOccurrence(1), c.next) << c.what;
        EXPECT_EQ(window()->isVisible(), c.rule.sOption == REPEAT_WEEKDAY) << c.what;
    }
    EXPECT_FALSE(m_folder.has("pmevent.log"));
}

TEST_F(ScanTest, AChangeOfTheClockNeitherRepeatsNorSkipsAReminder) {
    const qint16 id = add(daily("Night", at("2024-10-27 02:45")));
    // The count stands at 30 at 02:45 and at 16 by 02:59. The hour then starts again at 02:00 and
    // the item expires during it, so by the second 02:45 it already waits for the next day.
    scan("2024-10-27 02:45", 15);
    scan("2024-10-27 02:00", 60); // summer time has ended
    EXPECT_EQ(nextOccurrence(id), at("2024-10-28 02:45"));
    scan("2024-11-03 09:00", 32); // after a week asleep
    EXPECT_EQ(nextOccurrence(id), at("2024-11-04 02:45"));
    EXPECT_EQ(m_folder.read("pmevent.log"), "27/10/24 02:45 - Night\n03/11/24 09:00 - Night\n");
}

TEST_F(ScanTest, ASnoozeEndsInTheMinuteAskedForEvenIfTheItemExpiredMeanwhile) {
    const qint16 id = add(reminder("Tea", at("2024-03-05 10:00")));
    scan("2024-03-05 10:00", 30);
    const _SCHEDULED shown = store().ScheduledItem_Get(id);
    scan("2024-03-05 10:30");
    ASSERT_EQ(nextOccurrence(id), 0);

    // Three minutes from 10:31:10 end at 10:34:10, so the scans of 10:31 to 10:33 still leave a
    // snooze, and the one of 10:34 brings the reminder back with a full 30 minutes.
    ASSERT_TRUE(library().eventLog.snooze(shown, 3, at("2024-03-05 10:31:10")));
    window()->hide();
    scan("2024-03-05 10:31", 3);
    EXPECT_EQ(rows(), QStringList{"Tea\nSnoozing: 1 min(s)."});
    EXPECT_FALSE(window()->isVisible());
    scan("2024-03-05 10:34");
    EXPECT_EQ(rows(), QStringList{"Tea\nExpire: 30 min(s)."});
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(ScanTest, WithAutoUpdateOffAnItemMovesOnAtOnce) {
    _SCHEDULED item = daily("Quiet", at("2024-03-05 10:00"));
    item.sAutoX = AUTOX_OFF;
    const qint16 id = add(item);
    EXPECT_EQ(rows(), QStringList{"Quiet"});
    scan("2024-03-05 10:00");
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(rows(), QStringList{});
    EXPECT_EQ(nextOccurrence(id), at("2024-03-06 10:00"));
    EXPECT_EQ(store().find(id)->sAutoX, AUTOX_OFF);
}

TEST_F(ScanTest, AFailedLaunchIsTriedAgainUntilItWorks) {
    const qint16 id = add(launchItem(at("2024-03-05 10:00"), false));
    scan("2024-03-05 10:00", 2);
    // The row keeps the time of the first failure, although the scan of 10:01 tried and failed
    // again.
    EXPECT_EQ(rows(), QStringList{"Backup\nFailed launch: 05/03/24 (10:00) – Permission denied"});
    EXPECT_EQ(list()->model()->index(0, 0).data(Qt::ToolTipRole).toString(), rows().first());
    EXPECT_EQ(rig::messages(), QStringList{});

    launchItem(0);
    scan("2024-03-05 10:02", 2);
    EXPECT_TRUE(rig::waitUntil([this] { return m_elsewhere.has("runs"); }));
    EXPECT_EQ(rows(), QStringList{});
    EXPECT_EQ(nextOccurrence(id), at("2024-03-06 10:00"));
    EXPECT_EQ(m_folder.read("pmlaunch.log").count("Backup"), 3);
}

TEST_F(ScanTest, WhenNothingCanBeWrittenEverythingStillHappensOnceAndIsSavedLater) {
    add(reminder("Dentist", at("2024-03-05 10:00")));
    const qint16 program = add(launchItem(at("2024-03-05 10:00")));
    {
        const rig::ReadOnlyFolder readOnly(m_folder.path());
        scan("2024-03-05 10:00");
        EXPECT_THAT(rig::answerMessage().toStdString(), testing::HasSubstr("tkrapim.ini"));
        scan("2024-03-05 10:01", 3);
        EXPECT_EQ(rows(), QStringList{"Dentist\nExpire: 27 min(s)."});
        EXPECT_EQ(rig::messages(), QStringList{});
        // A single line shows that the program is not started again by later scans, although its
        // move to the next day could not be saved.
        EXPECT_TRUE(rig::waitUntil([this] { return m_elsewhere.read("runs") == "ran\n"; }));
        EXPECT_EQ(store().find(program)->sDay, 6);
    }
    restart();
    EXPECT_EQ(nextOccurrence(program), at("2024-03-06 10:00"));
    EXPECT_EQ(rows(), QStringList{"Dentist\nExpire: 27 min(s)."});
}

TEST_F(ScanTest, OnAFullDiskTheLogStaysWholeAndTheNextLineGoesInOnceThereIsRoom) {
    const QByteArray earlier = "05/03/24 09:00 - Earlier\n";
    m_folder.write("pmevent.log", earlier);
    add(reminder("Dentist", at("2024-03-05 10:00")));
    add(reminder("Haircut", at("2024-03-05 10:01")));
    {
        // Room for a few bytes of the next line, which must not stay.
        const rig::FullDisk full(earlier.size() + 5);
        scan("2024-03-05 10:00");
        EXPECT_THAT(rig::answerMessage().toStdString(), testing::HasSubstr("tkrapim.ini"));
        EXPECT_EQ(rig::messages(), QStringList{});
        EXPECT_EQ(m_folder.read("pmevent.log"), earlier);
    }
    // The line of Dentist is given up rather than written late, so the next one directly follows
    // the earlier text.
    scan("2024-03-05 10:01");
    EXPECT_EQ(m_folder.read("pmevent.log"), earlier + "05/03/24 10:01 - Haircut\n");
    EXPECT_EQ(rig::messages(), QStringList{});
    EXPECT_EQ(rows(), QStringList({"Dentist\nExpire: 29 min(s).", "Haircut\nExpire: 30 min(s)."}));
}

TEST_F(ScanTest, AFullLogReplacesTheOldOneAndTheSettingsCountAtOnce) {
    set(tkraall::LogSettings{.bLogToFile = true, .lMaxFileSize = 1024});
    m_folder.write("pmevent.old", "older");
    m_folder.write("pmevent.log", QByteArray(1010, '.'));
    for (const char* title : {"One", "Two\nlines"})
        add(reminder(title, at("2024-03-05 10:00")));
    // The log holds 1010 bytes, under the limit of 1024, so the 21 bytes of the first line still
    // go in. At 1031 bytes the file takes the place of the old one, and the second line starts a
    // new log.
    scan("2024-03-05 10:00");
    set(tkraall::LogSettings{});
    add(reminder("Three", at("2024-03-05 10:00")));
    scan("2024-03-05 10:01");
    EXPECT_EQ(m_folder.read("pmevent.old"), QByteArray(1010, '.') + "05/03/24 10:00 - One\n");
    EXPECT_EQ(m_folder.read("pmevent.log"), "05/03/24 10:00 - Two lines\n");
}

TEST_F(ScanTest, EachTuneSoundsOnceInAScanAndOnlyWhenSwitchedOn) {
    rig::SoundServer sound;
    ProfileChanges changes;
    for (const auto& [event, hertz, minute] :
         {std::tuple{"Off", 500, 0}, {"A", 1000, 1}, {"A", 1000, 1}, {"B", 2000, 1}}) {
        tkraall::writeTune(changes, event, {{hertz, 150}});
        _SCHEDULED item = reminder("Tune", GuiMakeDateTime(2024, 3, 5, 10, minute));
        item.szEvent = event;
        add(item);
    }
    ASSERT_TRUE(tkraall::remember(changes));
    scan("2024-03-05 10:00");
    set(tkraall::StartOptions{.sBeep = true});
    scan("2024-03-05 10:01");
    // A first tone of 500 would mean that "Off" had sounded before beeping was switched on, and a
    // second one of 1000 that "A" had sounded for both of its items.
    const QList<Tone> heard = sound.waitForTones(2);
    EXPECT_NEAR(heard[0].hertz, 1000, 50);
    EXPECT_NEAR(heard[1].hertz, 2000, 100);
}

// Item 3 starts in 1901 and repeats by one minute and minus five days, so stepping from one
// occurrence to the next might never reach 2024. The ordinary reminder is due in the last of the
// 32 scans and must still come up then.
TEST_F(ScanTest, AbsurdItemsDoNotHoldUpTheOthers) {
    add({.sID = 1});
    add({.sID = 2, .sYear = 2024, .sOption = 99, .sWeekmonth = -7, .sValidWeekdays = {9, 9, 9, 9, 9, 9, 9}});
    add({.sID = 3,
         .sYear = 1901,
         .sOption = 1,
         .sMins = 1,
         .sDays = -5,
         .sValidWeekdays = {1},
         .sAutoX = -9});
    add({.sID = 4, .sYear = 32767, .sMonth = 32767, .sOption = 2, .sAutoX = 2, .sSnooze = -3});
    add(reminder("Sound", at("2024-03-05 10:31")));
    scan("2024-03-05 10:00", 32);
    EXPECT_THAT(rows(), testing::Contains("Sound\nExpire: 30 min(s)."));
}

} // namespace
} // namespace tkrapim
