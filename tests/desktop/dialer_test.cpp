#include "tests/desktop/program_test.h"
#include "tests/rig/modem.h"

#include <csignal>

namespace {

class DialerProgramTest : public ProgramTest {
protected:
    rig::WindowId waitForFocus(const QString& title) const {
        rig::WindowId window = m_desktop.waitForWindow(title);
        m_desktop.waitForFocus(window);
        return window;
    }

    rig::Modem m_modem{m_folder.path()};
};

TEST_F(DialerProgramTest, ACallIsDialledTimedAndRecordedFromTheKeyboard) {
    constexpr auto book = "PM Tackoras - Address Book";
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
    EXPECT_EQ(m_modem.waitForCommand(), QByteArray("ATX3DT5554357\n\r") + '\0');
    m_desktop.press("Escape");
    EXPECT_EQ(m_modem.waitForCommand(), QByteArray("ATH0\n\r") + '\0');

    // Time call, twice.
    m_desktop.press("shift+Tab space space");
    waitForFocus("Address Entry");
    m_desktop.press("Return");
    ASSERT_TRUE(rig::waitUntil([this] { return m_folder.read("tkraadd.dat").mid(318, 8) == "311 2024"; }));
    EXPECT_EQ(m_folder.read("tkraadd.dat").mid(180, 25).trimmed(), "555-4357");

    m_desktop.waitForFocus(dialer);
    m_desktop.close(dialer);
    waitForFocus(book);
    m_desktop.press("ctrl+d");
    EXPECT_EQ(m_desktop.geometry(waitForFocus("Phone Dialer")), place);
    m_program.sendSignal(SIGTERM);
    EXPECT_EQ(m_program.waitForExit(), 0);
}

} // namespace
