// Where message boxes, dialogs and the windows that bring news stand, and where the keyboard goes, under two
// window managers that decide these each in their own way.

#include "main/core/note_store.h"
#include "services/core/item_keys.h"
#include "tests/desktop/program_test.h"

#include <csignal>

namespace {

// The title is what waitForWindow looks for, so it has to match the text in the window's title
// bar.
constexpr auto schedulerTitle = "PM Tackoras - Scheduler";
constexpr auto calculatorTitle = "Calculator";

// Each test runs once per window manager, the parameter being handed on to ProgramTest. Tests set
// the scene by writing notes and settings to disk, and do so before startUp, since a running
// program has already read them.
class StackingTest : public ProgramTest, public testing::WithParamInterface<rig::WindowManager> {
protected:
    StackingTest() : ProgramTest(GetParam()) {}

    /// Notes as an earlier run left them, with the applets it left open.
    void prepareDesktop(const QList<tkramain::Note>& notes, const QStringList& applets) {
        // The load fills a list that is then dropped, so the file ends up with the given notes
        // alone. A failed ASSERT returns from this method only; the calling test goes on.
        Profile profile = settings();
        tkramain::NoteStore store(profile, m_folder.path());
        QList<tkramain::Note> none;
        ASSERT_TRUE(store.load(none));
        ASSERT_TRUE(store.save(notes));
        ProfileChanges changes;
        // The entries gather in changes and reach the settings together at the commit. Without
        // applets, sResume is the one entry written.
        GuiProfileWriteData(changes, "PMStart", "sResume", qint16{1});
        for (const QString& applet : applets)
            GuiProfileWriteData(changes, "Rivlet", applet, qint16{1});
        ASSERT_TRUE(profile.commit(changes));
    }

    // All notes are 200 wide and 150 high, so the places used here overlap. Milk at 300, 500 and
    // Eggs at 400, 400 share a corner, but Milk's centre at 400, 575 stays clear of Eggs, which
    // ends at 550. A click on that centre therefore reaches Milk even while Eggs is in front.
    static tkramain::Note note(const QString& text, qint32 x, qint32 y) {
        return {.text = text, .font = "10.Helv", .place = {x, y, 200, 150}};
    }

    /// Two notes, of which Eggs comes up last and takes the keyboard; Milk comes up without it.
    rig::WindowId startWithMilkBehindEggs() {
        prepareDesktop({note("Milk", 300, 500), note("Eggs", 400, 400)}, {});
        m_program.startUp();
        const rig::WindowId milk = m_desktop.waitForWindow("Milk");
        // Waiting until Eggs is in front keeps a late activation of Eggs from undoing the click or
        // activation that the caller is about to give Milk.
        m_desktop.waitUntilInFront(m_desktop.waitForWindow("Eggs"));
        return milk;
    }

    // Ends the program as a session would and expects a clean exit code. Once it returns, the
    // files are as the program left them, so a test may read them or start the program again.
    void exit() {
        m_program.sendSignal(SIGTERM);
        EXPECT_EQ(m_program.waitForExit(), 0);
    }

