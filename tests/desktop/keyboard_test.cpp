// Where the keyboard goes when the user picks a note, when a note goes away, and when a box about a dialog
// comes and goes: what is typed next lands in the window that the user expects, under two window managers
// that pass the keyboard each in its own way.

#include "main/core/note_store.h"
#include "tests/desktop/program_test.h"
#include "tests/rig/print_server.h"

#include <csignal>

namespace {

class KeyboardTest : public ProgramTest, public testing::WithParamInterface<rig::WindowManager> {
protected:
    KeyboardTest() : ProgramTest(GetParam()) {
        m_program.setVariable("CUPS_SERVER", qEnvironmentVariable("CUPS_SERVER"));
    }

    /// Milk, Bread and Eggs as an earlier run left them, one over the other: Eggs comes up last, in front
    /// and with the keyboard.
    void startWithThreeNotes() {
        Profile profile = settings();
        tkramain::NoteStore store(profile, m_folder.path());
        QList<tkramain::Note> none;
        ASSERT_TRUE(store.load(none));
        QList<tkramain::Note> notes;
        int offset = 0;
        for (const char* text : {"Milk", "Bread", "Eggs"}) {
            notes.append({.text = text, .font = "10.Helv", .place = {300 + offset, 500 - offset, 200, 150}});
            offset += 50;
        }
        ASSERT_TRUE(store.save(notes));
        m_program.startUp();
        for (const tkramain::Note& note : std::as_const(notes))
            m_notes[note.text] = m_desktop.waitForWindow(note.text);
        m_desktop.waitUntilInFront(m_notes["Eggs"]);
    }

    /// The note has the keyboard: what is typed goes to the end of its text.
    void expectTypingIn(const QString& note, const QString& added) const {
        m_desktop.waitUntilInFront(m_notes.value(note));
        m_desktop.press("ctrl+End");
        m_desktop.type(added);
        m_desktop.waitForWindow(note + added);
    }

    void exit() {
        m_program.sendSignal(SIGTERM);
        EXPECT_EQ(m_program.waitForExit(), 0);
    }

    rig::PrintServer m_printer;
    QHash<QString, rig::WindowId> m_notes;
};

TEST_P(KeyboardTest, TheNoteChosenInShowNoteKeepsTheKeyboard) {
    startWithThreeNotes();
    constexpr auto title = "PM Tackoras - Show Note";
    // The list is sorted: Bread comes first and Milk last. Opened from a note or from the icon, the list
    // hands the keyboard to the note that was chosen, not back to where it came from.
    m_desktop.press("ctrl+l");
    m_desktop.waitUntilInFront(m_desktop.waitForWindow(title));
    m_desktop.press("Home space Return");
    m_desktop.waitUntilGone(title);
    expectTypingIn("Bread", " and butter");

    m_program.chooseFromMenu("o n");
    m_desktop.waitUntilInFront(m_desktop.waitForWindow(title));
    m_desktop.press("End space Return");
    m_desktop.waitUntilGone(title);
    expectTypingIn("Milk", " and honey");
    exit();
}

TEST_P(KeyboardTest, HidingOrDeletingANoteGivesTheKeyboardToTheNoteBelowIt) {
    startWithThreeNotes();
    m_desktop.press("ctrl+w");
    m_desktop.waitUntilGone("Eggs");
    expectTypingIn("Bread", " and butter");
    m_notes["Bread and butter"] = m_notes.value("Bread");

    m_desktop.press("ctrl+shift+d");
    m_desktop.waitUntilInFront(waitForMessages(1).first());
    m_desktop.press("alt+y");
    m_desktop.waitUntilGone("Bread and butter");
    expectTypingIn("Milk", " and honey");
    exit();
}

TEST_P(KeyboardTest, APrinterErrorStandsOverThePrintDialogTakesItsKeysAndGivesTheKeyboardBack) {
    m_printer.run("lpadmin", {"-x", "office"});
    startWithThreeNotes();
    m_desktop.press("ctrl+p");
    const rig::WindowId dialog = m_desktop.waitForWindow("Print Note");
    const rig::WindowId box = m_desktop.waitForWindow("Print");
    m_desktop.waitUntilInFront(box);
    EXPECT_THAT(m_desktop.property(box, "WM_TRANSIENT_FOR").toStdString(),
                testing::EndsWith(QString("0x%1").arg(dialog.toULongLong(), 0, 16).toStdString()));
    EXPECT_TRUE(m_desktop.geometry(dialog).contains(m_desktop.geometry(box).center()));

    m_desktop.press("Return");
    m_desktop.waitUntilGone("Print");
    m_desktop.waitUntilInFront(dialog);
    m_desktop.press("Escape");
    m_desktop.waitUntilGone("Print Note");
    expectTypingIn("Eggs", " and ham");
    exit();
}

INSTANTIATE_TEST_SUITE_P(UnderEachWindowManager, KeyboardTest,
                         testing::Values(rig::WindowManager::openbox, rig::WindowManager::xfwm4),
                         [](const auto& manager) { return rig::nameOf(manager.param).toStdString(); });

} // namespace
