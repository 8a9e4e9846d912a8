/*
 * Starts and ends the program in the ways a desktop allows: by menu, signal, loss of the X server,
 * crash, second start and closed window. The icon is the measure in most tests: it is dragged, the
 * program ends, and the place found afterwards or stored in tkraall.ini tells whether the exit ran
 * to its end. Files that a test damages, prepares or locks are made ready before the program
 * starts.
 */
#include "tests/desktop/program_test.h"

#include <csignal>

namespace {

class ShellTest : public ProgramTest {
protected:
    QRect icon() const { return m_desktop.geometry(m_program.icon()); }

    /// Its place is stored at Exit alone, so finding it there again shows that Exit was done in order.
    QRect dragIconAway() {
        const QRect target = icon().translated(150, -100);
        m_desktop.drag(icon().center(), target.center());
        EXPECT_TRUE(rig::waitUntil([&] { return icon() == target; }));
        return target;
    }
};

TEST_F(ShellTest, TheIconStartsAtTheLowerLeftAndComesBackWhereItWasLeft) {
    m_program.startUp();
    // The screen has 1024 rows, and the bottom of a QRect is its last row, hence 1023.
    EXPECT_EQ(icon().bottomLeft(), QPoint(0, 1023));
    EXPECT_TRUE(m_desktop.property(m_program.icon(), "_NET_WM_STATE").contains("ABOVE"));
    EXPECT_NE(m_desktop.activeWindow(), m_program.icon());

    const QRect dragged = dragIconAway();
    m_program.chooseFromMenu("m");
    // The command puts the pointer on the icon's middle. The arrow keys wait for that, or they
    // could come before the move has begun.
    ASSERT_TRUE(rig::waitUntil([&] {
        return m_desktop.run("xdotool", {"getmouselocation"})
            .startsWith(QString("x:%1 y:%2 ").arg(dragged.center().x()).arg(dragged.center().y()));
    }));
    // One arrow key moves the icon by 8 pixels: twice to the right is 16, once up is -8.
    m_desktop.press("Right Right Up Return");
    const QRect moved = dragged.translated(16, -8);
    ASSERT_TRUE(rig::waitUntil([&] { return icon() == moved; }));
    EXPECT_EQ(m_program.exitByMenu(), 0);

    m_program.startUp();
    EXPECT_EQ(icon(), moved);
    m_desktop.click(icon().center());
    m_desktop.waitForFocus(m_program.icon());
    m_desktop.press("F1");
    m_desktop.waitForWindow("PM Tackoras Help");
}

TEST_F(ShellTest, PrintingAndSoundAreLeftUnloadedUntilTheyAreNeeded) {
    m_program.startUp();
    // Linux lists here the files mapped into the process, the loaded libraries among them.
    QFile maps(QString("/proc/%1/maps").arg(m_program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // Without this library in the list, the checks below would pass on an empty or wrong list.
    ASSERT_TRUE(mapped.contains("libtkracore.so"));
    EXPECT_FALSE(mapped.contains("libcups.so"));
    EXPECT_FALSE(mapped.contains("libpulse"));
    EXPECT_FALSE(mapped.contains("libgio"));
}

TEST_F(ShellTest, SignalsAreTheOrdinaryExitEvenUnderADialog) {
    m_program.startUp();
    // Each pass drags the icon on from where the last one left it, so a place stored by an earlier
    // pass cannot satisfy a later one.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const QRect dragged = dragIconAway();
        m_program.chooseFromMenu("p");
        m_desktop.waitForWindow("Product Information");
        m_program.sendSignal(signal);
        EXPECT_EQ(m_program.waitForExit(), 0) << signal;
        m_program.startUp();
        EXPECT_EQ(icon(), dragged) << signal;
    }
}

TEST_F(ShellTest, ASignalDuringStartUpIsTheOrdinaryExit) {
    m_program.launch(rig::installedFile("tkramain"));
    // launch() does not wait until the program is up. The settings file is the first sign that it
    // is running, and the signal follows at once.
    ASSERT_TRUE(rig::waitUntil([this] { return m_folder.has("tkraall.ini"); }));
    m_program.sendSignal(SIGTERM);
    EXPECT_EQ(m_program.waitForExit(), 0);
    EXPECT_TRUE(settings().section("Rivlet").value("TKRACoord"));
}

TEST_F(ShellTest, TheEndOfTheXServerIsTheOrdinaryExit) {
    m_program.startUp();
    dragIconAway();
    m_desktop.stopServer();
    EXPECT_EQ(m_program.waitForExit(), 0);

    std::array<qint32, 2> position{};
    GuiProfileReadData(settings().section("Rivlet"), "TKRACoord", position);
    // The icon started in the lower left corner and was dragged by 150, -100. The stored height
    // counts upwards from the bottom of the screen, so it is 100.
    EXPECT_THAT(position, testing::ElementsAre(150, 100));
}

TEST_F(ShellTest, ASecondStartBringsTheFirstForwardAndACrashLocksNobodyOut) {
    m_program.startUp();
    rig::InstalledProgram second(m_desktop, m_folder.path());
    second.launch(rig::installedFile("tkramain"));
    EXPECT_EQ(second.waitForExit(), 0);
    m_desktop.waitForFocus(m_program.icon());

    // A killed program cannot clean up after itself, and whatever it leaves in the folder must not
    // stop the next start.
    m_program.sendSignal(SIGKILL);
    m_program.waitForExit();
    m_desktop.waitUntilGone("PM Tackoras");
    m_program.startUp();
    EXPECT_EQ(m_program.exitByMenu(), 0);
}

TEST_F(ShellTest, AnIconStoredOffTheScreenIsBroughtIntoView) {
    ProfileChanges changes;
    GuiProfileWriteData(changes, "Rivlet", "TKRACoord", std::array{5000, 5000});
    ASSERT_TRUE(settings().commit(changes));
    m_program.startUp();
    // As heights count upwards, 5000, 5000 lies beyond the upper right, and the icon is moved to
    // that corner.
    EXPECT_EQ(icon().topRight(), QPoint(1279, 0));
}

TEST_F(ShellTest, DamagedSettingsAreKeptAndTheProgramEndsUnderItsMessage) {
    m_folder.write("tkraall.ini", QByteArray(2000, '?'));
    m_program.startUp();
    waitForMessages(1);
    // The message is still open when the signal comes. Afterwards the damaged bytes are found
    // unchanged under another name, beside newly written settings.
    m_program.sendSignal(SIGTERM);
    EXPECT_EQ(m_program.waitForExit(), 0);
    EXPECT_EQ(m_folder.read("tkraall.ini.bad"), QByteArray(2000, '?'));
    EXPECT_TRUE(settings().section("Rivlet").value("ts"));
}

TEST_F(ShellTest, AReadOnlyFolderIsOneMessageAndExitAsksFirst) {
    const rig::ReadOnlyFolder readOnly(m_folder.path());
    m_program.startUp();
    m_desktop.close(waitForMessages(1).first());
    // The first message must be gone, or the next wait for one message could find it in place of
    // the question at exit.
    waitForMessages(0);
    m_program.chooseFromMenu("x");
    m_desktop.waitForFocus(waitForMessages(1).first());
    m_desktop.press("alt+y");
    EXPECT_EQ(m_program.waitForExit(), 0);
}

TEST_F(ShellTest, WithoutItsMenusTheProgramSaysSoAndCanStillBeClosed) {
    m_folder.write("tkraz.dll", "");
    m_program.startUp();
    waitForMessages(1);
    // The menu cannot be used for the exit here, so the icon's window is closed, with the message
    // still up.
    m_desktop.close(m_program.icon());
    EXPECT_EQ(m_program.waitForExit(), 0);
}

} // namespace
