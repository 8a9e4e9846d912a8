/*
 * Works the dialogs of a note window by keyboard and mouse: the list of notes, Save As, printing,
 * and the help behind F1. Each step opens a dialog, waits for its window, acts in it and then
 * answers the message that follows, so the order of steps matters: a message left open would be
 * taken for the answer to a later step. Saved files are compared byte for byte, with CRLF line
 * ends. Failing disks last for a scope, and the same action is expected to work after it.
 */
#include "tests/main/notes_test.h"
#include "tests/rig/print_server.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>

#include <sys/stat.h>

namespace tkramain {
namespace {

class NoteDialogsTest : public NotesTest {
protected:
    // Goes through the command for all notes, which needs no visible note window to take a key.
    QWidget* openList() {
        m_commands.runForAll(CMD_SHOW_NOTE);
        return rig::waitForWindow("PM Tackoras - Show Note");
    }

    // Ctrl keeps the rows chosen before. The item's rectangle is in the viewport's coordinates, so
    // the click goes there and not to the list itself.
    static void clickRow(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(row)).center());
    }

    // Leaves a question that may follow, such as whether to append, open for the caller to answer.
    void saveAs(NoteWindow* window, const QString& name) const {
        press(window, "Ctrl+S");
        auto* field = rig::child<QLineEdit>(rig::waitForWindow("Save Note As..."), "fileNameEdit");
        field->setText(m_folder.path(name));
        QTest::keyClick(field, Qt::Key_Return);
        rig::settle();
    }
};

TEST_F(NoteDialogsTest, TheListShowsTheChosenNotesAndDropsOneThatHasGone) {
    store(tkraall::StartOptions{.sHide = true});
    const QList<NoteWindow*> windows = open({milk, eggs, {"flour"}, {"Zest"}});
    QWidget* dialog = openList();
    auto* list = rig::child<QListWidget>(dialog, "notes");
    // The order ignores case: by character codes "Zest" would come before "flour", which would
    // then not be in row 1.
    EXPECT_EQ(list->item(1)->text(), "flour");
    EXPECT_FALSE(rig::child(dialog, "ok")->isEnabled());
    for (const int row : {0, 1, 2})
        clickRow(list, row);

    // The list was filled before and still has a row for flour. OK finds the note gone, says so
    // and takes out that row, which leaves 3 of 4.
    m_board.remove(windows[2]);
    rig::click(dialog, "ok");
    EXPECT_EQ(rig::answerMessage(), "Requested note handle is no longer valid. Unable to show.");
    EXPECT_EQ(list->count(), 3);

    const QRect moved = dialog->geometry().translated(-100, 50);
    dialog->setGeometry(moved);
    // Shows the two chosen notes that are left. The focus goes to milk, the lower one in the list;
    // Zest was not chosen and stays hidden.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(rig::waitUntil([&] { return windows[0]->editor().hasFocus(); }));
    EXPECT_TRUE(windows[1]->isVisible());
    EXPECT_FALSE(windows[3]->isVisible());
    EXPECT_EQ(openList()->geometry(), moved);
}

TEST_F(NoteDialogsTest, SaveAsCreatesAppendsOrReplaces) {
    const QList<NoteWindow*> windows = open({{"Café\n"}, eggs});
    saveAs(windows[0], "note.txt");
    // Each case starts from the file the one before it left. Appending adds a line end only where
    // the file lacks one: "Café\r\n" is followed by the text at once, while "and ham" gets a
    // "\r\n" first.
    const std::pair<const char*, QByteArray> cases[] = {{"Cancel", "Café\r\n"},
                                                        {"Yes", "Café\r\nEggs\r\nand ham"},
                                                        {"No", "Eggs\r\nand ham"},
                                                        {"Yes", "Eggs\r\nand ham\r\nEggs\r\nand ham"}};
    for (const auto& [answer, contents] : cases) {
        saveAs(windows[1], "note.txt");
        EXPECT_EQ(rig::answerMessage(answer), "Append contents to existing note file?");
        EXPECT_EQ(m_folder.read("note.txt"), contents);
    }
    {
        const rig::FullDisk full;
        saveAs(windows[0], "other.txt");
        EXPECT_TRUE(rig::messages().join(' ').contains("other.txt"));
    }
    // Clears what the failed save left on the screen, so that the next saveAs() finds its own
    // dialog.
    rig::deleteStrayDialogs();

    // An empty note makes no file, but the chosen name is still remembered in szFileAs.
    windows[0]->editor().clear();
    saveAs(windows[0], "empty.txt");
    EXPECT_FALSE(m_folder.has("empty.txt"));
    QString szFileAs;
    GuiProfileReadStrings(tkraall::settings().section("Rivlet"), "szFileAs", szFileAs);
    EXPECT_EQ(szFileAs, m_folder.path("empty.txt"));
}

TEST_F(NoteDialogsTest, SaveAsRefusesWhatIsNoRegularFile) {
    NoteWindow* window = open({eggs}).first();
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_folder.path("pipe")).constData(), 0600), 0);
    // Nobody reads from the pipe, so simply opening it for writing would block and hang the test.
    // /proc/self/comm gives its type as a regular file although it lies on no disk, so the type
    // alone does not settle it.
    for (const QString& path : {m_folder.path("pipe"), QString("/dev/null"), QString("/proc/self/comm")}) {
        press(window, "Ctrl+S");
        auto* field = rig::child<QLineEdit>(rig::waitForWindow("Save Note As..."), "fileNameEdit");
        field->setText(path);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(rig::answerMessage(), "Unable to save " + path + ".\n\nIt is not a regular file.");
        EXPECT_THAT(rig::messages(), testing::IsEmpty());
    }
}

