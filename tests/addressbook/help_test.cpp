/*
 * Presses F1 in the windows of the address book and compares the first line of the help page with
 * the expected heading. The fixture stores a modem port and one address, from whose row the
 * commands are chosen. Each window is opened, asked for help and closed again before the next; the
 * dialer comes last, because it is reached through a second window.
 */
#include "addressbook/core/dialer/modem_settings.h"
#include "tests/addressbook/book_command_test.h"
#include "tests/rig/print_server.h"

#include <QDialog>
#include <QTextBrowser>

namespace tkrabook {
namespace {

constexpr auto helpTitle = "PM Tackoras Help";

class BookHelpTest : public BookCommandTest {
protected:
    BookHelpTest() {
        ProfileChanges changes;
        ModemSettings{.sCOM = 1}.write(changes);
        EXPECT_TRUE(tkraall::settings().commit(changes));
        add({.lastName = "Ames", .homePhone = "555 0001", .workPhone = "555 0002"});
    }

    /// The heading of the page that F1 brings up in that window.
    static QString helpIn(const QString& title) {
        // Help left over from the window before is hidden first. Otherwise the wait below could
        // find it and read the old page, even if this F1 did nothing.
        if (QWidget* shown = rig::findWindow(helpTitle))
            shown->hide();
        QWidget* window = rig::waitForWindow(title);
        // The key goes to the widget that has the focus, as a typed key would, and to the window
        // itself only if none has it.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
        const auto* page = rig::child<QTextBrowser>(rig::waitForWindow(helpTitle), "page");
        return page->toPlainText().section('\n', 0, 0);
    }

    static void close(const QString& title) {
        // Works for dialogs only, as the cast gives null for any other window. The wait keeps a
        // closing window from being mistaken for the next one.
        qobject_cast<QDialog*>(rig::waitForWindow(title))->reject();
        rig::waitOrThrow([&title] { return !rig::findWindow(title); }, "the end of " + title);
    }

    rig::PrintServer m_server;
};

TEST_F(BookHelpTest, F1InEveryWindowOfTheBookShowsThePageOnIt) {
    EXPECT_EQ(helpIn("PM Tackoras - Address Book"), "The address book");

    // Several windows share a page: the three print dialogs all lead to the one on envelopes, and
    // the entry dialog to the one on the book itself.
    const struct {
        QStringList command;
        const char* title;
        const char* heading;
    } windows[] = {
        {{"New address..."}, "Address Entry", "The address book"},
        {{"Call statistics..."}, "Call Statistics - Ames", "Call statistics"},
        {{"Modem setup..."}, "Modem Setup", "Modem Setup"},
        {{"Print", "Envelope..."}, "Print Envelope", "Printing an envelope"},
        {{"Print", "Address book..."}, "Print Address Book", "Printing an envelope"},
        {{"Print", "Phone log..."}, "Print Phone Log", "Printing an envelope"},
        {{"Import..."}, "Import Addresses", "Importing addresses"},
        {{"Export..."}, "Export Addresses", "Exporting addresses"},
    };
    for (const auto& [command, title, heading] : windows) {
        chooseOn(0, command);
        EXPECT_EQ(helpIn(title), heading) << title;
        close(title);
    }

    // Ames has two numbers, so Dial asks which first.
    chooseOn(0, {"Dial..."});
    EXPECT_EQ(helpIn("Dial..."), "The phone dialer");
    rig::click(rig::waitForWindow("Dial..."), "ok");
    EXPECT_EQ(helpIn("Phone Dialer"), "The phone dialer");
    close("Phone Dialer");
}

} // namespace
} // namespace tkrabook
