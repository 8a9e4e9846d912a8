/*
 * Parks notes as alarms and brings them back. setAlarm() fills in the dialog as a user would; a
 * parked note leaves the board and lives as keys in the section PMAlarms until Alarms_Check() is
 * given a time at which it is due. The tests pass that time themselves instead of waiting for it,
 * then compare windows, keys and stored notes. Full disks and read-only folders last for a scope,
 * to check that a note is not lost on its way between settings and notes file.
 */
#include "tests/main/notes_test.h"
#include "tests/rig/sound_server.h"

#include <QSpinBox>

namespace tkramain {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NoteAlarmsTest : public NotesTest {
protected:
    /// For five past nine on a day of February 2031.
    static void setAlarm(NoteWindow* window, int day, const QString& button = "ok") {
        press(window, "Ctrl+T");
        const QWidget* dialog = rig::waitForWindow("Note Alarm");
        const std::pair<QString, QString> entries[] = {{"month", "Feb"},
                                                       {"day", QString::number(day)},
                                                       {"year", "2031"},
                                                       {"hour", "9"},
                                                       {"minute", "5"}};
        for (const auto& [name, text] : entries) {
            auto* field = rig::child<QSpinBox>(dialog, name);
            // Typing then replaces the old value instead of adding to it.
            field->selectAll();
            QTest::keyClicks(field, text);
        }
        rig::click(dialog, button);
    }

    // Later than the minutes the tests park notes for, so one check with it finds them due.
    const GuiDateTime m_longAfter = GuiMakeDateTime(2040, 1, 1);
};

TEST_F(NoteAlarmsTest, NotesAreParkedUntilTheirMinuteAndComeBackWithTwoTones) {
    rig::SoundServer sound;
    const QList<NoteWindow*> windows = open({milk, eggs});
    setAlarm(windows[0], 1, "cancel");
    EXPECT_THAT(keysOf("PMAlarms"), IsEmpty());
    setAlarm(windows[0], 31);
    // The names begin with the minute as it was entered, 2031 02 31 09 05. With that taken out,
    // the text's own key is empty and the other eight are suffixes.
    EXPECT_EQ(keysOf("PMAlarms").join(' ').remove("203102310905"),
              " _TS _szFont _x _y _cx _cy _lBack _lFore");
    setAlarm(windows[1], 30);
    EXPECT_FALSE(m_folder.has("rivlet.dat"));

    // February 2031 has 28 days, so the 30th counts on to 2 March and the 31st to 3 March. This is
    // one second before the earlier of the two; the next check finds both due.
    m_alarms.Alarms_Check(GuiMakeDateTime(2031, 3, 2, 9, 4, 59));
    EXPECT_THAT(m_board.windows(), IsEmpty());
    m_alarms.Alarms_Check(GuiMakeDateTime(2031, 3, 3, 9, 5));
    EXPECT_EQ(storedNotes(), (QList{milk, eggs}));
    EXPECT_THAT(keysOf("PMAlarms"), IsEmpty());

    const QList<Tone> tones = sound.waitForTones(2);
    // The pitch may be off by 2 per cent: 24 of 1200 and 20 of 1000.
    EXPECT_NEAR(tones[0].hertz, 1200, 24);
    EXPECT_NEAR(tones[1].hertz, 1000, 20);
    EXPECT_NEAR(tones[1].milliseconds, 300, 20);
}

TEST_F(NoteAlarmsTest, AMinuteHoldsOneNote) {
    const QList<NoteWindow*> windows = open({milk, eggs});
    setAlarm(windows[0], 1);
    // No leaves milk parked and eggs open, so the second round starts from the same state. Yes
    // puts eggs in the place of milk, which is then gone for good: the check below brings back
    // eggs alone.
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_EQ(storedNotes(), QList{eggs});
        setAlarm(windows[1], 1);
        EXPECT_EQ(rig::answerMessage(answer), "An alarm exists for this time slot. Overwrite?");
    }
    m_alarms.Alarms_Check(m_longAfter);
    EXPECT_EQ(storedNotes(), QList{eggs});
}

TEST_F(NoteAlarmsTest, ANoteThatGoesWhileItsQuestionIsOpenIsNotParked) {
    const QList<NoteWindow*> windows = open({milk, eggs});
    setAlarm(windows[0], 1);
    // Hidden, so that the question stands on its own and outlives the note.
    windows[1]->hide();
    setAlarm(windows[1], 1);
    m_board.remove(windows[1]);
    // Delivers the deferred deletions, so that the window no longer exists when the question is
    // answered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rig::answerMessage("Yes"), "An alarm exists for this time slot. Overwrite?");
    EXPECT_THAT(m_board.windows(), IsEmpty());
    m_alarms.Alarms_Check(m_longAfter);
    EXPECT_THAT(m_board.windows().size(), 1) << "the first note comes back, the one that went does not";
}

TEST_F(NoteAlarmsTest, ANoteThatCannotBeParkedStaysOpen) {
    NoteWindow* window = open({milk}).first();
    // Made after the note is open, so that it hits the writing of the alarm's keys to tkraall.ini.
    const rig::FullDisk full;
    setAlarm(window, 1);
    EXPECT_TRUE(rig::answerMessage().contains("tkraall.ini"));
    EXPECT_THAT(m_board.windows(), ElementsAre(window));
    EXPECT_THAT(keysOf("PMAlarms"), IsEmpty());
}

