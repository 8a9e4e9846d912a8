/*
 * Works real note windows through keys, mouse and menus, and compares what they show with what
 * lies in rivlet.dat. A test usually opens notes from a file, acts on a window, and then waits for
 * the board to save by itself or calls Notes_Save. Messages are answered one by one, so a message
 * too many or too few fails the test.
 */
#include "tests/main/notes_test.h"

#include <QClipboard>
#include <QColorDialog>

namespace tkramain {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using NoteWindowTest = NotesTest;

// A point on the note's frame, outside the editor. Mouse events go there through the window
// handle, since the editor would take a click in the text for itself.
constexpr QPoint onRim{60, 10};

// Returns with the message about a shortened paste still open; the caller has to answer it with
// rig::answerMessage.
void paste(NoteWindow* window, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&window->editor(), Qt::Key_V, Qt::ControlModifier);
}

// Note_New takes the stored defaults, while a double click on the rim copies font, colours and
// size from that note, even after the defaults have changed. The copy is 20 further right and 20
// lower: {540, 437} becomes {560, 417}. The text starts with a line that differs from run to run,
// so each expected note borrows its own.
TEST_F(NoteWindowTest, ANewNoteTakesTheDefaultsOrTheLooksOfTheOneItIsMadeFrom) {
    NoteWindow* first = m_board.Note_New();
    EXPECT_EQ(first->note(), (Note{first->note().text, "10.Helv", {540, 437, 200, 150}, 0xFFF6B0, 0}));
    QTest::keyClicks(&first->editor(), "Milk");
    EXPECT_THAT(first->note().text.toStdString(), testing::MatchesRegex("[A-Z][a-z]{2} [^\n]+\nMilk"));

    store(tkraall::NoteDefaults{0xFF0000, 0x00FFFF, 300, 100, "12.Courier"});
    const Note second = m_board.Note_New()->note();
    EXPECT_EQ(second, (Note{second.text, "12.Courier", {0, 0, 300, 100}, 0x00FFFF, 0xFF0000}));

    QTest::mouseDClick(first->windowHandle(), Qt::LeftButton, {}, onRim);
    const Note third = m_board.windows().last()->note();
    EXPECT_EQ(third, (Note{third.text, "10.Helv", {560, 417, 200, 150}, 0xFFF6B0, 0}));
    EXPECT_THAT(keysOf("PMhwnd"), ElementsAre("1", "2", "3"));
}

// Nothing here calls Notes_Save, so isStored passes only if the board saves unasked after typing,
// moving and recolouring. The note opens with the cursor at the start, which puts the pasted line
// before "Milk".
TEST_F(NoteWindowTest, EveryKindOfChangeReachesTheFileByItself) {
    NoteWindow* window = open({milk}).first();
    Note expected = milk;
    const auto isStored = [&] { return rig::waitUntil([&] { return storedNotes() == QList{expected}; }); };

    paste(window, "γ\u00A0\t🥛 [*]");
    press(window, "Shift+Return");
    expected.text = "γ\u00A0\t🥛 [*]\nMilk";
    EXPECT_TRUE(isStored());
    // Qt takes "[*]" in a window title for the place of its modified mark, so it has to be escaped
    // to be shown as typed. The tab is left out of the title.
    EXPECT_EQ(window->windowHandle()->title(), "γ\u00A0🥛 [*]");
    press(window, "Ctrl+A");
    press(window, "Ctrl+C");
    EXPECT_EQ(QApplication::clipboard()->text(), expected.text);
    press(window, "Ctrl+Shift+A");
    EXPECT_FALSE(window->editor().textCursor().hasSelection());

    press(window, "Ctrl+M");
    QTest::keyClick(window, Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_Return);
    // One press of Up moves the note by 8, and y grows because it is counted from the bottom.
    expected.place.y += 8;
    EXPECT_TRUE(isStored());

    press(window, "F10");
    rig::choose({"Font and colours", "Background colour..."});
    auto* colours = qobject_cast<QColorDialog*>(rig::waitForWindow("Background Colour"));
    colours->setCurrentColor(Qt::cyan);
    colours->accept();
    expected.background = 0x00FFFF;
    EXPECT_TRUE(isStored());
}

