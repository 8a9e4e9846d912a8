/*
 * Opens windows of one running program in turn and compares the buttons that their Motif hints
 * allow with the expected ones. The hints are read from the window's X property, so the test sees
 * what the program asks for, not what a window manager draws. Windows opened earlier mostly stay
 * up, which is why the keyboard is placed explicitly before some keys are sent.
 */
#include "platform/core/profile_changes.h"
#include "tests/desktop/program_test.h"

namespace {

class TitleBarTest : public ProgramTest {
protected:
    /// The buttons that the window lets its window manager offer, as its Motif hints tell them.
    QString buttonsOf(const rig::WindowId& window) const {
        // The values follow the equals sign, separated by commas; base 0 lets toUInt read the 0x
        // prefix. With "= 0x3, 0x2c", functions is 0x20 + 0x08 + 0x04 and the result is "close
        // minimise". A missing property gives 0 for both.
        const QStringList hints = m_desktop.property(window, "_MOTIF_WM_HINTS").section('=', 1).split(',');
        const uint given = hints.value(0).trimmed().toUInt(nullptr, 0);
        const uint functions = hints.value(1).trimmed().toUInt(nullptr, 0);
        // Bit 0x1 of the first value says that functions are given at all; the same bit in
        // functions stands for all of them.
        if (!(given & 0x1) || (functions & 0x1))
            return "all";
        QStringList buttons;
        for (const auto& [bit, name] :
             {std::pair{0x20U, "close"}, {0x08U, "minimise"}, {0x10U, "maximise"}}) {
            if (functions & bit)
                buttons += name;
        }
        return buttons.join(' ');
    }

    rig::WindowId waitForNewNote() const {
        rig::WindowId note;
        const auto isNew = [&] {
            note = m_desktop.activeWindow();
            return m_desktop.property(note, "_NET_WM_NAME").contains(':');
        };
        rig::waitOrThrow(isNew, "a new note");
        return note;
    }
};

TEST_F(TitleBarTest, EachWindowOffersOnlyTheButtonsOfItsFrame) {
    ProfileChanges changes;
    GuiProfileWriteData(changes, "PMStart", "sConfirm", qint16{1});
    ASSERT_TRUE(settings().commit(changes));
    m_program.startUp();

    m_program.chooseFromMenu("a");
    const rig::WindowId book = m_desktop.waitForWindow("PM Tackoras - Address Book");
    EXPECT_EQ(buttonsOf(book), "close minimise maximise");
    m_desktop.waitForFocus(book);
    m_desktop.press("Menu");
    m_desktop.waitForMenus();
    m_desktop.press("i");
    // Empty means that hints are given but name none of the three buttons, unlike "all", which a
    // window without hints gets.
    EXPECT_EQ(buttonsOf(m_desktop.waitForWindow("Import Addresses")), "");
    m_desktop.press("Escape");
    m_desktop.waitUntilGone("Import Addresses");

    m_program.chooseFromMenu("c");
    EXPECT_EQ(buttonsOf(m_desktop.waitForWindow("Calculator")), "close");
    m_program.chooseFromMenu("t");
    EXPECT_EQ(buttonsOf(m_desktop.waitForWindow("PM Tackoras - Settings")), "close maximise");

    m_program.chooseFromMenu("n");
    const rig::WindowId note = waitForNewNote();
    m_desktop.press("ctrl+t");
    EXPECT_EQ(buttonsOf(m_desktop.waitForWindow("Note Alarm")), "close");
    m_desktop.press("Escape");
    m_desktop.waitUntilGone("Note Alarm");
    // The book, the calculator and the settings are still open, so the click makes sure that the
    // next key goes to the note.
    m_desktop.click(m_desktop.geometry(note).center());
    m_desktop.waitForFocus(note);
    m_desktop.press("ctrl+shift+d");
    EXPECT_EQ(buttonsOf(waitForMessages(1).first()), "close");
}

} // namespace