TEST_F(NoteAlarmsTest, ADueNoteKeepsItsKeysUntilItIsSavedAndComesBackOnlyOnce) {
    // The notes file gets a subfolder, so that it alone can be made read-only while tkraall.ini,
    // one level up, can still be written.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("notes"));
    ProfileChanges changes;
    GuiProfileWriteStrings(changes, "Rivlet", "datFile", QString("notes/mine.dat"));
    ASSERT_TRUE(tkraall::settings().commit(changes));
    setAlarm(m_board.Note_Create(milk), 1);
    {
        const rig::ReadOnlyFolder readOnly(m_folder.path("notes"));
        m_alarms.Alarms_Check(m_longAfter);
        // The keys are still there and still due, yet a second check must not open the note a
        // second time.
        m_alarms.Alarms_Check(m_longAfter);
        EXPECT_EQ(m_board.windows().size(), 1);
        EXPECT_EQ(keysOf("PMAlarms").size(), 9);
    }
    // The note is now in the notes file, and with that its nine keys may go. Were they removed
    // earlier, a crash before the save would lose the note.
    m_board.saveIfBehind();
    EXPECT_EQ(m_folder.read("notes/mine.dat"), fileOf({milk}));
    EXPECT_THAT(keysOf("PMAlarms"), IsEmpty());
}

TEST_F(NoteAlarmsTest, ANoteThatComesBackTooLongIsCutAndItsWholeTextKeptAside) {
    open({milk});
    // 5 and 40,000 characters make 40,005, which is more than a note may hold.
    const QString text = "Long\n" + QString(40'000, 'x');
    ProfileChanges changes;
    GuiProfileWriteStrings(changes, "PMAlarms", "203101010900", text);
    ASSERT_TRUE(tkraall::settings().commit(changes));
    {
        // With no room to keep the whole text aside, the note may not be cut: it stays parked, and
        // milk remains the one window.
        const rig::FullDisk full(1000);
        m_alarms.Alarms_Check(m_longAfter);
        EXPECT_THAT(rig::answerMessage().toStdString(), HasSubstr("stays parked"));
        EXPECT_EQ(m_board.windows().size(), 1);
    }
    m_alarms.Alarms_Check(m_longAfter);
    const QString message = rig::answerMessage();
    EXPECT_THAT(message.toStdString(), HasSubstr("\"Long\""));
    EXPECT_THAT(message.toStdString(), HasSubstr(qPrintable(m_folder.path("note.bad"))));
    EXPECT_EQ(m_folder.read("note.bad"), exportedText(text));

    // The text is plain ASCII, so a count of bytes serves as a count of characters. Only the text
    // was stored, so font, place and colours are the defaults.
    Note cut{text.first(maxNoteBytes), "10.Helv", {540, 437, 200, 150}, 0xFFF6B0, 0};
    EXPECT_THAT(storedNotes(), ElementsAre(milk, cut));
    EXPECT_THAT(keysOf("PMAlarms"), IsEmpty());
}

TEST_F(NoteAlarmsTest, AWholeTextIsNeverWrittenThroughALinkThatLeadsOutOfTheFolder) {
    open({milk});
    const rig::TempFolder elsewhere;
    // The link's target does not exist, so writing through it would create "letter" in the other
    // folder. The name counts as taken, and the text goes to note.2.bad.
    ASSERT_TRUE(QFile::link(elsewhere.path("letter"), m_folder.path("note.bad")));
    const QString text = "Long\n" + QString(40'000, 'x');
    ProfileChanges changes;
    GuiProfileWriteStrings(changes, "PMAlarms", "203101010900", text);
    ASSERT_TRUE(tkraall::settings().commit(changes));

    m_alarms.Alarms_Check(m_longAfter);
    EXPECT_THAT(rig::answerMessage().toStdString(), HasSubstr(qPrintable(m_folder.path("note.2.bad"))));
    EXPECT_EQ(m_folder.read("note.2.bad"), exportedText(text));
    EXPECT_THAT(elsewhere.names(), IsEmpty());
}

TEST_F(NoteAlarmsTest, IncompleteAlarmsAreMadeTheBestOf) {
    // Alarm 1 has no time and counts as due, with defaults for what it lacks. Alarm 2 has an empty
    // text and is dropped without a note. Alarm 3 has a time that is not a number: it does not
    // come due, and its keys stay.
    ProfileChanges changes;
    GuiProfileWriteStrings(changes, "PMAlarms", "1", QString("Only a text"));
    GuiProfileWriteStrings(changes, "PMAlarms", "2", QString(""));
    GuiProfileWriteStrings(changes, "PMAlarms", "3", QString("Never"));
    GuiProfileWriteData(changes, "PMAlarms", "3_TS", std::nan(""));
    ASSERT_TRUE(tkraall::settings().commit(changes));
    m_alarms.Alarms_Check(m_longAfter);
    EXPECT_THAT(storedNotes(),
                ElementsAre(Note{"Only a text", "10.Helv", {540, 437, 200, 150}, 0xFFF6B0, 0}));
    EXPECT_THAT(keysOf("PMAlarms"), ElementsAre("3", "3_TS"));
}

} // namespace
} // namespace tkramain
