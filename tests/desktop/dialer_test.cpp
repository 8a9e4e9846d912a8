#include "tests/desktop/program_test.h"
#include "tests/rig/modem.h"

#include <csignal>

namespace {

constexpr auto book = "PM Tackoras - Address Book";

class DialerProgramTest : public ProgramTest {
protected:
    explicit DialerProgramTest(rig::WindowManager manager = rig::WindowManager::openbox)
        : ProgramTest(manager) {}

    rig::WindowId waitForFocus(const QString& title) const {
        rig::WindowId window = m_desktop.waitForWindow(title);
        m_desktop.waitForFocus(window);
        return window;
    }

    // The folder belongs to the base class, so it exists before the modem is made in it and
    // outlives it.
    rig::Modem m_modem{m_folder.path()};
};

TEST_F(DialerProgramTest, ACallIsDialledTimedAndRecordedFromTheKeyboard) {
    m_program.fakeTime("@2024-01-31 09:59:00");
    m_program.startUp();
    m_program.chooseFromMenu("a");
    waitForFocus(book);
    m_desktop.press("Menu");
    m_desktop.waitForMenus();
    m_desktop.press("m");
    waitForFocus("Modem Setup");
    m_desktop.press("alt+r x 3 Return");

    waitForFocus(book);
    m_desktop.press("ctrl+d");
    const rig::WindowId dialer = waitForFocus("Phone Dialer");
    const QRect place = m_desktop.geometry(dialer);
    m_desktop.type("555-help");
    m_desktop.press("Return");
    // The hyphen is dropped and the letters become the digits of a phone's keys, h-e-l-p to 4357,
    // after the X3 entered in Modem Setup. The zero byte is added by hand because a QByteArray
    // made from a literal ends before it.
    EXPECT_EQ(m_modem.waitForCommand(), QByteArray("ATX3DT5554357\n\r") + '\0');
    m_desktop.press("Escape");
    EXPECT_EQ(m_modem.waitForCommand(), QByteArray("ATH0\n\r") + '\0');

    // Time call, twice.
    m_desktop.press("shift+Tab space space");
    // The second space ends the timing, and the dialer then offers an address for the number.
    waitForFocus("Address Entry");
    m_desktop.press("Return");
    // The date fills fixed columns: "31", then "1 " for the month, then "2024".
    ASSERT_TRUE(rig::waitUntil([this] { return m_folder.read("tkraadd.dat").mid(318, 8) == "311 2024"; }));
    // The record keeps the hyphen, but has the digits in place of the letters.
    EXPECT_EQ(m_folder.read("tkraadd.dat").mid(180, 25).trimmed(), "555-4357");

    m_desktop.waitForFocus(dialer);
    m_desktop.close(dialer);
    waitForFocus(book);
    m_desktop.press("ctrl+d");
    EXPECT_EQ(m_desktop.geometry(waitForFocus("Phone Dialer")), place);
    m_program.sendSignal(SIGTERM);
    EXPECT_EQ(m_program.waitForExit(), 0);
}

class DialerKeyboardTest : public DialerProgramTest, public testing::WithParamInterface<rig::WindowManager> {
protected:
    // GetParam() is static, so it can be called here before the WithParamInterface base is
    // constructed.
    DialerKeyboardTest() : DialerProgramTest(GetParam()) {}
};

TEST_P(DialerKeyboardTest, EveryKeyTypedOverTheBannerReachesTheNumber) {
    ProfileChanges modem;
    // Setting the port in the profile beforehand spares the Modem Setup dialog, and with no
    // predial text the command is a plain ATDT.
    GuiProfileWriteData(modem, "PMBook", "sCOM", qint16{1});
    ASSERT_TRUE(settings().commit(modem));
    m_program.startUp();
    m_program.chooseFromMenu("a");
    waitForFocus(book);
    m_desktop.press("ctrl+d");
    waitForFocus("Phone Dialer");
    // There is no wait after Escape, so the number is typed while the banner may still be closing,
    // and not one character may be lost.
    m_desktop.press("Escape");
    m_desktop.type("(555) 999-0000");
    m_desktop.press("Return");
    EXPECT_EQ(m_modem.waitForCommand(), QByteArray("ATDT5559990000\n\r") + '\0');

    m_desktop.press("Escape");
    EXPECT_EQ(m_modem.waitForCommand(), QByteArray("ATH0\n\r") + '\0');

    // Timed, the call is nobody's, and its number is offered for a new address as it was typed.
    m_desktop.press("shift+Tab space space");
    waitForFocus("Address Entry");
    m_desktop.press("Return");
    // The number takes the 25 bytes from offset 180, so a file longer than 205 bytes holds all of
    // it.
    ASSERT_TRUE(rig::waitUntil([this] { return m_folder.read("tkraadd.dat").size() > 205; }));
    EXPECT_EQ(m_folder.read("tkraadd.dat").mid(180, 25).trimmed(), "(555) 999-0000");
    m_program.sendSignal(SIGTERM);
    EXPECT_EQ(m_program.waitForExit(), 0);
}

TEST_P(DialerKeyboardTest, ModemSetupMakesEachAltKeysChoiceAtOnce) {
    m_program.startUp();
    m_program.chooseFromMenu("a");
    waitForFocus(book);
    m_desktop.press("Menu");
    m_desktop.waitForMenus();
    m_desktop.press("m");
    waitForFocus("Modem Setup");
    // Faster than a tenth of a second, in which Qt would still be showing Pulse pressed.
    m_desktop.press("alt+p alt+r x 3 Return");
    m_desktop.waitUntilGone("Modem Setup");

    qint16 pulse = 0;
    QString predial;
    // The program is still running here, so the values must have been stored by Return and not at
    // exit.
    GuiProfileReadData(settings().section("PMBook"), "sATDP", pulse);
    GuiProfileReadStrings(settings().section("PMBook"), "szModemInit", predial);
    EXPECT_EQ(pulse, 1);
    EXPECT_EQ(predial, "X3");
    m_program.sendSignal(SIGTERM);
    EXPECT_EQ(m_program.waitForExit(), 0);
}

// The two tests run under both managers, four runs in all, and the manager's name ends the name of
// the run.
INSTANTIATE_TEST_SUITE_P(UnderEachWindowManager, DialerKeyboardTest,
                         testing::Values(rig::WindowManager::openbox, rig::WindowManager::xfwm4),
                         [](const auto& manager) { return rig::nameOf(manager.param).toStdString(); });

} // namespace