TEST_F(NoteDialogsTest, SaveAsThatFailsKeepsTheFileAndTheNoteAndWorksOnceItCan) {
    // The failures are put on this folder alone; the settings in m_folder can still be written.
    const rig::TempFolder elsewhere;
    const QList<NoteWindow*> windows = open({eggs});
    NoteWindow* window = windows[0];
    const QString path = elsewhere.path("note.txt");
    const auto saveTo = [window](const QString& path) {
        press(window, "Ctrl+S");
        auto* field = rig::child<QLineEdit>(rig::waitForWindow("Save Note As..."), "fileNameEdit");
        field->setText(path);
        QTest::keyClick(field, Qt::Key_Return);
        rig::settle();
    };
    struct Case {
        const char* name;
        QByteArray before; ///< none: no file
        const char* answer;
        QByteArray after;
    };
    const Case cases[] = {
        {"a new file", {}, nullptr, "Eggs\r\nand ham"},
        {"appended", "Café\r\n", "Yes", "Café\r\nEggs\r\nand ham"},
        {"replaced", "Café\r\n", "No", "Eggs\r\nand ham"},
    };
    // Each case meets each kind of failure, and starts every time from the file as it was before.
    for (const auto& [name, before, answer, after] : cases) {
        for (const rig::WriteFailure failure : rig::writeFailures) {
            QFile::remove(path);
            // Null stands for no file at all, which is not the same as an empty one.
            if (!before.isNull())
                elsewhere.write("note.txt", before);
            {
                const rig::FailingWrites failing(failure, elsewhere.path());
                saveTo(path);
                if (answer)
                    rig::answerMessage(answer);
                const QString message = rig::answerMessage();
                EXPECT_TRUE(message.contains(path)) << name << ' ' << failure << ": " << message;
                // One failure gives one message, with nothing more behind it.
                EXPECT_EQ(rig::messages(), QStringList()) << name << ' ' << failure;
            }
            // The names also show that no temporary file stays behind.
            EXPECT_EQ(elsewhere.names(), before.isNull() ? QStringList() : QStringList("note.txt"))
                << name << ' ' << failure;
            // A null array equals an empty one, so for a new file it is the check of the names
            // that proves there is none.
            EXPECT_EQ(elsewhere.read("note.txt"), before) << name << ' ' << failure;
            EXPECT_EQ(window->editor().toPlainText(), eggs.text) << name << ' ' << failure;
        }
        // The failure has ended and the old file is untouched, so the same save asks the same
        // question again and now succeeds.
        saveTo(path);
        if (answer)
            rig::answerMessage(answer);
        EXPECT_EQ(rig::messages(), QStringList()) << name;
        EXPECT_EQ(elsewhere.read("note.txt"), after) << name;
    }
}

TEST_F(NoteDialogsTest, ANotePrintsInItsFontWithLongLinesWrappedAndOneAtATime) {
    const rig::PrintServer server;
    Note note = eggs;
    // The last line has 303 characters, too many for the width of a page, so it has to wrap.
    note.text = "Eggs\n\tand ham\n" + QString("word ").repeated(60) + "end";
    const QList<NoteWindow*> windows = open({note, milk});
    press(windows[0], "Ctrl+P");
    const QWidget* dialog = rig::waitForWindow("Print Note");
    press(windows[1], "Ctrl+P");
    EXPECT_EQ(rig::answerMessage(), "Printer dialog already loaded.");

    rig::click(dialog, "print");
    const rig::PrintedJob job = server.waitForJob();
    // simplified() turns the tab and the line ends into single spaces, so it does not matter where
    // the lines were wrapped.
    EXPECT_EQ(job.lines().join(' '), note.text.simplified());
    // The tab must show as an indent: "and" begins to the right of "Eggs".
    EXPECT_GT(job.word("and").box.left(), job.word("Eggs").box.left() + 3);
    EXPECT_LT(job.word("end").box.right(), job.pages.first().width());
    EXPECT_TRUE(job.fonts().contains(QRegularExpression("Serif|Times|Roman"))) << job.fonts();

    // Printing is open to the next note once this dialog has gone, so its end is waited for before
    // the second Ctrl+P.
    ASSERT_TRUE(rig::waitUntil([] { return !rig::findWindow("Print Note"); }));
    rig::settle();
    press(windows[1], "Ctrl+P");
    rig::waitForWindow("Print Note");
}

TEST_F(NoteDialogsTest, F1InANoteOrInADialogOfItsShowsTheHelpOnNotes) {
    const rig::PrintServer server;
    NoteWindow* window = open({milk}).first();
    const std::pair<const char*, const char*> places[] = {
        {nullptr, nullptr},
        {"Ctrl+T", "Note Alarm"},
        {"Ctrl+L", "PM Tackoras - Show Note"},
        {"Ctrl+P", "Print Note"},
    };
    for (const auto& [keys, title] : places) {
        QWidget* dialog = nullptr;
        if (keys) {
            press(window, keys);
            dialog = rig::waitForWindow(title);
        }
        QWidget* focus = dialog ? dialog->focusWidget() : &window->editor();
        // A dialog may have no widget with the focus; the key then goes to the dialog itself.
        QTest::keyClick(focus ? focus : dialog, Qt::Key_F1);
        QWidget* viewer = rig::waitForWindow("PM Tackoras Help");
        EXPECT_EQ(rig::child<QTextBrowser>(viewer, "page")->toPlainText().section('\n', 0, 0), "Notes")
            << title;

        // Turns away from the page on notes, so that the next round must bring it up again and
        // cannot pass on what this one left.
        rig::click(viewer, "contents");
        viewer->close();
        if (dialog)
            dialog->close();
        rig::settle();
    }
}

} // namespace
} // namespace tkramain
