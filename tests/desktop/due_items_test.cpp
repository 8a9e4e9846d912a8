/*
 * Lets a scheduled item fall due while another window has the keyboard, and checks that neither a
 * reminder nor a started program takes it away for good. A faked, faster clock brings the due time
 * near, and the stored item shows what the program made of it. Snoozing keeps the item on its day;
 * acknowledging it, or running its program, moves it from day 5 to day 6.
 */
#include "services/core/item_keys.h"
#include "tests/desktop/program_test.h"

#include <QFile>

#include <csignal>

namespace {

constexpr auto eventLog = "PM Tackoras - Event Log";

class DueItemsTest : public ProgramTest {
protected:
    // At x10 a faked minute passes in six real seconds.
    DueItemsTest() { m_program.fakeTime("@2024-03-05 09:59:00 x10"); }

    // The file is opened afresh at each call, so a poll through stored() sees what the program has
    // written since.
    Profile items() const { return Profile(m_folder.path("tkrapim.ini")); }
    _SCHEDULED stored() const { return tkraall::readItem(items().section("1")); }

    rig::WindowId workInAnotherWindow() {
        m_other.setVariable("DISPLAY", m_desktop.display());
        m_other.launch("xmessage", {"-title", "Letter", "Dear Ann"});
        const rig::WindowId letter = m_desktop.waitForWindow("Letter");
        // A new window does not get the keyboard under every window manager, so it is activated
        // explicitly.
        m_desktop.run("xdotool", {"windowactivate", letter});
        m_desktop.waitForFocus(letter);
        return letter;
    }

    rig::ChildProcess m_other;
};

TEST_F(DueItemsTest, AReminderComesUpWithoutTakingTheKeyboardAndIsSnoozedAndAcknowledged) {
    m_program.startUp();
    const rig::WindowId letter = workInAnotherWindow();
    scheduleDaily({.szTitle = "Pills"});
    const rig::WindowId log = m_desktop.waitForWindow(eventLog);
    // The log is on the screen by now, yet the letter must still be the active window.
    EXPECT_EQ(m_desktop.activeWindow(), letter);

    m_program.chooseFromMenu("e");
    m_desktop.waitForFocus(log);
    m_desktop.press("alt+s");
    m_desktop.waitForFocus(m_desktop.waitForWindow("Snooze Item"));
    m_desktop.press("Up Return");
    ASSERT_TRUE(rig::waitUntil([this] { return stored().sSnooze > 30; }));

    m_desktop.waitForFocus(log);
    m_desktop.press("alt+s");
    m_desktop.waitForWindow("Snooze Item");
    // The exit comes under an open Snooze Item dialog; the snooze chosen before must survive it.
    m_program.sendSignal(SIGTERM);
    EXPECT_EQ(m_program.waitForExit(), 0);
    EXPECT_GT(stored().sSnooze, 30);

    m_program.fakeTime("@2024-03-05 10:20:00");
    m_program.startUp();
    const rig::WindowId logAgain = m_desktop.waitForWindow(eventLog);
    m_program.chooseFromMenu("e");
    m_desktop.waitForFocus(logAgain);
    m_desktop.press("Return");
    // Acknowledging must both move the daily item to the next day and clear the snooze, so the two
    // are awaited together.
    EXPECT_TRUE(rig::waitUntil([this] { return stored().sDay == 6 && stored().sSnooze == 0; }));
}

TEST_F(DueItemsTest, AProgramsWindowIsShownAsTheItemAsks) {
    // Unlike the usual toolkits, xmessage does not tell the window manager which process it is. So the job's
    // second window comes up, and the window manager gives it the keyboard, before either is known as the
    // job's.
    m_folder.write("job", "#!/bin/sh\nunset LD_PRELOAD\n"
                          "xmessage -title Job Working & job=$!\n"
                          "first=$(xdotool search --sync --onlyvisible --name '^Job$')\n"
                          "xmessage -title Tools Ready & tools=$!\n"
                          "second=$(xdotool search --sync --onlyvisible --name '^Tools$')\n"
                          "xprop -id $first -f _NET_WM_PID 32c -set _NET_WM_PID $job\n"
                          "xprop -id $second -f _NET_WM_PID 32c -set _NET_WM_PID $tools\n");
    // The shell has to read the script as well as execute it, so both permissions are needed.
    QFile::setPermissions(m_folder.path("job"), QFile::ReadOwner | QFile::ExeOwner);
    const rig::WindowId letter = workInAnotherWindow();
    scheduleDaily({.szProgNote = m_folder.path("job"), .sFullScreen = 1, .sMinimized = 1});
    // This replaces the x10 of the constructor: a faked minute now takes 15 real seconds.
    m_program.fakeTime("@2024-03-05 09:59:00 x4");
    m_program.startUp();

    QString job;
    ASSERT_TRUE(rig::waitUntil([&] {
        // The search goes without --onlyvisible, because the window is to end up minimized. The
        // anchors keep out windows that merely contain the word.
        job = m_desktop.run("xdotool", {"search", "--name", "^Job$"});
        return !job.isEmpty();
    }));
    EXPECT_TRUE(rig::waitUntil([&] {
        const QString state = m_desktop.property(job, "_NET_WM_STATE");
        // A minimized window is marked HIDDEN; it must stay full-screen as well, so that it fills
        // the screen once restored.
        return state.contains("FULLSCREEN") && state.contains("HIDDEN");
    }));
    m_desktop.waitForFocus(letter);
    // Nobody acknowledged anything here: starting the program is enough to move the item on.
    EXPECT_EQ(stored().sDay, 6);
}

} // namespace
