/*
 * Drives the installed program by pointer, keys and menu letters, and judges it by window titles,
 * window places and the notes stored in rivlet.dat. Settings that a test needs are committed
 * before the program starts; then a note is written, moved, hidden, pasted into or dragged away,
 * and several tests end and restart the program to see what was kept. Desktop, folder and program
 * are shared by the steps of a test, and a key goes to whichever window has the keyboard at that
 * moment. So the helpers wait for a title, a focus or a place before the next step relies on it.
 */
#include "main/core/note_store.h"
#include "main/core/notes_file.h"
#include "tests/desktop/program_test.h"

#include <QDirIterator>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

class NotesTest : public ProgramTest {
protected:
    explicit NotesTest(rig::WindowManager manager = rig::WindowManager::openbox) : ProgramTest(manager) {}

    /// Waits for a new note to take the keyboard, and writes over its date.
    rig::WindowId writeInNewNote(const QString& text) {
        // A new note is known by the colon in its title, which its date brings along. The active
        // window is asked for again at each try, so the wait also covers the time before the note
        // has the keyboard. A note whose own text holds a colon would be taken for a new one.
        const auto isNew = [this] {
            return m_desktop.property(m_desktop.activeWindow(), "_NET_WM_NAME").contains(':');
        };
        rig::waitOrThrow(isNew, "a new note");
        // With the whole date selected, the first letter typed replaces it, and the cursor ends up
        // behind the new text.
        m_desktop.press("ctrl+a");
        m_desktop.type(text);
        // The title follows when the text has been saved.
        return m_desktop.waitForWindow(text);
    }

    void expectAt(const QString& title, const QRect& place) const {
        const rig::WindowId window = m_desktop.waitForWindow(title);
        // Moves reach the window through the X server and the window manager, so the place is
        // polled and not compared once. If it never fits, the last geometry goes into the failure.
        EXPECT_TRUE(rig::waitUntil([&] { return m_desktop.geometry(window) == place; }))
            << qPrintable(QDebug::toString(m_desktop.geometry(window)));
    }

    // The exit has to be complete first, since a second start in the same folder would bring the
    // running program forward and end.
    void restart() {
        EXPECT_EQ(m_program.exitByMenu(), 0);
        m_program.startUp();
    }

