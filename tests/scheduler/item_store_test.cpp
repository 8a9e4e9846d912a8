#include "services/core/item_keys.h"
#include "tests/scheduler/scheduler_test.h"

namespace tkrapim {
namespace {

using ItemStoreTest = SchedulerTest;

TEST_F(ItemStoreTest, GivesANewItemTheLowestFreeId) {
    for (const int expected : {1, 2, 3, 4})
        EXPECT_EQ(add(reminder("Dentist", at("2024-03-05 14:30"))), expected);
    add({.sID = 3, .Deleted = 1});
    EXPECT_EQ(store().find(3), nullptr);
    EXPECT_EQ(add(reminder("Dentist", at("2024-03-05 14:30"))), 3);
}

TEST_F(ItemStoreTest, WritesThirtyTwoKeysThatReadBackAsTheyWere) {
    _SCHEDULED item{NEW_ITEM_ID,
                    "Zürich ✈",
                    "Line 1\nLine 2",
                    "-x",
                    "Trip",
                    0x123456,
                    1,
                    2,
                    3,
                    4,
                    5,
                    6,
                    7,
                    8,
                    9,
                    10,
                    11,
                    12,
                    13,
                    14,
                    15,
                    16,
                    17,
                    18,
                    19,
                    20,
                    21,
                    22,
                    23,
                    24,
                    {1, 0, 1, 0, 0, 1, 1},
                    25,
                    26};
    ASSERT_TRUE(store().ScheduledItem_Put(item));
    EXPECT_EQ(ItemStore(m_folder.path("tkrapim.ini")).ScheduledItem_Get(1), item);

    const ProfileSection section = Profile(m_folder.path("tkrapim.ini")).section("1");
    const QStringList keys = GuiProfileListKeys(section);
    EXPECT_EQ(keys.join(' '),
              "szTitle szProgNote szProgParm szEvent lPriority sObject sFullScreen sForeground "
              "sNoAutoClose sMinimized sIcon sYear sMonth sDay sHour sMinute sOption sMins sHours "
              "sDays sMonths sYears sDateDate sDateMonth sWeekday sWeekMonth sWeekdayNumber "
              "sHHDuration sMMDuration chValidWeekdays sAutoX sSnooze");
    for (qint16 index = 5, value = 0; index < 29; ++index) {
        GuiProfileReadData(section, keys[index], value);
        EXPECT_EQ(value, index - 4) << keys[index];
    }
}

TEST_F(ItemStoreTest, FillsInWhatIsMissingAndDropsALaunchItemsIcon) {
    _SCHEDULED item = reminder({}, at("2024-03-05"));
    const _SCHEDULED note = store().ScheduledItem_Get(add(item));
    EXPECT_EQ(note.szProgNote + note.szProgParm, "  ");
    EXPECT_EQ(note.lPriority, 0xFF0000);
    EXPECT_EQ(note.sIcon, ICON_MEETING);
    item.szProgNote = m_folder.path();
    EXPECT_EQ(store().ScheduledItem_Get(add(item)).sIcon, 0);
    EXPECT_EQ(store().ScheduledItem_Get(9),
              (_SCHEDULED{.sID = 9, .szProgNote = " ", .szProgParm = " ", .lPriority = 0xFF0000}));
}

TEST_F(ItemStoreTest, NeverOverwritesWhatAnotherProgramHasAdded) {
    Profile other(m_folder.path("tkrapim.ini"));
    ProfileChanges changes;
    requireNewSection(changes, "1");
    tkraall::writeItem(changes, {.sID = 1, .szTitle = "Converted"});
    GuiProfileWriteData(changes, "Junk", "sYear", qint16{1});
    ASSERT_TRUE(other.commit(changes));
    EXPECT_FALSE(other.commit(changes)) << "the section is no longer new";

    EXPECT_EQ(add(reminder("Ours", at("2024-03-05"))), 2);
    EXPECT_EQ(store().items().size(), 2U);
    EXPECT_EQ(store().ScheduledItem_Get(1).szTitle, "Converted");
}

TEST_F(ItemStoreTest, AFailedPutChangesNothing) {
    const _SCHEDULED before = store().ScheduledItem_Get(add(reminder("Old", at("2024-03-05"))));
    _SCHEDULED edited = before;
    edited.szTitle = "Edited";
    _SCHEDULED added = reminder("New", at("2024-03-06"));
    {
        const rig::FullDisk full;
        EXPECT_FALSE(store().ScheduledItem_Put(edited));
        EXPECT_FALSE(store().ScheduledItem_Put(added));
    }
    EXPECT_EQ(added.sID, NEW_ITEM_ID);
    EXPECT_EQ(store().items(), std::vector{before});
    EXPECT_EQ(ItemStore(m_folder.path("tkrapim.ini")).items(), std::vector{before});
}

} // namespace
} // namespace tkrapim
