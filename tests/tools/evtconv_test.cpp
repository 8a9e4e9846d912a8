/*
 * Checks the reader of old events directly, and then the installed evtconv in a temporary folder.
 * record() builds the bytes of tkrapim.DTA, convert() runs the tool on them, and profile(), item()
 * and titles() read the resulting tkrapim.ini. In a ToolRun, `console` is what came on standard
 * error and `output` what came on standard output, so progress words and line ends are compared
 * apart. The failure tests look at what is left in the folder as well as at the exit code.
 */
#include "platform/core/profile.h"
#include "services/core/item_keys.h"
#include "tests/rig/folders.h"
#include "tests/tools/tool_run.h"
#include "tools/core/old_events.h"

#include <gmock/gmock.h>

namespace tkratools {
namespace {

// The number takes 3 bytes and the title 32, so the type letter is at 3 + 32 = 35. The deletion
// mark is the last of the 1371 bytes.
constexpr int typeAt = 35;
constexpr int noteAt = 36;
constexpr int deletedAt = 1370;

// Builds one record, blank but for its number, title and `fields`. A text replaces as many bytes
// as it has itself, so the length stays 1371 as long as offset plus size does not exceed that; a
// longer one would shift the records behind it.
QByteArray record(int number, const QByteArray& title, const std::map<int, QByteArray>& fields = {}) {
    QByteArray bytes = (QByteArray::number(number).leftJustified(3) + title).leftJustified(1371);
    for (const auto& [offset, text] : fields)
        bytes.replace(offset, text.size(), text);
    return bytes;
}

// Byte 0x82 is é in the DOS code pages 437 and 850. The spaces before the title go, the two inside
// it stay. The note is given with its length of 15 because a plain literal would end at the zero
// byte, and the point is that `junk` behind that byte is dropped.
TEST(OldEvents, EveryFieldIsReadFromItsPlace) {
    // Widths alone divide the digits. From 1316 on, `12345` is five fields, `2031` the year, `07`
    // the month, ` 8` the day, `9 ` the hour, `1.` the minute and `3` the option. Further on, `2x`
    // has to give 2, `1.9` has to give 1, and a blank weekday 0.
    const QByteArray file = record(12, "  Caf\x82  au lait",
                                   {{typeAt, "m"},
                                    {noteAt, QByteArray("Bring cups\0junk", 15)},
                                    {1060, QByteArray(256, 'p')},
                                    {1316, "12345203107 89 1.3"},
                                    {1334, "101112131415161718192x21"},
                                    {1358, "01 1110-21.9"}});
    const _SCHEDULED expected{
        .sID = 12,
        .szTitle = "Café  au lait",
        .szProgNote = "Bring cups",
        .szProgParm = QString(256, 'p'),
        .szEvent = "Meeting",
        .lPriority = 0,
        .sObject = 1,
        .sFullScreen = 2,
        .sForeGround = 3,
        .sNoAutoClose = 4,
        .sMinimized = 5,
        .sIcon = 1005,
        .sYear = 2031,
        .sMonth = 7,
        .sDay = 8,
        .sHour = 9,
        .sMinute = 1,
        .sOption = 3,
        .sMins = 10,
        .sHours = 11,
        .sDays = 12,
        .sMonths = 13,
        .sYears = 14,
        .sDateDate = 15,
        .sDateMonth = 16,
        .sWeekday = 17,
        .sWeekmonth = 18,
        .sWeekdayNumber = 19,
        .sHHDuration = 2,
        .sMMDuration = 21,
        .sValidWeekdays = {0, 1, 0, 1, 1, 1, 0},
        .sAutoX = -2,
        .sSnooze = 1,
        .Deleted = 0,
    };
    // Numbers 0 and -1 mark unused places, so one event is left of three records.
    EXPECT_THAT(readOldEvents(file + record(0, "Unused") + record(-1, "Unused")).records,
                testing::ElementsAre(expected));
}

class EvtconvTest : public testing::Test {
protected:
    ToolRun convert() const { return runTool("evtconv", m_folder.path()); }
    // Made anew for each call, so that a check after a run does not ask an object from before it.
    Profile profile() const { return Profile(m_folder.path("tkrapim.ini")); }
    _SCHEDULED item(int number) const {
        return tkraall::readItem(profile().section(QString::number(number)));
    }

    // Sorted as text, which frees the expected lists from the order of the sections; `10 x` would
    // come before `2 x`.
    QStringList titles() const {
        QStringList found;
        for (const ProfileSection& section : profile().sections())
            found += section.name() + ' ' + tkraall::readItem(section).szTitle;
        found.sort();
        return found;
    }

