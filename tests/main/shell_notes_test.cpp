/*
 * Runs the notes inside the whole Shell to check what passes between them: changed settings,
 * leaving the program and logging out. The fixture puts milk on disk before it starts the shell,
 * and the tests then reach the windows through QApplication and the shell through events and keys.
 */
#include "main/ui/shell.h"
#include "tests/main/notes_test.h"

#include <QSignalSpy>

namespace tkramain {
namespace {

class ShellNotesTest : public NotesFolderTest {
protected:
    ShellNotesTest() {
        // The file has to be there before the shell exists, since the shell opens its notes as it
        // starts; hence the optional.
        m_folder.write("rivlet.dat", fileOf({milk}));
        m_shell.emplace();
    }

    static QList<NoteWindow*> notes() {
        QList<NoteWindow*> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* note = qobject_cast<NoteWindow*>(window))
                found.append(note);
        }
        return found;
    }

    // Closing comes first and saves. If that fails, the notes stay open and the reload does not
    // replace them.
    static void reopenNotes() {
        tkraall::tellMain(SettingsChangedEvent(SETTINGS_NOTES_CLOSE));
        tkraall::tellMain(SettingsChangedEvent(SETTINGS_NOTES_RELOAD));
    }

    std::optional<Shell> m_shell;
};

TEST_F(ShellNotesTest, NewSettingsReachTheOpenNotes) {
    store(tkraall::NoteDefaults{0xFF0000, 0x00FFFF, 300, 100, "12.Courier"});
    store(tkraall::StartOptions{.sTitleBar = true});
    tkraall::tellMain(QEvent(UM_APPLY_NOTE_DEFAULTS));
    reopenNotes();
    ASSERT_EQ(notes().size(), 1);
    // The new defaults change font and colours but not the place: the note keeps its 200 by 150,
    // not 300 by 100.
    EXPECT_EQ(notes()[0]->note(), (Note{"Milk", "12.Courier", milk.place, 0x00FFFF, 0xFF0000}));
    // The title bar comes only with a new window, which is why the notes are reopened. Their
    // numbers go on, so the key is "2".
    EXPECT_FALSE(notes()[0]->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(keysOf("PMhwnd"), QStringList{"2"});
}

TEST_F(ShellNotesTest, NotesThatCannotBeSavedAreGivenUpOnlyIfTheUserSaysSo) {
    const QSignalSpy exits(&*m_shell, &Shell::exited);
    NoteWindow* window = notes().first();
    // The edit can no longer reach the file, so closing the notes fails with a message, and the
    // same window must still be there in the loop below.
    const rig::ReadOnlyFolder readOnly(m_folder.path());
    QTest::keyClicks(&window->editor(), "1");
    reopenNotes();
    rig::answerMessage();

    for (const char* answer : {"No", "Yes"}) {
        ASSERT_EQ(notes(), QList{window});
        EXPECT_TRUE(exits.isEmpty());
        press(window, "Ctrl+Q");
        EXPECT_TRUE(rig::answerMessage(answer).endsWith("Exit anyway?"));
    }
    EXPECT_TRUE(rig::waitUntil([&] { return exits.size() == 1; }));
    // "Yes" gives up the typed "1" and leaves the old file as it was.
    EXPECT_EQ(storedNotes(), QList{milk});
}

TEST_F(ShellNotesTest, SettingsThatCannotBeSavedAreGivenUpOnlyIfTheUserSaysSo) {
    const QSignalSpy exits(&*m_shell, &Shell::exited);
    NoteWindow* window = notes().first();
    // Room for the notes, and none for the settings' journal.
    const rig::FullDisk full(2000);
    // "No" must leave the window open and the shell running, so that the second round can ask
    // again. After "Yes" no further message may follow.
    for (const char* answer : {"No", "Yes"}) {
        ASSERT_EQ(notes(), QList{window});
        EXPECT_TRUE(exits.isEmpty());
        press(window, "Ctrl+Q");
        const QString message = rig::answerMessage(answer);
        EXPECT_TRUE(message.startsWith("Unable to save " + tkraall::dataPath("tkraall.ini"))) << message;
        EXPECT_TRUE(message.endsWith("will be lost. Exit anyway?")) << message;
    }
    EXPECT_TRUE(rig::waitUntil([&] { return exits.size() == 1; }));
    EXPECT_THAT(rig::messages(), testing::IsEmpty());
}

// The session may still be cancelled after saveState, so the notes are saved but stay open.
TEST_F(ShellNotesTest, LoggingOutSavesAndGoesOn) {
    QTest::keyClicks(&notes().first()->editor(), "1");
    m_shell->saveState();
    EXPECT_EQ(storedNotes().first().text, "1Milk");
    EXPECT_EQ(notes().size(), 1);
}

} // namespace
} // namespace tkramain
