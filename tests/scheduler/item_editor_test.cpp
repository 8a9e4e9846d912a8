/*
 * Drives the real editor window and its two dialogs by clicks and keys, then checks what reached
 * the store, the settings and the files. A test opens the editor through create or load, finds
 * fields by their object names, and waits for windows by their titles. Texts from the reminder and
 * launch dialogs are held in a Temp section of the shared settings until the editor saves or
 * cancels, so several tests watch that section too. Keys sent to the window handle go to whatever
 * has the focus, which needs an active window first.
 */
#include "scheduler/core/editor/editor_choices.h"
#include "scheduler/ui/editor/item_editor.h"
#include "services/core/event_types.h"
#include "tests/scheduler/scheduler_test.h"

#include <QCheckBox>
#include <QMimeData>
#include <QSpinBox>

namespace tkrapim {
namespace {

using rig::child;
using rig::click;
using testing::HasSubstr;

class ItemEditorTest : public SchedulerTest {
protected:
    // These two types are the whole list: tests that expect a size of 2 mean that nothing was
    // added, and typing M in the type field can only find Meeting.
    ItemEditorTest() {
        ProfileChanges changes;
        tkraall::writeEventType(changes, {"Birthday", ICON_BIRTHDAY});
        tkraall::writeEventType(changes, {"Meeting", ICON_MEETING});
        EXPECT_TRUE(tkraall::settings().commit(changes));
        m_owner.show();
    }

    // The values match what the first test enters by hand, down to the single blank in szProgParm,
    // which an item without parameters is stored with. The id is the mark of a new item until put
    // replaces it.
    static _SCHEDULED dentist() {
        return {.sID = NEW_ITEM_ID,
                .szTitle = "Dentist",
                .szProgNote = "Bring the card",
                .szProgParm = " ",
                .szEvent = "Meeting",
                .lPriority = 0x008080,
                .sIcon = ICON_MEETING,
                .sYear = 2090,
                .sMonth = 3,
                .sDay = 14,
                .sHour = 9,
                .sMinute = 5,
                .sValidWeekdays = {1, 1, 1, 1, 1, 1, 1}};
    }

    // Storing assigns the id in the copy, so callers must go on with the returned item; load looks
    // items up by that id.
    static _SCHEDULED put(_SCHEDULED item) {
        EXPECT_TRUE(store().ScheduledItem_Put(item));
        return item;
    }

    /// On Tuesday 14 March 2090.
    QWidget* create() {
        Frequency_Create(&m_owner, store(), {2090, 3, 14});
        return rig::waitForWindow("Schedule Frequency");
    }

    /// As it is set: Qt shows a doubled "[*]" as one.
    static QString captionOf(const _SCHEDULED& item) {
        return "Schedule Frequency - " + QString(item.szTitle).replace("[*]", "[*][*]");
    }

    // The item must be in the store already, since only its id is passed on. Its title must also
    // be the stored one, as the wait goes by the caption.
    QWidget* load(const _SCHEDULED& item) {
        Frequency_Load(&m_owner, store(), item.sID);
        return rig::waitForWindow(captionOf(item));
    }

    static QWidget* open(QWidget* editor, const QString& button, const QString& title) {
        click(editor, button);
        return rig::waitForWindow(title);
    }

    /// Replaces a field's text and leaves the field.
    static void enter(QWidget* window, const QString& name, const QString& text) {
        QWidget* field = child(window, name);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        // A spin box may hold typed text without having taken it as its value; this makes it do so
        // at once, and lets names such as ja be resolved to a full entry.
        if (auto* spinBox = qobject_cast<QSpinBox*>(field))
            spinBox->interpretText();
    }

    static void pressOnFocus(QWidget* window, Qt::Key key) {
        ASSERT_TRUE(rig::waitUntil([window] { return window->isActiveWindow(); }));
        // Sent to the window and not to a widget, so the key lands where the focus really is, and
        // a wrong focus shows up as a wrong result.
        QTest::keyClick(window->windowHandle(), key);
    }