    /// The one message box that is up, once it stands in front.
    rig::WindowId messageInFront() const {
        const rig::WindowId box = waitForMessages(1).first();
        m_desktop.waitUntilInFront(box);
        return box;
    }
};

TEST_P(StackingTest, ANoticeAtTheStartStaysInFrontOfTheNotesAndAppletsThatFollowIt) {
    prepareDesktop({note("Milk", 300, 500), note("Bread", 350, 450), note("Eggs", 400, 400)},
                   {"tkrapim", "tkracalc"});
    {
        // The bytes go behind the notes, which stay whole. The block closes the file, and so
        // flushes it, before the program starts.
        QFile file(m_folder.path("rivlet.dat"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("damage");
    }
    m_program.startUp();
    // All five windows have to be up before the box is looked for. One that came up later could
    // still cover it, and the check would have passed too early.
    for (const char* title : {"Milk", "Bread", "Eggs", schedulerTitle, calculatorTitle})
        m_desktop.waitForWindow(title);
    const rig::WindowId box = messageInFront();
    EXPECT_THAT(m_desktop.property(box, "_NET_WM_NAME").toStdString(), testing::HasSubstr("PM Tackoras"));

    m_desktop.press("Return");
    waitForMessages(0);
    exit();
    Profile profile = settings();
    tkramain::NoteStore store(profile, m_folder.path());
    QList<tkramain::Note> notes;
    ASSERT_TRUE(store.load(notes));
    // The size is asserted, not merely expected, because last() must not be called on an empty
    // list. Three notes with Eggs still at the end show that the damage cost no note and left
    // their order alone.
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes.last().text, "Eggs");
}

TEST_P(StackingTest, NotesLoadedAtTheStartStandAboveTheAppletsThatWereResumed) {
    prepareDesktop({note("Milk", 300, 500), note("Bread", 350, 450), note("Eggs", 400, 400)},
                   {"tkrapim", "tkracalc"});
    m_program.startUp();
    const rig::WindowId scheduler = m_desktop.waitForWindow(schedulerTitle);
    const rig::WindowId calculator = m_desktop.waitForWindow(calculatorTitle);
    const QList<rig::WindowId> notes = {m_desktop.waitForWindow("Milk"), m_desktop.waitForWindow("Bread"),
                                        m_desktop.waitForWindow("Eggs")};
    m_desktop.waitUntilInFront(notes.last());
    // A higher index in this list means nearer to the top. It is taken once Eggs, the last note,
    // is in front, so that the order has settled.
    const QList<rig::WindowId> stacking = m_desktop.stackingOf(notes.last());
    // The notes are compared with the applets, not with one another. A note that is missing from
    // the list has the index -1 and fails both comparisons.
    for (const rig::WindowId& note : notes) {
        EXPECT_GT(stacking.indexOf(note), stacking.indexOf(scheduler));
        EXPECT_GT(stacking.indexOf(note), stacking.indexOf(calculator));
    }
    exit();
}

TEST_P(StackingTest, ANoteGetsTheKeyboardBackWhenItsDialogCloses) {
    prepareDesktop({note("Milk", 300, 500), note("Eggs", 400, 400)}, {"tkrapim"});
    m_program.startUp();
    m_desktop.waitForWindow(schedulerTitle);
    const rig::WindowId note = m_desktop.waitForWindow("Eggs");
    m_desktop.waitUntilInFront(note);
    for (const auto& [key, title] :
         {std::pair{"ctrl+t", "Note Alarm"}, {"ctrl+l", "PM Tackoras - Show Note"}}) {
        m_desktop.press(key);
        m_desktop.waitUntilInFront(m_desktop.waitForWindow(title));
        m_desktop.press("Escape");
        m_desktop.waitUntilGone(title);
        // The note must be in front again before the next round, whose key would otherwise go to
        // another window.
        m_desktop.waitUntilInFront(note);
    }
    // Being in front does not prove that keys arrive. The title follows the text, so "Eggs"
    // turning into "Eggs and milk" shows that the typing reached the note.
    m_desktop.press("End");
    m_desktop.type(" and milk");
    m_desktop.waitForWindow("Eggs and milk");
    exit();
}

TEST_P(StackingTest, AClickGivesTheKeyboardToANoteThatCameUpWithoutIt) {
    const rig::WindowId milk = startWithMilkBehindEggs();
    // Milk has not had the keyboard yet: the click is its first activation.
    m_desktop.click(m_desktop.geometry(milk).center());
    m_desktop.waitUntilInFront(milk);
    // The click may have put the cursor anywhere in the text, so it is moved to the end before
    // typing; otherwise the title would not read "Milk and honey".
    m_desktop.press("ctrl+End");
    m_desktop.type(" and honey");
    m_desktop.waitForWindow("Milk and honey");
    m_desktop.waitUntilInFront(milk);
    exit();
}

TEST_P(StackingTest, ANoteThatCameUpWithoutTheKeyboardTakesItWhenTheUserChoosesItInTheTaskList) {
    const rig::WindowId milk = startWithMilkBehindEggs();
    // Typing into Eggs first proves that it holds the keyboard, so that the later change to Milk
    // is the work of the activation.
    m_desktop.press("ctrl+End");
    m_desktop.type(" and ham");
    m_desktop.waitForWindow("Eggs and ham");
    // As a task list or pager asks the window manager, which hands the note the keyboard.
    m_desktop.run("xdotool", {"windowactivate", milk});
    m_desktop.waitUntilInFront(milk);
    m_desktop.press("ctrl+End");
    m_desktop.type(" and honey");
    m_desktop.waitForWindow("Milk and honey");
    exit();
}

TEST_P(StackingTest, ANewNoteKeepsTheKeyboardWhileTheIconIsRaisedToStayOnTop) {
    prepareDesktop({}, {});
    ProfileChanges floating;
    GuiProfileWriteData(floating, "PMStart", "sFloat", qint16{1});
    ASSERT_TRUE(settings().commit(floating));
    // At x10, ten seconds pass on the program's clock for each real one, so 10:00 comes about two
    // real seconds after 09:59:40.
    scheduleDaily({.szTitle = "Pills"});
    // Fast, so that the icon is raised a few times before the reminder comes.
    m_program.fakeTime("@2024-03-05 09:59:40 x10");
    m_program.startUp();
    m_program.chooseFromMenu("n");
    // A new note has no text to be found by, so it is recognised as the active window with a colon
    // in its name. The Event Log's title has none and cannot be mistaken for it.
    const auto isNewNote = [this] {
        return m_desktop.property(m_desktop.activeWindow(), "_NET_WM_NAME").contains(':');
    };
    rig::waitOrThrow(isNewNote, "a new note");
    m_desktop.waitForWindow("PM Tackoras - Event Log");
    // No window is named as the target: the keys go to whichever has the keyboard. Typing only
    // after the log has come up tests whether the note kept it through both the raising and the
    // reminder.
    m_desktop.type("milk");
    // The text is looked for while the program still runs, so it is the program's own saving that
    // is awaited, not the one at exit.
    EXPECT_TRUE(rig::waitUntil([this] { return m_folder.read("rivlet.dat").contains("milk"); }));
    exit();
}

TEST_P(StackingTest, WindowsAtTheLowerLeftByDefaultStandBesideTheIconButAChosenPlaceIsKept) {
    prepareDesktop({}, {"tkracalc"});
    ProfileChanges sizes;
    GuiProfileWriteData(sizes, "PMNotes", "cx", qint32{200});
    GuiProfileWriteData(sizes, "PMNotes", "cy", qint32{150});
    ASSERT_TRUE(settings().commit(sizes));
    m_program.startUp();
    const QRect icon = m_desktop.geometry(m_program.icon());
    const QRect calculator = m_desktop.geometry(m_desktop.waitForWindow(calculatorTitle));
    EXPECT_FALSE(calculator.intersects(icon)) << calculator.x() << ',' << calculator.y();
    // Not touching the icon is not enough, as a window above it would pass too. Rows count
    // downwards, so with the icon's top at 700 a calculator ending at 690 fails here, and one
    // ending at 710 beside the icon passes.
    EXPECT_GE(calculator.bottom(), icon.top());
    m_program.chooseFromMenu("n");
    const auto isNewNote = [this] {
        return m_desktop.property(m_desktop.activeWindow(), "_NET_WM_NAME").contains(':');
    };
    rig::waitOrThrow(isNewNote, "a new note");
    const QRect note = m_desktop.geometry(m_desktop.activeWindow());
    EXPECT_FALSE(note.intersects(icon)) << note.x() << ',' << note.y();
    EXPECT_GE(note.bottom(), icon.top());
    exit();

    // The second start has a stored position, 0 and 0, which must be kept even though it covers
    // the icon. The calculator is marked as open again, so that it comes back whatever the first
    // run left in the settings.
    ProfileChanges corner;
    GuiProfileWriteData(corner, "PMCalc", "lCalcx", qint32{0});
    GuiProfileWriteData(corner, "PMCalc", "lCalcy", qint32{0});
    GuiProfileWriteData(corner, "Rivlet", "tkracalc", qint16{1});
    ASSERT_TRUE(settings().commit(corner));
    m_program.startUp();
    // This compares with the icon's place from the first run, and so relies on the icon standing
    // in the same spot after the restart.
    EXPECT_TRUE(m_desktop.geometry(m_desktop.waitForWindow(calculatorTitle)).intersects(icon));
    exit();
}

TEST_P(StackingTest, TheEventLogComesUpInFrontOfTheSchedulerAlsoWhenBothAreResumed) {
    prepareDesktop({note("Milk", 300, 500)}, {"tkrapim"});
    scheduleDaily({.szTitle = "Pills"});
    // The clock starts 30 seconds before the hour, which is about three real seconds at x10, so
    // the windows have a moment to come up before the reminder.
    m_program.fakeTime("@2024-03-05 09:59:30 x10");

    // First as the reminder comes due, then as the next start shows it again at once. It stands above the
    // Scheduler and the note, and stays there once the keyboard has gone to the note, the last to ask for it.
    for (int start = 0; start < 2; ++start) {
        m_program.startUp();
        const rig::WindowId log = m_desktop.waitForWindow("PM Tackoras - Event Log");
        EXPECT_TRUE(rig::waitUntil([&] { return m_desktop.isOnTop(log); })) << start;
        m_desktop.waitForWindow(schedulerTitle);
        m_desktop.waitForFocus(m_desktop.waitForWindow("Milk"));
        // This is checked at once, without waiting, because Milk has just taken the keyboard and
        // must not have been raised above the log by it.
        EXPECT_TRUE(m_desktop.isOnTop(log)) << start;
        exit();
    }
}

TEST_P(StackingTest, AChimesErrorStandsInFrontOfTheEventLogOfTheSameMinute) {
    prepareDesktop({}, {"tkrapim", "tkraclok"});
    scheduleDaily({.szTitle = "Pills"});
    // A chime on the hour, with no wave file to play. The clock takes its chimes from the settings once they
    // hold its colours.
    ProfileChanges chime;
    GuiProfileWriteData(chime, "PMClock", "lForeground", qint32{0xFF0000});
    GuiProfileWriteData(chime, "PMClock", "lDimmed", qint32{0x0000FF});
    GuiProfileWriteData(chime, "PMClock", "bChimeHour", true);
    ASSERT_TRUE(settings().commit(chime));
    // The chime and the reminder both fall on 10:00, about three real seconds after the start, so
    // the log and the error come up close together.
    m_program.fakeTime("@2024-03-05 09:59:30 x10");
    m_program.startUp();
    m_desktop.waitForWindow("PM Tackoras - Event Log");
    const rig::WindowId box = messageInFront();
    EXPECT_THAT(m_desktop.property(box, "WM_NAME").toStdString(), testing::HasSubstr("PM Tackoras"));
    m_desktop.press("Return");
    waitForMessages(0);
    exit();
}

TEST_P(StackingTest, TheAddressBooksNoticesStandInFrontOfTheBook) {
    prepareDesktop({}, {"tkrabook"});
    // These bytes are what brings up the notice awaited below, so they have to be on disk before
    // the start.
    m_folder.write("tkrabook.dat", QByteArray(100, '\xff'));
    m_program.startUp();
    const rig::WindowId book = m_desktop.waitForWindow("PM Tackoras - Address Book");
    const rig::WindowId box = messageInFront();
    // The window id is a decimal string while the property shows it in hexadecimal, so it is
    // converted first: 41943046 becomes 0x2800006. Being transient for the book is what makes a
    // window manager keep the box above it.
    EXPECT_THAT(m_desktop.property(box, "WM_TRANSIENT_FOR").toStdString(),
                testing::EndsWith(QString("0x%1").arg(book.toULongLong(), 0, 16).toStdString()));
    m_desktop.press("Return");
    m_desktop.waitUntilInFront(book);
    exit();
}

// The manager's name becomes the suffix of each test's name, so it may hold only letters, digits
// and underscores and must differ between the managers.
INSTANTIATE_TEST_SUITE_P(UnderEachWindowManager, StackingTest,
                         testing::Values(rig::WindowManager::openbox, rig::WindowManager::xfwm4),
                         [](const auto& manager) { return rig::nameOf(manager.param).toStdString(); });

} // namespace