TEST_F(NoteWindowTest, InputBeyondTheLimitIsRefusedAndCostsNothingElse) {
    Note full = milk;
    // 4095 lines of 8 bytes and 5 letters make 32765 bytes, so two more fit: "1" and "2" go in and
    // "3" is refused.
    full.text = QString("é é é é\n").repeated(4095) + "abcde";
    NoteWindow* window = open({full}).first();
    const auto shown = [window] { return window->editor().toPlainText(); };

    QTest::keyClicks(&window->editor(), "123");
    // A plain comparison keeps 32 KB of text out of the output if it fails.
    EXPECT_TRUE(shown() == "12" + full.text);
    ASSERT_TRUE(m_board.Notes_Save());
    EXPECT_TRUE(storedNotes().first().text == shown());

    press(window, "Ctrl+Z");
    EXPECT_TRUE(window->note().text == full.text);
}

TEST_F(NoteWindowTest, APasteThatIsTooLongKeepsWhatFitsAndSaysSo) {
    Note full = milk;
    full.text = QString("é é é é\n").repeated(4095) + "abc"; // room for four bytes
    NoteWindow* window = open({full}).first();
    const auto shown = [window] { return window->editor().toPlainText(); };

    // One character that the code page lacks would make every "é" two bytes.
    paste(window, "12€34");
    EXPECT_EQ(rig::answerMessage(),
              "Only the first 2 of the 5 characters fit into the note. The rest was left out.");
    EXPECT_TRUE(shown() == "12" + full.text);
    // The clipboard holds seven characters, but each "\r\n" counts as one line end, which makes
    // five. The two bytes still free take the two line ends.
    paste(window, "\r\n\r\nxyz");
    EXPECT_EQ(rig::answerMessage(),
              "Only the first 2 of the 5 characters fit into the note. The rest was left out.");
    // The selected é would free one byte, yet the € still does not fit. The paste must then leave
    // the selection as it was, not delete it.
    press(window, "Shift+Right");
    paste(window, "€");
    EXPECT_EQ(rig::answerMessage(), "The note is full: nothing more fits into it.");
    EXPECT_TRUE(shown() == "12\n\n" + full.text);
    EXPECT_TRUE(window->editor().textCursor().hasSelection());

    // With everything selected, the old text no longer counts and the whole limit is free. The
    // letter has 102400 characters once its 2560 line ends are counted singly.
    press(window, "Ctrl+A");
    const QString letter = QString("A line of the letter, as it was copied.\r\n").repeated(2560);
    paste(window, letter);
    EXPECT_EQ(rig::answerMessage(),
              QString("Only the first %L1 of the %L2 characters fit into the note. The rest "
                      "was left out.")
                  .arg(maxNoteBytes)
                  .arg(letter.size() - 2560));
    const QString kept = QString(letter).replace("\r\n", "\n").first(maxNoteBytes);
    EXPECT_TRUE(shown() == kept);
    ASSERT_TRUE(m_board.Notes_Save());
    EXPECT_TRUE(storedNotes().first().text == kept);

    // The replacement is one step for undo, so a single Ctrl+Z brings back the whole former text.
    press(window, "Ctrl+Z");
    EXPECT_TRUE(shown() == "12\n\n" + full.text);
}

TEST_F(NoteWindowTest, DeletingAsksUnlessThatIsTurnedOff) {
    const QList<NoteWindow*> windows = open({milk, eggs});
    // The second round starts by finding both notes still stored, which proves that "No" deleted
    // nothing.
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_EQ(storedNotes().size(), 2);
        QTest::mouseClick(windows[0]->windowHandle(), Qt::RightButton, {}, onRim);
        rig::choose({"Delete note"});
        EXPECT_EQ(rig::answerMessage(answer), "Delete active note?");
    }
    EXPECT_EQ(storedNotes(), QList{eggs});
    EXPECT_THAT(keysOf("PMhwnd"), ElementsAre("2"));

    // With the options off no question comes, and the last note takes the file with it.
    store(tkraall::StartOptions::allOff());
    press(windows[1], "Ctrl+Shift+D");
    EXPECT_FALSE(m_folder.has("rivlet.dat"));
    EXPECT_EQ(m_board.noteCount(), 0);
}

