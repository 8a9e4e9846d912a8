/*
 * Works the scheduler, its editor and the event log by keyboard and double click, then checks the
 * items in tkrapim.ini, the log and which windows come back after a restart. The helpers hand over
 * from window to window: each waits until its window has the keyboard or is gone, because the keys
 * that follow go to the active one.
 */
#include "tests/desktop/program_test.h"

namespace {

constexpr auto schedulerTitle = "PM Tackoras - Scheduler";
constexpr auto eventLogTitle = "PM Tackoras - Event Log";
constexpr auto editorTitle = "Schedule Frequency";

class SchedulerProgramTest : public ProgramTest {
protected:
    rig::WindowId waitForKeyboardIn(const QString& title) const {
        rig::WindowId window = m_desktop.waitForWindow(title);
        m_desktop.waitForFocus(window);
        return window;
    }

    /// The calendar has the right third of the window and a good half of its height.
    void doubleClickThirdWednesday(const rig::WindowId& scheduler) const {
        const QRect window = m_desktop.geometry(scheduler);
        // 82.5 and 29 percent of the window, in whole numbers: in a window of 800 x 500 that is
        // 660, 145 from its corner.
        const QPoint day = window.topLeft() + QPoint(window.width() * 825 / 1000, window.height() * 29 / 100);
        // Both clicks come from one command, a millisecond apart, so that they count as a double
        // click.
        m_desktop.run("xdotool", {"mousemove", QString::number(day.x()), QString::number(day.y()), "click",
                                  "--repeat", "2", "--delay", "1", "1"});
    }

    void fillInEditor(const QString& title, const QString& hour, const QString& minute) const {
        // The title is added to what the field already holds, which lets a caller type its first
        // half beforehand. The keys follow the order of the editor's fields, so a field added or
        // moved there changes where they land.
        m_desktop.type(title);
        m_desktop.press("Tab m alt+i");
        m_desktop.type(hour + '\t' + minute + '\t');
        m_desktop.press("alt+o");
        m_desktop.waitUntilGone(editorTitle);
    }

    ProfileSection storedItem(const QString& id) const {
        return Profile(m_folder.path("tkrapim.ini")).section(id);
    }
};

TEST_F(SchedulerProgramTest, AReminderMadeOnADayComesUpWithoutTakingTheKeyboard) {
    ProfileChanges logging;
    GuiProfileWriteData(logging, "PMPIM", "bLogToFile", true);
    ASSERT_TRUE(settings().commit(logging));
    // 17 January 2024 is the third Wednesday of its month, the day that is double-clicked. The
    // clock runs 20 times as fast, so the four minutes until 9:04 take 12 seconds.
    m_program.fakeTime("@2024-01-17 09:00:00 x20");
    m_program.startUp();
    m_program.chooseFromMenu("s");
    doubleClickThirdWednesday(waitForKeyboardIn(schedulerTitle));
    waitForKeyboardIn(editorTitle);
    fillInEditor("Ring Mira", "9", "4");

    // The user is in the middle of the next item's title when the first comes due.
    waitForKeyboardIn(schedulerTitle);
    // Right goes from the 17th to the 18th, and Return opens the editor for that day.
    m_desktop.press("Right Return");
    const rig::WindowId editor = waitForKeyboardIn(editorTitle);
    m_desktop.type("Den");
    m_desktop.waitForWindow(eventLogTitle);
    // The event log is up, yet the editor is still active, so "tist" completes "Den" in the same
    // field.
    EXPECT_EQ(m_desktop.activeWindow(), editor);
    fillInEditor("tist", "14", "30");

    QString title;
    qint16 day = 0;
    GuiProfileReadStrings(storedItem("2"), "szTitle", title);
    GuiProfileReadData(storedItem("2"), "sDay", day);
    EXPECT_EQ(title, "Dentist");
    EXPECT_EQ(day, 18);
    const QString log = m_folder.read("pmevent.log");
    // The pattern has to match the whole log, so the reminder was logged exactly once. The next
    // check rules out that it came up before its minute.
    EXPECT_THAT(log.toStdString(), testing::MatchesRegex("[^\n]* - Ring Mira\r?\n"));
    EXPECT_THAT(log.toStdString(), testing::Not(testing::ContainsRegex("09:0[0-3]")));

    waitForKeyboardIn(schedulerTitle);
    m_desktop.press("F3");
    m_desktop.waitUntilGone(schedulerTitle);
    m_program.chooseFromMenu("e");
    waitForKeyboardIn(eventLogTitle);
    m_desktop.press("alt+e");
    m_desktop.waitForWindow(schedulerTitle);
}

TEST_F(SchedulerProgramTest, ItComesBackAsItWasLeftAndExitIsSafeUnderTheEditor) {
    m_program.startUp();
    m_program.chooseFromMenu("s");
    const QRect place = m_desktop.geometry(waitForKeyboardIn(schedulerTitle));
    m_desktop.press("ctrl+c");
    waitForKeyboardIn(editorTitle);
    // The editor is still open at this exit. The scheduler must be back in its old place at the
    // next start.
    EXPECT_EQ(m_program.exitByMenu(), 0);

    m_program.startUp();
    const rig::WindowId resumed = waitForKeyboardIn(schedulerTitle);
    EXPECT_EQ(m_desktop.geometry(resumed), place);
    m_desktop.close(resumed);
    m_desktop.waitUntilGone(schedulerTitle);
    EXPECT_EQ(m_program.exitByMenu(), 0);

    m_program.startUp();
    m_program.chooseFromMenu("p");
    // Another window that has come up shows that the program is past its start, so the scheduler
    // is absent and not just late.
    m_desktop.waitForWindow("Product Information");
    EXPECT_THAT(m_desktop.windows(schedulerTitle), testing::IsEmpty());
}

} // namespace
