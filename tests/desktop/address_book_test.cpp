/*
 * Enters an address, restarts the program and edits that address through the desktop, checking
 * tkraadd.dat after both changes. One record runs through the whole test, so the order matters:
 * the restart needs the stored address, and the edit needs the book that came back with it.
 */
#include "tests/desktop/program_test.h"

#include <csignal>

namespace {

constexpr auto bookTitle = "PM Tackoras - Address Book";

using AddressBookTest = ProgramTest;

TEST_F(AddressBookTest, AnAddressIsEnteredComesBackWithTheBookAndIsEditedFromTheMenuKey) {
    m_program.startUp();
    m_program.chooseFromMenu("a");
    m_desktop.waitForFocus(m_desktop.waitForWindow(bookTitle));
    m_desktop.press("ctrl+a");
    m_desktop.waitForFocus(m_desktop.waitForWindow("Address Entry"));
    m_desktop.type("Smith\tAnn");
    m_desktop.press("Return");
    m_desktop.waitUntilGone("Address Entry");
    // The last name is padded to 35 bytes, so the first name starts at offset 35, and 35 + 3 gives
    // the 38 bytes compared.
    EXPECT_EQ(m_folder.read("tkraadd.dat").left(38), QByteArray("Smith").leftJustified(35) + "Ann");

    const QRect place = m_desktop.geometry(m_desktop.waitForWindow(bookTitle));
    EXPECT_EQ(m_program.exitByMenu(), 0);
    m_program.startUp();
    const rig::WindowId book = m_desktop.waitForWindow(bookTitle);
    EXPECT_TRUE(rig::waitUntil([&] { return m_desktop.geometry(book) == place; }));

    m_desktop.click(place.center());
    m_desktop.waitForFocus(book);
    m_desktop.press("Down Menu");
    m_desktop.waitForMenus();
    m_desktop.press("e");
    m_desktop.waitForFocus(m_desktop.waitForWindow("Address Entry"));
    m_desktop.type("Jones");
    m_desktop.press("Return");
    m_desktop.waitUntilGone("Address Entry");
    EXPECT_EQ(m_folder.read("tkraadd.dat").left(38), QByteArray("Jones").leftJustified(35) + "Ann");
    // One record takes 377 bytes; an edit that appended instead of replacing would leave 754.
    EXPECT_EQ(m_folder.read("tkraadd.dat").size(), 377);

    m_desktop.waitForFocus(book);
    m_desktop.press("Return");
    m_desktop.waitForWindow("Address Entry");
    m_program.sendSignal(SIGTERM);
    EXPECT_EQ(m_program.waitForExit(), 0);
}

} // namespace