// Cascading also shows hidden notes and gives them one size: eggs, opened at 260 by 120, ends up
// at 200 by 150. QRect counts y from the top, so the second note is at 20, 20.
TEST_F(NoteWindowTest, NotesAreHiddenShownAndCascaded) {
    store(tkraall::StartOptions{.sHide = true});
    const QList<NoteWindow*> windows = open({milk, eggs});
    const auto shown = [&] { return std::pair(windows[0]->isVisible(), windows[1]->isVisible()); };
    EXPECT_EQ(shown(), std::pair(false, false));
    m_commands.runForAll(CMD_SHOW_ALL_NOTES);
    QTest::mouseClick(windows[0]->windowHandle(), Qt::MiddleButton, {}, onRim);
    EXPECT_EQ(shown(), std::pair(false, true));
    press(windows[1], "Ctrl+Shift+W");
    EXPECT_EQ(shown(), std::pair(false, false));
    m_commands.runForAll(CMD_CASCADE_NOTES);
    EXPECT_EQ(shown(), std::pair(true, true));
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, 200, 150));
    EXPECT_EQ(windows[1]->geometry(), QRect(20, 20, 200, 150));
}

// Only the first failure of a row is told. The board remembers that it is behind, and saveIfBehind
// later writes the typed character and the new note together.
TEST_F(NoteWindowTest, AFailedSaveIsToldOnceAndMadeUpFor) {
    NoteWindow* window = open({milk}).first();
    {
        const rig::ReadOnlyFolder readOnly(m_folder.path());
        QTest::keyClicks(&window->editor(), "1");
        EXPECT_THAT(rig::answerMessage().toStdString(), HasSubstr("rivlet.dat"));
        m_board.Note_Create(eggs);
        EXPECT_FALSE(m_board.Notes_Save());
        EXPECT_THAT(rig::messages(), IsEmpty());
    }
    m_board.saveIfBehind();
    EXPECT_EQ(storedNotes(), (QList{window->note(), eggs}));
}

// Only milk survives the cut. It is written back without any edit, once the damaged file has its
// new name.
TEST_F(NoteWindowTest, TheNotesOfADamagedFileAreSavedAgainAtOnce) {
    m_folder.write("rivlet.dat", fileOf({milk, eggs}).chopped(1));
    m_board.Notes_Load();
    EXPECT_THAT(rig::answerMessage().toStdString(), HasSubstr("rivlet.dat.bad"));
    EXPECT_TRUE(rig::waitUntil([this] { return m_folder.read("rivlet.dat") == fileOf({milk}); }));
}

TEST_F(NoteWindowTest, AFileThatCannotBeReadIsLeftAloneUntilItCan) {
    // A folder of that name can be neither read nor replaced as a file.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("rivlet.dat"));
    m_board.Notes_Load();
    EXPECT_THAT(rig::answerMessage().toStdString(), HasSubstr("Unable to read"));
    // The first note that cannot be saved is news, and the next ones are not.
    m_board.Note_Create(eggs);
    EXPECT_FALSE(m_board.Notes_Save());
    EXPECT_THAT(rig::answerMessage().toStdString(), HasSubstr("Unable to save"));
    QTest::keyClicks(&m_board.windows().first()->editor(), "12");
    EXPECT_FALSE(m_board.Notes_Save());
    EXPECT_THAT(rig::messages(), IsEmpty());
    EXPECT_EQ(m_board.windows().first()->note().text, "12" + eggs.text);

    ASSERT_TRUE(QDir(m_folder.path()).rmdir("rivlet.dat"));
    m_folder.write("rivlet.dat", fileOf({milk}));
    EXPECT_TRUE(m_board.Notes_Save());
    // Once the file can be read, saving first takes in its notes and puts them after the open
    // ones. Writing without that step would lose milk.
    EXPECT_EQ(storedNotes(), (QList{m_board.windows().first()->note(), milk}));
    EXPECT_THAT(rig::messages(), IsEmpty());
}

} // namespace
} // namespace tkramain