    rig::TempFolder m_folder;
};

TEST_F(EvtconvTest, ConvertsAcrossGapsAndLeavesTheDeletedOut) {
    m_folder.write("tkrapim.DTA", record(999, "Last", {{typeAt, "L"}, {noteAt, "tkrapim.DTA"}}) +
                                      record(1, "First", {{typeAt, "a"}}) +
                                      record(2, "Gone", {{deletedAt, "1"}}) +
                                      record(5, "Odd", {{typeAt, "?"}}));
    const ToolRun run = convert();
    EXPECT_EQ(run.exitCode, 0);
    // Each of the four records turns the mark once, the deleted one too, and the fourth begins the
    // cycle of three again.
    EXPECT_EQ(run.console, "Converting old scheduled events ... |\b/\b-\b|\bcomplete.");
    EXPECT_EQ(run.output, "\n\n");

    EXPECT_EQ(titles(), QStringList({"1 First", "5 Odd", "999 Last"}));
    EXPECT_EQ(item(1).sIcon, 1004);
    EXPECT_EQ(item(5).szEvent, "Note");
    // The letter L first gives the launch icon, which the importer replaces with 0 for a launch
    // item.
    EXPECT_EQ(item(999).sIcon, 0);
    const ProfileSection first = profile().section("1");
    EXPECT_EQ(GuiProfileListKeys(first).size(), 32);
    // An empty text is stored as its closing zero byte alone, and the priority as four bytes.
    EXPECT_EQ(first.value("szProgNote")->toByteArray(), QByteArray(1, '\0'));
    EXPECT_EQ(first.value("lPriority")->toByteArray(), QByteArray(4, '\0'));
}

// Numbers 1, 2 and 3 are reserved for the records. Dentist finds 1 taken by Mine and moves to 4,
// the first number neither taken nor reserved; the stored Dentist at 7 is another item, as its old
// number is not 1. The first Twin gets 2 and the second moves to 5. The second run finds 4 and 5
// again by title and noted old number.
TEST_F(EvtconvTest, KeepsOtherItemsAndAddsNothingTheSecondTime) {
    ProfileChanges changes;
    tkraall::writeItem(changes, {.sID = 1, .szTitle = "Mine"});
    tkraall::writeItem(changes, {.sID = 3, .szTitle = "Same"});
    tkraall::writeItem(changes, {.sID = 7, .szTitle = "Dentist", .sYear = 2040});
    GuiProfileWriteData(changes, "3", "extra", 1);
    ASSERT_TRUE(profile().commit(changes));
    m_folder.write("tkrapim.DTA", record(1, "Dentist") + record(2, "Twin") + record(2, "Twin") +
                                      record(3, "Same", {{1321, "2030"}}));

    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(convert().exitCode, 0);
        EXPECT_EQ(titles(), QStringList({"1 Mine", "2 Twin", "3 Same", "4 Dentist", "5 Twin", "7 Dentist"}));
    }
    // Number and title both match stored item 3, so the record is written over it, while a key
    // that the importer does not write survives.
    EXPECT_EQ(item(3).sYear, 2030);
    EXPECT_TRUE(profile().section("3").value("extra"));
    EXPECT_EQ(item(7).sYear, 2040);
}

TEST_F(EvtconvTest, WithoutAnOldFileItDoesNothing) {
    const ToolRun run = convert();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "  Unable to locate events files.  Nothing to convert.\n\n");
    // Not even an empty tkrapim.ini may appear.
    EXPECT_EQ(m_folder.names(), QStringList());
}

TEST_F(EvtconvTest, ADamagedItemFileIsSetAsideAndTheEventsGoIntoANewOne) {
    m_folder.write("tkrapim.ini", "not a profile");
    m_folder.write("tkrapim.DTA", record(1, "First"));
    const ToolRun run = convert();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.console.contains("is damaged")) << run.console;
    EXPECT_TRUE(run.console.endsWith("complete.")) << run.console;
    EXPECT_EQ(m_folder.read("tkrapim.ini.bad"), "not a profile");
    EXPECT_EQ(titles(), QStringList{"1 First"});
}

TEST_F(EvtconvTest, AFailureIsNeverComplete) {
    const auto expectFailure = [this](const QString& words) {
        const ToolRun run = convert();
        EXPECT_EQ(run.exitCode, 1) << words;
        EXPECT_TRUE(run.console.contains(words)) << run.console;
        EXPECT_FALSE(run.console.contains("complete.")) << words;
    };
    // The file has 1371 + 700 bytes: the whole record must be converted although the run ends in
    // failure.
    m_folder.write("tkrapim.DTA", record(1, "Whole") + record(2, "Cut").first(700));
    expectFailure("cut off");
    EXPECT_EQ(titles(), QStringList{"1 Whole"});

    m_folder.write("tkrapim.DTA", record(2, "New"));
    {
        // Lives in a block of its own because the steps after it have to change the folder again.
        const rig::ReadOnlyFolder readOnly(m_folder.path());
        expectFailure("Unable to save " + m_folder.path("tkrapim.ini"));
    }
    QFile::remove(m_folder.path("tkrapim.DTA"));
    // A folder of that name passes the check for existence but cannot be read as a file, so this
    // reaches the read error and not the answer that there is nothing to convert.
    QDir(m_folder.path()).mkdir("tkrapim.DTA");
    expectFailure("Unable to read " + m_folder.path("tkrapim.DTA"));
    EXPECT_EQ(titles(), QStringList{"1 Whole"});
}

TEST_F(EvtconvTest, AFullDiskOrAReadOnlyFolderKeepsTheItemsAndTheNextRunConverts) {
    ProfileChanges changes;
    tkraall::writeItem(changes, {.sID = 1, .szTitle = "Mine"});
    ASSERT_TRUE(profile().commit(changes));
    m_folder.write("tkrapim.DTA", record(2, "Old"));
    const QByteArray before = m_folder.read("tkrapim.ini");

    for (const rig::WriteFailure failure : rig::writeFailures) {
        {
            const rig::FailingWrites failing(failure, m_folder.path());
            const ToolRun run = convert();
            EXPECT_EQ(run.exitCode, 1) << failure;
            EXPECT_TRUE(run.console.contains("Unable to save " + m_folder.path("tkrapim.ini")))
                << run.console;
        }
        EXPECT_EQ(m_folder.read("tkrapim.ini"), before) << failure;
        // The two names alone: a failed save may not leave a temporary file behind.
        EXPECT_EQ(m_folder.names(), QStringList({"tkrapim.DTA", "tkrapim.ini"})) << failure;
    }
    EXPECT_EQ(convert().exitCode, 0);
    EXPECT_EQ(titles(), QStringList({"1 Mine", "2 Old"}));
}

} // namespace
} // namespace tkratools
