#include "services/core/item_keys.h"
#include "tests/desktop/program_test.h"
#include "tests/rig/print_server.h"

namespace {

constexpr auto bookTitle = "PM Tackoras - Address Book";
constexpr auto schedulerTitle = "PM Tackoras - Scheduler";

/// The roads of a working day that cross applets: what comes in from outside, what goes to the printer, and
/// what is left open at Exit.
class WorkingDayTest : public ProgramTest {
protected:
    WorkingDayTest() {
        m_program.setVariable("CUPS_SERVER", qEnvironmentVariable("CUPS_SERVER"));
        // A Monday
        m_program.fakeTime("@2024-03-04 08:30:00");
    }

    rig::WindowId focus(const QString& title) const {
        rig::WindowId window = m_desktop.waitForWindow(title);
        m_desktop.waitForFocus(window);
        return window;
    }

    void importAddresses() const {
        m_folder.write("people.csv",
                       "Lindqvist,Ada,555-0135,Hill Street 2\nOkafor,Ines,555-0156,Garden Row 9\n");
        m_program.chooseFromMenu("a");
        focus(bookTitle);
        m_desktop.press("Menu");
        m_desktop.waitForMenus();
        m_desktop.press("i");
        focus("Import Addresses");
        m_desktop.press("alt+f");
        focus("Import Addresses From...");
        m_desktop.type(m_folder.path("people.csv"));
        m_desktop.press("Return");
        focus("Import Addresses");
        // Each field is chosen on the left, then its column on the right.
        m_desktop.press(
            "alt+a alt+i Return alt+a Down alt+i Down Return alt+a Down Down Down alt+i Down Down "
            "Return alt+a Down Down Down Down Down alt+i Down Down Down Return alt+m");
        ASSERT_TRUE(rig::waitUntil([this] { return m_folder.read("tkraadd.dat").contains("Okafor"); }));
        m_desktop.press("Escape");
        m_desktop.waitUntilGone("Import Addresses");
    }

    rig::PrintServer m_printer;
};

TEST_F(WorkingDayTest, ImportedAddressesAnEnvelopeAndAWeeklyMeetingOutliveExit) {
    m_program.startUp();
    ASSERT_NO_FATAL_FAILURE(importAddresses());
    const QByteArray book = m_folder.read("tkraadd.dat");
    EXPECT_EQ(book.size(), 2 * 377);
    EXPECT_EQ(book.mid(377 + 180, 25).trimmed(), "555-0156");

    // An envelope to the second, who is chosen by the first letter of her name.
    focus(bookTitle);
    m_desktop.press("o Menu");
    m_desktop.waitForMenus();
    m_desktop.press("p");
    m_desktop.waitForMenus(2);
    m_desktop.press("e");
    focus("Print Envelope");
    m_desktop.press("alt+p");
    const rig::PrintedJob envelope = m_printer.waitForJob();
    EXPECT_THAT(envelope.lines().join('\n').toStdString(), testing::HasSubstr("Garden Row 9"));

    m_program.chooseFromMenu("s");
    focus(schedulerTitle);
    m_desktop.press("ctrl+c");
    focus("Schedule Frequency");
    m_desktop.type("Team meeting");
    m_desktop.press("Tab m alt+i");
    m_desktop.type("9\t30\t");
    m_desktop.press("alt+w alt+o");
    m_desktop.waitUntilGone("Schedule Frequency");
    const auto meeting = [this] {
        return tkraall::readItem(Profile(m_folder.path("tkrapim.ini")).section("1"));
    };
    EXPECT_EQ(meeting().szTitle, "Team meeting");
    EXPECT_EQ(meeting().sOption, REPEAT_WEEKDAY);
    EXPECT_EQ(meeting().sWeekday, 1);
    EXPECT_EQ(std::tuple(meeting().sHour, meeting().sMinute), std::tuple(9, 30));

    // Both applets are open at Exit, and so come back.
    EXPECT_EQ(m_program.exitByMenu(), 0);
    m_program.startUp();
    m_desktop.waitForWindow(bookTitle);
    m_desktop.waitForWindow(schedulerTitle);
    EXPECT_EQ(m_folder.read("tkraadd.dat"), book);
    EXPECT_EQ(meeting().szTitle, "Team meeting");
    EXPECT_EQ(m_program.exitByMenu(), 0);
}

} // namespace