    /// The file that stands for the note that is being dragged.
    static QString draggedFile() {
        const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QString path;
        const auto isThere = [&] {
            // The path stays empty until a .txt file turns up at any depth below the data folder.
            // If there are several, the last one listed is taken.
            for (QDirIterator files(dataHome, {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
                 files.hasNext();)
                path = files.next();
            return !path.isEmpty();
        };
        rig::waitOrThrow(isThere, "the dragged file");
        return path;
    }
};

TEST_F(NotesTest, ANoteIsDraggedOutMovedAndSizedAndOutlivesAnyEnd) {
    m_program.startUp();
    // The pointer lets go at the note's lower left pixel: a note 150 high whose bottom row is 499
    // has its top at 499 - 149 = 350, which is the place expected below.
    m_desktop.drag(m_desktop.geometry(m_program.icon()).center(), {300, 499}, 3);
    const rig::WindowId note = writeInNewNote("Milk");
    expectAt("Milk", {300, 350, 200, 150});
    EXPECT_TRUE(m_desktop.property(note, "_NET_WM_STATE").contains("SKIP_TASKBAR"));

    // Held 10 pixels below its top edge, the note moves as a whole: by 100 to the right and 100
    // up, from 300, 350 to 400, 250.
    m_desktop.drag({400, 360}, {500, 260});
    expectAt("Milk", {400, 250, 200, 150});
    // The note now ends at 599, 399, so this point is 11 pixels inside its lower right corner.
    // Dragging by 50 and 30 sizes it from 200 x 150 to 250 x 180.
    m_desktop.drag({588, 388}, {638, 418});
    expectAt("Milk", {400, 250, 250, 180});
    // One pixel inside the left edge, sizing is sideways alone: 20 to the left makes x 380 and the
    // width 270, while the 10 pixels downwards change nothing.
    m_desktop.drag({401, 300}, {381, 310});
    const QRect place(380, 250, 270, 180);
    expectAt("Milk", place);

    m_desktop.type(" and eggs");
    m_desktop.waitForWindow("Milk and eggs");
    // SIGKILL leaves the program no chance to save, so the text must be in the file before the
    // signal is sent.
    ASSERT_TRUE(rig::waitUntil([this] { return m_folder.read("rivlet.dat").contains("eggs"); }));
    m_program.sendSignal(SIGKILL);
    m_program.waitForExit();
    m_desktop.waitUntilGone("PM Tackoras");
    m_program.startUp();
    expectAt("Milk and eggs", place);

    m_desktop.waitForFocus(m_desktop.waitForWindow("Milk and eggs"));
    // After a start the cursor stands before the text, which makes this "Buy Milk and eggs". The
    // new title is not waited for: the words must be in the file once the program has ended, even
    // with a dialog open.
    m_desktop.type("Buy ");
    m_desktop.press("ctrl+t");
    m_desktop.waitForWindow("Note Alarm");
    m_desktop.stopServer();
    EXPECT_EQ(m_program.waitForExit(), 0);
    EXPECT_TRUE(m_folder.read("rivlet.dat").contains("Buy Milk"));
}

// The parameter is stored as sTitleBar, so the same steps run with the title bar on and off.
class NotePlaceTest : public NotesTest, public testing::WithParamInterface<bool> {};

TEST_P(NotePlaceTest, ANoteDoesNotCreep) {
    ProfileChanges changes;
    GuiProfileWriteData(changes, "Rivlet", "ts", qint16{1});
    GuiProfileWriteData(changes, "PMStart", "sTitleBar", GetParam());
    ASSERT_TRUE(settings().commit(changes));
    m_program.startUp();
    m_program.chooseFromMenu("n");
    writeInNewNote("Milk");
    // The middle of the screen of 1280 x 1024: (1280 - 200) / 2 = 540 and (1024 - 150) / 2 = 437.
    QRect place(540, 437, 200, 150);
    expectAt("Milk", place);

    // By the rim, which is our doing, and then as a window manager moves it.
    for (const bool isByRim : {true, false}) {
        // Worked out again in each pass, because the note has moved: the rim is held at 640, 442
        // first and at 570, 472 the second time.
        const QPoint rim = place.topLeft() + QPoint(100, 5);
        const QString window = m_desktop.waitForWindow("Milk");
        place.translate(-70, 30);
        // In the call of wmctrl, 10 is X's static gravity, by which the position is that of the
        // window itself and not of its frame. The two -1 leave width and height alone.
        if (isByRim)
            m_desktop.drag(rim, rim + QPoint(-70, 30));
        else
            m_desktop.run("wmctrl",
                          {"-ir", window, "-e", QString("10,%1,%2,-1,-1").arg(place.x()).arg(place.y())});
        expectAt("Milk", place);

        // Hiding, showing and restarting put the window up anew. If the size of a frame were added
        // or lost on the way, the place would be off by that much after one of these steps.
        m_program.chooseFromMenu("o h");
        m_desktop.waitUntilGone("Milk");
        m_program.chooseFromMenu("o s");
        expectAt("Milk", place);
        restart();
        expectAt("Milk", place);
    }

    // A note hidden at exit is in view again after the next start, and the round trip leaves the
    // file the same byte for byte.
    const QByteArray stored = m_folder.read("rivlet.dat");
    m_program.chooseFromMenu("o h");
    m_desktop.waitUntilGone("Milk");
    restart();
    expectAt("Milk", place);
    EXPECT_EQ(m_folder.read("rivlet.dat"), stored);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTitleBar, NotePlaceTest, testing::Bool());

TEST_F(NotesTest, ANoteWithoutATitleBarFollowsADragAndStaysWhereItWasPut) {
    ProfileChanges changes;
    GuiProfileWriteData(changes, "PMStart", "sTitleBar", qint16{0});
    ASSERT_TRUE(settings().commit(changes));
    m_program.startUp();
    m_program.chooseFromMenu("n");
    const rig::WindowId note = writeInNewNote("Milk");
    expectAt("Milk", {540, 437, 200, 150});

    // Past the drag distance the note catches up with the pointer and is handed to the window manager;
    // what the window manager does not take, the note follows itself.
    const auto pointAt = [](int x, int y) {
        return QStringList{"mousemove", QString::number(x), QString::number(y)};
    };
    // The button goes down 100 pixels right of the note's left edge and 5 below its top. Wherever
    // the pointer goes, the note's corner should be that far from it.
    m_desktop.run("xdotool", pointAt(640, 442) << "mousedown"
                                               << "1");
    // 12 pixels to the left bring the note from 540 to 528: it makes up the whole way, including
    // the part before the drag began.
    m_desktop.run("xdotool", pointAt(628, 442));
    EXPECT_TRUE(rig::waitUntil([&] { return m_desktop.geometry(note).x() == 528; }));
    m_desktop.run("xdotool", pointAt(500, 400));
    m_desktop.run("xdotool", pointAt(300, 300) << "mouseup"
                                               << "1");
    // The release at 300, 300 less the grip of 100 and 5.
    const QRect place(200, 295, 200, 150);
    expectAt("Milk", place);
    // Neither a click nor a hover afterwards takes it along.
    m_desktop.click({300, 300});
    m_desktop.run("xdotool", pointAt(700, 700));
    expectAt("Milk", place);

    restart();
    expectAt("Milk", place);
}

TEST_F(NotesTest, ANoteWhoseFileArrivesInTheTrashIsDeletedAfterTheQuestion) {
    m_program.startUp();
    m_program.chooseFromMenu("n");
    const QPoint rim = m_desktop.geometry(writeInNewNote("Milk/eggs")).topLeft() + QPoint(100, 10);
    // The button stays down when this command ends, so that the file of the dragged note can be
    // looked for in the middle of the drag.
    m_desktop.run("xdotool", {"mousemove", QString::number(rim.x()), QString::number(rim.y()), "mousedown",
                              "3", "mousemove", "900", "100"});
    QFile file(draggedFile());
    m_desktop.run("xdotool", {"mousemove", "950", "100", "mouseup", "3"});
    // The test plays the part of the trash. On success moveToTrash() points the QFile at the
    // file's new place, so the open() below reads the copy in the trash.
    ASSERT_TRUE(file.moveToTrash());

    m_desktop.waitForFocus(waitForMessages(1).first());
    m_desktop.press("alt+y");
    // This was the sole note, and with the last note the file goes too.
    EXPECT_TRUE(rig::waitUntil([this] { return !m_folder.has("rivlet.dat"); }));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Milk/eggs");
    EXPECT_EQ(m_program.exitByMenu(), 0);
}

TEST_F(NotesTest, PastingWhileNothingHasBeenCopiedChangesNothing) {
    m_program.startUp();
    m_program.chooseFromMenu("n");
    writeInNewNote("Milk");
    // Both keys for pasting are tried. The title that follows shows that neither added text nor
    // moved the cursor from the end.
    m_desktop.press("ctrl+v shift+Insert");
    m_desktop.type(" and eggs");
    m_desktop.waitForWindow("Milk and eggs");
    EXPECT_EQ(m_program.exitByMenu(), 0);
}

TEST_F(NotesTest, AnAlarmFromAnEarlierRunComesBack) {
    m_program.startUp();
    m_program.chooseFromMenu("n");
    writeInNewNote("Milk");
    m_desktop.press("ctrl+t");
    m_desktop.waitForFocus(m_desktop.waitForWindow("Note Alarm"));
    m_desktop.press("Return");
    m_desktop.waitUntilGone("Milk");
    EXPECT_EQ(m_program.exitByMenu(), 0);
    // A note that waits for its alarm is not kept in rivlet.dat, so its return below has to come
    // from elsewhere.
    EXPECT_FALSE(m_folder.has("rivlet.dat"));

    // The clock starts at the present time and runs 30 times as fast, so a minute of waiting takes
    // two seconds. It is set before the start, so that the program runs under it from the
    // beginning.
    m_program.fakeTime("+0 x30");
    m_program.startUp();
    expectAt("Milk", {540, 437, 200, 150});
}

/// Under each window manager, since each passes the keyboard in its own way.
class NoteKeyboardTest : public NotesTest, public testing::WithParamInterface<rig::WindowManager> {
protected:
    NoteKeyboardTest() : NotesTest(GetParam()) {}
};

TEST_P(NoteKeyboardTest, APasteTooLongForTheNoteKeepsWhatFitsAndSaysSoWithTheKeyboard) {
    // 50 bytes times 2048 are 102400 bytes. The letter has to be longer than a note may be, and it
    // is plain ASCII, so bytes and characters count the same when it is cut below.
    const QByteArray letter =
        QByteArray("A line of the letter, copied from a mail program.\n").repeated(2048);
    rig::TempFolder elsewhere;
    elsewhere.write("letter", letter);
    m_program.startUp();
    m_program.chooseFromMenu("n");
    const rig::WindowId note = writeInNewNote("Milk");
    // It serves the clipboard until the X server ends.
    m_desktop.run("xclip", {"-selection", "clipboard", "-i", elsewhere.path("letter")});
    m_desktop.press("ctrl+End ctrl+v");

    m_desktop.waitUntilInFront(waitForMessages(1).first());
    // "Milk" takes 4 of the bytes that a note may have, and the start of the letter fills the
    // rest.
    const QString kept = "Milk" + letter.first(tkramain::maxNoteBytes - 4);
    const auto isStored = [this, &kept] {
        const QList<tkramain::Note> notes = tkramain::decodeNotes(m_folder.read("rivlet.dat")).notes;
        return notes.size() == 1 && notes.first().text == kept;
    };
    EXPECT_TRUE(rig::waitUntil(isStored));
    m_desktop.press("Return");
    waitForMessages(0);
    m_desktop.waitForFocus(note);
    // Replacing everything shows that a full note can still be edited after the message.
    m_desktop.press("ctrl+a");
    m_desktop.type("Tea");
    m_desktop.waitForWindow("Tea");
    EXPECT_EQ(m_program.exitByMenu(), 0);
}

INSTANTIATE_TEST_SUITE_P(UnderEachWindowManager, NoteKeyboardTest,
                         testing::Values(rig::WindowManager::openbox, rig::WindowManager::xfwm4),
                         [](const auto& info) { return rig::nameOf(info.param).toStdString(); });

} // namespace

namespace {

/// The notes that the next start in that folder would find.
QStringList notesIn(const QString& folder) {
    // Reads what is on disk through a store of its own, so it is meant for a time when the program
    // has ended.
    Profile settings(folder + "/tkraall.ini");
    tkramain::NoteStore store(settings, folder);
    QList<tkramain::Note> notes;
    EXPECT_TRUE(store.load(notes));
    QStringList texts;
    for (const tkramain::Note& note : notes)
        texts += note.text;
    return texts;
}

TEST_F(NotesTest, AFolderWhoseNameIsNotTextKeepsItsNotes) {
    // "notes été" in code page 850, which is not UTF-8. The program is started through a link, whose name is
    // text, and finds itself in the folder.
    const QByteArray name = QFile::encodeName(m_folder.path()) + "/notes \x82t\x82";
    // The plain system calls take the name as bytes. Qt's own functions would pass it through a
    // QString, which cannot carry the byte 82 back unchanged.
    ASSERT_EQ(::mkdir(name.constData(), 0700), 0);
    // A folder that Qt cannot name is not removed with the folder that holds it.
    const auto removeIt = qScopeGuard([&name] { std::filesystem::remove_all(name.constData()); });
    const QString folder = m_folder.path("link");
    ASSERT_EQ(::symlink(name.constData(), QFile::encodeName(folder).constData()), 0);
    {
        Profile settings(folder + "/tkraall.ini");
        tkramain::NoteStore store(settings, folder);
        QList<tkramain::Note> none;
        ASSERT_TRUE(store.load(none) && store.save({{.text = "Kept", .place = {100, 500, 200, 150}}}));
    }

    // Declared after the guard, so it is destroyed before the folder is removed. The fixture's own
    // program is never started here.
    rig::InstalledProgram program(m_desktop, folder);
    program.startUp();
    m_desktop.waitForWindow("Kept");
    program.chooseFromMenu("n");
    writeInNewNote("Milk");
    EXPECT_EQ(program.exitByMenu(), 0);
    EXPECT_EQ(notesIn(folder), QStringList({"Kept", "Milk"}));
    // U+FFFD is what Qt puts for bytes that it cannot decode. A folder of this name would mean
    // that a path had been through text and notes were written beside the real folder.
    EXPECT_FALSE(QFileInfo::exists(m_folder.path("notes \uFFFDt\uFFFD")));
}

} // namespace
