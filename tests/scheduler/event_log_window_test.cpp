/*
 * Works the Event Log window with clicks and keys and checks its rows, its message boxes and the
 * items on the disk. Items are added in order and their rows follow that order, so a test can name
 * them by number. Scans run on their own, and a test has to wait for the end of one before it
 * looks at the rows.
 */
#include "scheduler/ui/snooze_dialog.h"
#include "tests/scheduler/event_log_test.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace tkrapim {
namespace {

class EventLogWindowTest : public EventLogTest {
protected:
    EventLogWindowTest() { PIM_ShowLog(); }

    // sAutoX is the number of minutes until the item expires: 12 shows as "Expire: 12 min(s)." and
    // as 11 after a scan. With AUTOX_OFF the row has no such line.
    static qint16 addShown(_SCHEDULED item, qint16 sAutoX = 12) {
        item.sAutoX = sAutoX;
        return add(item);
    }

    // visualRect() answers in the viewport's coordinates, so the clicks go to the viewport and not
    // to the list.
    static QPoint middleOf(int row) { return list()->visualRect(list()->model()->index(row, 0)).center(); }
    static void select(int row) { QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, middleOf(row)); }
};

TEST_F(EventLogWindowTest, SaysSoWhenNothingIsSelected) {
    for (const auto& [button, text] : {std::pair{"snooze", "Item not selected. Unable to snooze."},
                                       {"update", "Item not selected. Nothing to update."},
                                       {"details", "Item not selected. Nothing to show."}}) {
        rig::click(window(), button);
        EXPECT_EQ(rig::answerMessage(), text);
    }
}

TEST_F(EventLogWindowTest, CopyingFromAnEmptyListCopiesNothing) {
    // A marker that either copying key would overwrite if it copied even an empty text.
    QApplication::clipboard()->setText("kept");
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, {20, 20});
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST_F(EventLogWindowTest, UpdateEnterAndADoubleClickAcknowledgeTheSelectedItem) {
    // Times count in days, so this is six hours ago. Stored occurrences are compared exactly,
    // hence the whole minute.
    const GuiDateTime due = wholeMinute(GuiNow() - 0.25);
    addShown(reminder("Expiring", due), 1);
    const qint16 repeating = addShown(daily("Daily", due));
    const qint16 once = addShown(reminder("Once", due));
    const qint16 future = addShown(reminder("Not yet due", due + 3), AUTOX_OFF);

    // Row 2 is "Once". The scan uses up the single minute of "Expiring" in row 0, so "Once" moves
    // to row 1 before the click.
    select(2);
    library().scanner.scan(GuiNow());
    ASSERT_TRUE(rig::waitUntil([] { return !library().scanner.isRunning(); }));
    rig::click(window(), "update");
    EXPECT_EQ(nextOccurrence(once), 0) << "the selection stays with its item when a row above it goes";
    EXPECT_EQ(rows(), (QStringList{"Daily\nExpire: 11 min(s).", "Not yet due"}));

    select(0);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, middleOf(0));
    // A repeating item moves on by its one day, whereas "Once" has gone from the disk.
    EXPECT_EQ(nextOccurrence(repeating), wholeMinute(due + 1));
    // No row is clicked again: the selection must have passed to the one that is left.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(rows(), QStringList{});
    EXPECT_EQ(nextOccurrence(future), wholeMinute(due + 3)) << "an appointment that is still to come is kept";
}

TEST_F(EventLogWindowTest, TheSnoozeOffersFiveMinutesWithinTheDay) {
    // The seconds do not count, and the offer ends at 23:59: from 23:57 that leaves 2 minutes,
    // from 23:59 none.
    for (const auto& [now, minutes] :
         {std::pair{"2024-03-05 14:57:59", 5}, {"2024-03-05 23:57", 2}, {"2024-03-05 23:59", 0}})
        EXPECT_EQ(SnoozeDialog(at(now), nullptr).minutesFrom(at(now)), minutes) << now;

    // The dialog holds a time of day, not a duration. It opens with 15:02, five minutes on, and
    // the 10 makes that 15:10, which is 13 minutes from 14:57 and 9 from 15:01.
    const SnoozeDialog dialog(at("2024-03-05 14:57:31"), nullptr);
    rig::child<QSpinBox>(&dialog, "minute")->setValue(10);
    EXPECT_EQ(dialog.minutesFrom(at("2024-03-05 14:57:45")), 13);
    EXPECT_EQ(dialog.minutesFrom(at("2024-03-05 15:01")), 9) << "the dialog was left open";
}

TEST_F(EventLogWindowTest, ASnoozeIntoThePastIsRefused) {
    addShown(reminder("Tea", GuiNow()));
    rig::click(window(), "snooze");
    const QWidget* dialog = rig::waitForWindow("Snooze Item");
    // The earliest time the two fields can name.
    for (const char* name : {"hour", "minute"}) {
        auto* field = rig::child<QSpinBox>(dialog, name);
        field->setValue(field->minimum());
    }
    rig::click(dialog, "ok");
    EXPECT_EQ(rig::answerMessage(), "Snooze time is less than or equal to current system time.");
    // The refused snooze leaves the item and its remaining minutes as they were.
    EXPECT_EQ(rows(), QStringList{"Tea\nExpire: 12 min(s)."});
}

TEST_F(EventLogWindowTest, DetailsOpenAndCloseAndThePlaceAndStyleAreKept) {
    _SCHEDULED item = reminder("Tea", GuiNow());
    // The tags must appear as typed and not turn into bold text.
    item.szProgNote = "<b>Green</b>\ntwo minutes";
    addShown(item);
    window()->setGeometry(QRect({300, 200}, window()->size()));
    const QRect closed = window()->geometry();
    const QSize listSize = list()->size();

    rig::click(window(), "details");
    rig::settle();
    EXPECT_EQ(rig::child<QPlainTextEdit>(window(), "detailsText")->toPlainText(), item.szProgNote);
    EXPECT_GT(window()->height(), closed.height());
    // The window grows to make room for the details; the list keeps its size.
    EXPECT_EQ(list()->size(), listSize);
    rig::click(window(), "details");
    EXPECT_EQ(window()->geometry(), closed);

    const TextStyle style{"14.Helv", {}, Qt::yellow};
    rig::child<StyleChooser>(list(), {})->setStyle(style);
    // Opened again so that the window is hidden with its details showing. After the restart it
    // must still have the height without them.
    rig::click(window(), "details");
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_FALSE(window()->isVisible());
    restart();
    EXPECT_EQ(window()->geometry(), closed);
    EXPECT_EQ(rig::child<StyleChooser>(list(), {})->style(), style);
}

} // namespace
} // namespace tkrapim