    // Goes through the text property, which for a spin box is what it displays, such as 14th or
    // Jan, not its number.
    static QString textOf(QWidget* window, const QString& name) {
        return child(window, name)->property("text").toString();
    }

    // Leftovers here could turn up in the next item opened, so a save and a cancel both have to
    // empty the section.
    static bool hasTemp() { return !tkraall::settings().section("Temp").isEmpty(); }

    // Parent handed to each editor; it is shown in the constructor, before any editor opens.
    QWidget m_owner;
};

TEST_F(ItemEditorTest, StoresANewItemAsItWasEntered) {
    QWidget* editor = create();
    enter(editor, "title", "Dentist");
    // A title alone is not enough to save.
    EXPECT_FALSE(child(editor, "ok")->isEnabled());
    QTest::keyClicks(child(editor, "type"), "M");
    click(editor, "Purple");
    // Moves one colour on from Purple, which has to end at the 0x008080 of the expected item.
    pressOnFocus(editor, Qt::Key_Right);
    enter(editor, "hour", "9");
    enter(editor, "minute", "5");
    enter(editor, "durationHours", "1");
    enter(editor, "durationMinutes", "45");
    click(editor, "autoUpdate");
    // The interval fields stay closed until that kind of repetition is chosen, which the Down key
    // does from the one-time button.
    EXPECT_FALSE(child(editor, "minutes")->isEnabled());
    click(editor, "oneTime");
    pressOnFocus(editor, Qt::Key_Down);
    enter(editor, "hours", "2");
    enter(editor, "days", "3");
    // The weekdays start ticked, so this click takes Saturday out, the zero at index 6 below.
    click(editor, "Sat");
    QWidget* reminder = open(editor, "editNote", "Reminder");
    EXPECT_FALSE(child(reminder, "ok")->isEnabled());
    enter(reminder, "note", "Bring the card");
    click(reminder, "ok");
    EXPECT_TRUE(hasTemp());
    // Return in a field has to save just as a click on ok does.
    QTest::keyClick(child(editor, "title"), Qt::Key_Return);

    _SCHEDULED expected = dentist();
    expected.sID = 1;
    expected.sOption = REPEAT_INTERVAL;
    expected.sHours = 2;
    expected.sDays = 3;
    expected.sHHDuration = 1;
    expected.sMMDuration = 45;
    expected.sValidWeekdays[6] = 0;
    expected.sAutoX = AUTOX_OFF;
    EXPECT_THAT(store().items(), testing::ElementsAre(expected));
    EXPECT_FALSE(rig::findWindow("Schedule Frequency"));
    EXPECT_FALSE(hasTemp());
}

TEST_F(ItemEditorTest, ShowsTheDateMovingAndPointsAtWhatIsWrong) {
    QWidget* editor = load(put(dentist()));
    click(editor, "recurringDate");
    EXPECT_EQ(textOf(editor, "dayOfMonth"), "14th");
    enter(editor, "dateInterval", "ja");
    // The item is on 14 March 2090, so its January has passed and the next one is in 2091.
    EXPECT_EQ(textOf(editor, "month") + textOf(editor, "year"), "Jan2091");

    click(editor, "recurringWeekday");
    // The weekday comes from the date that has just moved: 14 January 2091 is a Sunday. With
    // months chosen, the first Sunday after it is 4 February.
    EXPECT_EQ(textOf(editor, "weekday"), "Sun");
    EXPECT_FALSE(child(editor, "weekdayNumber")->isEnabled());
    enter(editor, "weekInterval", "month");
    EXPECT_EQ(textOf(editor, "day") + textOf(editor, "month"), "4Feb");
    // Steps from first down to no number, which a monthly rule may not have, so the save is
    // refused and the focus goes to the field at fault.
    QTest::keyClick(child(editor, "weekdayNumber"), Qt::Key_Down);
    click(editor, "ok");
    EXPECT_THAT(rig::answerMessage().toStdString(), HasSubstr("A valid day-of-month"));
    EXPECT_EQ(editor->focusWidget(), child(editor, "weekdayNumber"));
    EXPECT_EQ(store().ScheduledItem_Get(1).sOption, REPEAT_ONCE);
}

TEST_F(ItemEditorTest, SavingByMnemonicTakesWhatIsHalfTyped) {
    QWidget* editor = load(put(dentist()));
    ASSERT_TRUE(rig::waitUntil([editor] { return editor->isActiveWindow(); }));
    auto* month = child<QSpinBox>(editor, "month");
    month->setFocus(Qt::TabFocusReason);
    // No Return or Tab follows, so the save itself has to complete se to September.
    QTest::keyClicks(month, "se");
    QTest::keyClick(editor->windowHandle(), Qt::Key_O, Qt::AltModifier);
    // The click that a shortcut causes need not be finished when the key call returns, hence the
    // wait.
    ASSERT_TRUE(rig::waitUntil([] { return !rig::findWindow("Schedule Frequency - Dentist"); }));
    EXPECT_EQ(store().ScheduledItem_Get(1).sMonth, 9);
}

TEST_F(ItemEditorTest, OpeningAndSavingChangesNothing) {
    // Each item holds something that an editor could easily tidy away: long texts, a line break, a
    // past year, a caption placeholder, or a rule that disagrees with its start. The 14th with a
    // recurring 20th, and a Tuesday with a Friday rule, have to survive as they are.
    std::vector<_SCHEDULED> items(4, dentist());
    items[0].szTitle = QString(50, 't');
    items[0].szProgNote = "Two\nlines " + QString(400, 'n');
    items[0].szProgParm = QString(300, 'p');
    items[0].sFullScreen = items[0].sMinimized = 1;
    items[0].sYear = 1996;
    items[1].szTitle = "Plan [*] B";
    items[1].sOption = REPEAT_DATE;
    items[1].sDateDate = 20;
    items[2].sOption = REPEAT_WEEKDAY;
    items[2].sWeekmonth = 6;
    items[2].sWeekday = items[2].sWeekdayNumber = 5;
    items[3].sOption = REPEAT_INTERVAL;
    items[3].sDays = 45;
    items[3].sValidWeekdays[0] = 0;
    for (const _SCHEDULED& item : items) {
        const _SCHEDULED stored = put(item);
        QWidget* editor = load(stored);
        // The window handle has the title as displayed, with a single placeholder, while load
        // waited for the doubled form.
        EXPECT_EQ(editor->windowHandle()->title(), "Schedule Frequency - " + item.szTitle);
        EXPECT_EQ(textOf(editor, "year"), QString::number(item.sYear));
        // Confirming both dialogs without a change sends their texts through the Temp section and
        // back, which must not alter or shorten them.
        click(open(editor, "editNote", "Reminder"), "ok");
        click(open(editor, "editLaunch", "Launch Program"), "ok");
        QTest::keyClick(child(editor, "day"), Qt::Key_Return);
        EXPECT_FALSE(rig::findWindow(captionOf(item)));
        EXPECT_EQ(store().ScheduledItem_Get(stored.sID), stored);
    }
}

TEST_F(ItemEditorTest, AnItemWithAbsurdValuesCanBePutRight) {
    using S = _SCHEDULED;
    // The limits of qint16 and values just outside the usual ranges; one value goes into all the
    // listed fields at once, so that no sound field helps to mend another.
    for (const qint16 value : std::initializer_list<qint16>{-32768, -1, 0, 99, 32767}) {
        _SCHEDULED item = dentist();
        for (qint16 S::*field :
             {&S::sYear, &S::sMonth, &S::sDay, &S::sHour, &S::sOption, &S::sMins, &S::sDateDate,
              &S::sDateMonth, &S::sWeekday, &S::sWeekmonth, &S::sHHDuration})
            item.*field = value;
        item = put(item);
        QWidget* editor = load(item);
        // Choosing a kind of repetition makes the editor work out a date, so passing through both
        // kinds starts from the bad fields. A stored REPEAT_DATE then shows that the save was not
        // refused.
        click(editor, "recurringWeekday");
        click(editor, "recurringDate");
        click(editor, "ok");
        const _SCHEDULED saved = store().ScheduledItem_Get(item.sID);
        EXPECT_EQ(saved.sOption, REPEAT_DATE);
        EXPECT_TRUE(QDate::isValid(saved.sYear, saved.sMonth, saved.sDay)) << value;
    }
}

TEST_F(ItemEditorTest, AnItemWithNoValidWeekdayShowsThatItNeverComesDueUntilItIsMended) {
    // With an interval the weekday boxes are open and ticking one helps. With a date they are
    // disabled, so a click on the kind that is already chosen has to bring the weekdays back.
    const std::pair<qint16, const char*> cases[] = {{REPEAT_INTERVAL, "Mon"}, {REPEAT_DATE, "recurringDate"}};
    for (const auto& [option, mend] : cases) {
        _SCHEDULED item = dentist();
        item.sOption = option;
        item.sDays = 1;
        item.sDateDate = 14;
        item.sValidWeekdays = {};
        QWidget* editor = load(put(item));
        const QWidget* sign = child(editor, "neverDue");
        EXPECT_TRUE(sign->isVisible()) << option;
        EXPECT_EQ(child(editor, "Mon")->isEnabled(), option == REPEAT_INTERVAL);
        click(editor, mend);
        EXPECT_FALSE(sign->isVisible()) << option;
        // The next item has the same title, and waiting for its window could otherwise find this
        // one.
        editor->close();
    }
}

TEST_F(ItemEditorTest, TabAndTheArrowsReachEveryWeekdayInOrder) {
    QWidget* editor = create();
    ASSERT_TRUE(rig::waitUntil([editor] { return editor->isActiveWindow(); }));
    QTest::keyClick(editor->windowHandle(), Qt::Key_S, Qt::AltModifier);
    const QStringList days = weekdayTexts();
    // The boxes open only after the shortcut has chosen the interval, and a disabled box cannot
    // take the focus.
    ASSERT_TRUE(rig::waitUntil([editor, &days] { return child(editor, days.last())->isEnabled(); }));
    const struct {
        Qt::Key forward;
        Qt::Key back;
    } ways[] = {{Qt::Key_Tab, Qt::Key_Backtab}, {Qt::Key_Right, Qt::Key_Left}};
    for (const auto& [forward, back] : ways) {
        child(editor, days.first())->setFocus(Qt::TabFocusReason);
        for (const QString& day : days.sliced(1)) {
            QTest::keyClick(editor->windowHandle(), forward);
            EXPECT_EQ(editor->focusWidget()->objectName(), day) << forward;
        }
        // The focus is on the last day already, so the way back begins at the one before it and
        // ends on the first, where the next pair of keys starts.
        for (qsizetype day = days.size() - 2; day >= 0; --day) {
            QTest::keyClick(editor->windowHandle(), back);
            EXPECT_EQ(editor->focusWidget()->objectName(), days[day]) << back;
        }
    }
    // Space ticks the box that has the keyboard, and saves nothing.
    QTest::keyClick(editor->windowHandle(), Qt::Key_Right);
    QTest::keyClick(editor->windowHandle(), Qt::Key_Space);
    EXPECT_FALSE(child<QCheckBox>(editor, "Mon")->isChecked());
    EXPECT_TRUE(rig::findWindow("Schedule Frequency"));
    EXPECT_TRUE(store().items().empty());
}

TEST_F(ItemEditorTest, AnItemThatGoesMeanwhileComesBackWithoutHarmToTheNextOfItsNumber) {
    _SCHEDULED item = put(dentist());
    QWidget* editor = load(item);
    enter(editor, "title", "Dentist, again");
    item.Deleted = 1;
    ASSERT_TRUE(store().record({item}));
    // The deleted item's number is the lowest free one, so the new item gets it. An editor that
    // trusted its number alone would overwrite this stranger.
    const _SCHEDULED successor = put(dentist());
    ASSERT_EQ(successor.sID, item.sID);

    click(editor, "ok");
    // The edited item is added beside its successor with all its texts, including the note that
    // was not touched.
    ASSERT_EQ(store().items().size(), 2);
    EXPECT_EQ(store().items()[0], successor);
    EXPECT_EQ(store().items()[1].szTitle, "Dentist, again");
    EXPECT_EQ(store().items()[1].szProgNote, "Bring the card");
}

TEST_F(ItemEditorTest, AFailedSaveKeepsAllThatWasEntered) {
    const _SCHEDULED item = put(dentist());
    const std::pair<rig::WriteFailure, QString> steps[] = {{rig::WriteFailure::FullDisk, "Bring money"},
                                                           {rig::WriteFailure::ReadOnlyFolder, "Bring cash"}};
    for (const auto& [failure, note] : steps) {
        QWidget* editor = load(item);
        const QByteArray before = m_folder.read("tkrapim.ini");
        {
            // Writes fail only inside this block. Confirming the note fails on the shared settings
            // and saving the item fails on the scheduler's own file, with one message each.
            const rig::FailingWrites failing(failure, m_folder.path());
            QWidget* reminder = open(editor, "editNote", "Reminder");
            enter(reminder, "note", note);
            click(reminder, "ok");
            EXPECT_THAT(rig::answerMessage().toStdString(), HasSubstr("tkraall.ini")) << failure;
            click(editor, "ok");
            EXPECT_THAT(rig::answerMessage().toStdString(), HasSubstr("tkrapim.ini")) << failure;
            EXPECT_EQ(rig::messages(), QStringList()) << failure;
        }
        EXPECT_EQ(m_folder.read("tkrapim.ini"), before) << failure;
        ASSERT_TRUE(rig::findWindow("Schedule Frequency - Dentist")) << failure;
        // The disk works again, and the note must still be there although it could not be put in
        // the Temp section.
        click(editor, "ok");
        EXPECT_EQ(store().ScheduledItem_Get(item.sID).szProgNote, note) << failure;
    }
}

TEST_F(ItemEditorTest, OffersToAddATypeThatIsGone) {
    _SCHEDULED item = dentist();
    item.szEvent = "Health";
    item.sIcon = 1016;
    QWidget* editor = load(put(item));
    click(editor, "ok");
    EXPECT_EQ(rig::answerMessage("No"), "Event name does not exist. Add, using first available icon?");
    // Answering No adds nothing and leaves the editor open, so the same question can be asked
    // again.
    EXPECT_EQ(tkraall::readEventTypes(tkraall::settings()).size(), 2);
    click(editor, "ok");
    rig::answerMessage("Yes");
    // The new type gets the first free icon, not the 1016 that the item carried.
    EXPECT_THAT(tkraall::readEventTypes(tkraall::settings()),
                testing::Contains(tkraall::EventType{"Health", ICON_FIRST}));
    EXPECT_FALSE(rig::findWindow("Schedule Frequency - Dentist"));
}

TEST_F(ItemEditorTest, ATypeWhoseNameHoldsATabIsNotAdded) {
    _SCHEDULED item = dentist();
    item.szEvent = "Health\tcare";
    item.sIcon = 1016;
    QWidget* editor = load(put(item));
    click(editor, "ok");
    // The refusal comes in place of the offer to add the type.
    EXPECT_EQ(rig::answerMessage("OK"), "The name contains a tab character. Event cannot be saved.");
    EXPECT_EQ(tkraall::readEventTypes(tkraall::settings()).size(), 2);
    EXPECT_TRUE(rig::findWindow("Schedule Frequency - Dentist"));
}

TEST_F(ItemEditorTest, CancelAndACrashLeaveNothingForTheNextItem) {
    const _SCHEDULED item = put(dentist());
    QWidget* editor = load(item);
    enter(editor, "title", "Changed");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(store().ScheduledItem_Get(item.sID), item);
    EXPECT_FALSE(hasTemp());

    // Destroying the window without closing it stands in for a crash: nothing tidies up, so the
    // Temp section stays. The next new item must start with an empty note and clear what was left.
    delete load(item);
    ASSERT_TRUE(hasTemp());
    EXPECT_EQ(textOf(open(create(), "editNote", "Reminder"), "note"), "");
    EXPECT_FALSE(hasTemp());
}

TEST_F(ItemEditorTest, LaunchTriesAProgramAndRemembersWhatWasEntered) {
    // The script creates a file named by its first argument. The quotes around has run keep the
    // blank inside that one argument, and the relative name appears in this folder only if the
    // program is started there.
    m_folder.write("mark", "#!/bin/sh\ntouch \"$1\"\n");
    QFile::setPermissions(m_folder.path("mark"), QFile::ReadOwner | QFile::ExeOwner);
    QWidget* editor = load(put(dentist()));
    QWidget* launch = open(editor, "editLaunch", "Launch Program");
    enter(launch, "program", "");
    EXPECT_FALSE(child(launch, "ok")->isEnabled() || child(launch, "test")->isEnabled());
    enter(launch, "program", m_folder.path("mark"));
    enter(launch, "parameters", "\"has run\"");
    click(launch, "test");
    EXPECT_TRUE(rig::waitUntil([this] { return m_folder.has("has run"); }));
    click(launch, "foreground");
    click(launch, "keepWindow");
    // A program opened as an object takes no parameters, so the field closes, yet the text in it
    // is kept and saved.
    click(launch, "object");
    EXPECT_FALSE(child(launch, "parameters")->isEnabled());
    click(launch, "ok");

    launch = open(editor, "editLaunch", "Launch Program");
    EXPECT_EQ(textOf(launch, "program"), m_folder.path("mark"));
    // Cancelling the dialog must drop this and keep what was confirmed before.
    enter(launch, "program", "second thoughts");
    click(launch, "cancel");
    click(editor, "ok");

    _SCHEDULED expected = dentist();
    expected.sID = 1;
    // The program takes the field that held the reminder's text, and the item's icon goes to 0
    // while its type name stays.
    expected.szProgNote = m_folder.path("mark");
    expected.szProgParm = "\"has run\"";
    expected.sObject = expected.sForeGround = expected.sNoAutoClose = 1;
    expected.sIcon = 0;
    EXPECT_EQ(store().ScheduledItem_Get(1), expected);
}

TEST_F(ItemEditorTest, TheDropAreaTakesOneLocalFileAndNeverMovesIt) {
    QWidget* launch = open(create(), "editLaunch", "Launch Program");
    // Follows Qt's own order: a drop is delivered only if the entering drag was accepted. Both
    // actions are offered with Shift held, the usual request for a move.
    const auto drop = [area = child(launch, "dropArea")](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter({5, 5}, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QDropEvent event({5, 5}, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(area, &enter);
        if (!enter.isAccepted())
            return Qt::IgnoreAction;
        QApplication::sendEvent(area, &event);
        return event.dropAction();
    };
    // Blanks, a percent sign and a hash must arrive as plain characters, not in their encoded
    // form.
    const QUrl file = QUrl::fromLocalFile("/home/a b/50% #1.txt");
    EXPECT_EQ(drop({file, file}), Qt::IgnoreAction);
    EXPECT_EQ(drop({QUrl("https://example.org/a")}), Qt::IgnoreAction);
    EXPECT_EQ(textOf(launch, "program"), "");
    // Accepting a move would allow the source to delete its file, so the answer has to be a copy
    // despite Shift.
    EXPECT_EQ(drop({file}), Qt::CopyAction);
    EXPECT_EQ(textOf(launch, "program"), "/home/a b/50% #1.txt");
    EXPECT_TRUE(child(launch, "test")->isEnabled());
}

} // namespace
} // namespace tkrapim
