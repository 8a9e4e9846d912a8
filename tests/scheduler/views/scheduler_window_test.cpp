/*
 * Works the scheduler window as a user would, with keys, clicks and menus, and checks the
 * calendar, the item list and the time line against each other and against the stored items. A
 * test usually adds items, calls open(), acts through the helpers of the fixture and reads the
 * views back from their models, figures or painted pixels. The views refresh after events have
 * been handled, so the helpers let things settle and some checks wait. Dates are placed in the
 * current month, because that is what the window shows when it opens.
 */
#include "platform/core/date_texts.h"
#include "scheduler/core/views/view_settings.h"
#include "scheduler/ui/views/calendar_view.h"
#include "scheduler/ui/views/items_view.h"
#include "scheduler/ui/views/usage_view.h"
#include "services/core/event_types.h"
#include "tests/scheduler/scheduler_test.h"

#include <QClipboard>
#include <QHeaderView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

namespace tkrapim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SchedulerWindowTest : public SchedulerTest {
protected:
    // Must come before the other helpers, and again after the window has closed, because the
    // pointers to the views belong to one window and are looked up by object name each time.
    void open() {
        PIM_Start();
        m_window = rig::waitForWindow("PM Tackoras - Scheduler");
        m_calendar = rig::child<CalendarView>(m_window, "calendar");
        m_grid = rig::child<MonthGrid>(m_window, "days");
        m_items = rig::child<ItemsView>(m_window, "items");
        m_usage = rig::child<UsageView>(m_window, "usage");
        m_chart = rig::child<UsageChart>(m_window, "chart");
        waitForKeyboard();
    }

    // Activation is only a request to the window system, so a key sent straight away could arrive
    // before the window is active, for instance after a dialog has closed.
    void waitForKeyboard() const {
        m_window->activateWindow();
        rig::waitOrThrow([this] { return QApplication::activeWindow() == m_window; }, "the keyboard");
        rig::settle();
    }

    // The key goes to the native window and not to a chosen widget, so Qt finds the receiver by
    // focus, and the tests notice when focus is in the wrong view.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        waitForKeyboard();
        QTest::keyClick(m_window->windowHandle(), key, modifiers);
        rig::settle();
    }

    void chooseFromBar(Qt::Key menu, const QStringList& path) const {
        press(menu, Qt::AltModifier);
        rig::choose(path);
    }

    static void openMenuOf(QWidget* widget, QPoint point = {5, 5}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
        QApplication::sendEvent(widget, &event);
    }

    // Qt numbers Monday 1 to Sunday 7, and the remainder turns Sunday into 0 for a grid that
    // starts with Sunday. If the first is a Wednesday, day 12 is cell 3 + 12 - 1 = 14, the start
    // of the third week. This holds only while the current month is shown.
    QRect cellOf(int day) const { return m_grid->cellRect(m_first.dayOfWeek() % 7 + day - 1); }
    void clickDay(int day) const { QTest::mouseClick(m_grid, Qt::LeftButton, {}, cellOf(day).center()); }

    bool isYellow(int day) const {
        const QRect cell = cellOf(day);
        return m_grid->grab().toImage().pixelColor(cell.left() + 6, cell.center().y()) == Qt::yellow;
    }

    QPoint rowAt(int row) const { return m_items->visualRect(m_items->list().index(row, 1)).center(); }
    void clickRow(int row) const { QTest::mouseClick(m_items->viewport(), Qt::LeftButton, {}, rowAt(row)); }

    // Settles first, so that a refresh still under way is included, and reads the model, so rows
    // scrolled out of sight count too.
    QStringList listed(int column = ItemListModel::ItemColumn) const {
        rig::settle();
        QStringList texts;
        for (int row = 0; row < m_items->list().rowCount(); ++row)
            texts += m_items->list().index(row, column).data().toString();
        return texts;
    }

    /// A reminder on a day of this month.
    _SCHEDULED on(int day, const QString& title, int hour = 9, qint16 minutesLong = 0) const {
        // The length is split into hours and minutes: 65 becomes 1 and 5. Days up to 28 exist in
        // every month; a larger one could spill into the next.
        _SCHEDULED item = reminder(title, fromDate(m_first.addDays(day - 1), QTime(hour, 0)));
        item.sHHDuration = minutesLong / 60;
        item.sMMDuration = minutesLong % 60;
        return item;
    }

    // The type must be in the dialog's list, as at(0) has no answer for an empty result. OK stays
    // disabled until a type is chosen.
    void listEventType(const QString& type) const {
        chooseFromBar(Qt::Key_W, {"Event list..."});
        const QWidget* dialog = rig::waitForWindow("List Events");
        auto* list = rig::child<QListWidget>(dialog, "types");
        EXPECT_FALSE(rig::child(dialog, "ok")->isEnabled());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->findItems(type, Qt::MatchExactly).at(0)).center());
        rig::click(dialog, "ok");
    }

    // Each view must lie wholly in what the views before it left free, which rules out overlaps
    // and parts outside the area. Nothing may remain at the end, which rules out gaps. Together
    // the two checks mean that the views tile the area.
    void expectViewsToFillTheWindow() const {
        const QRect area = m_window->findChild<QMdiArea*>()->viewport()->rect();
        QRegion rest(area);
        for (const QMdiSubWindow* view : m_window->findChildren<QMdiSubWindow*>()) {
            EXPECT_EQ(rest.intersected(view->geometry()), QRegion(view->geometry())) << view->windowTitle();
            rest -= view->geometry();
        }
        EXPECT_TRUE(rest.isEmpty());
    }

    const QDate m_today = QDate::currentDate();
    const QDate m_first = m_today.addDays(1 - m_today.day());
    // Becomes null when the window is destroyed, which is how the tests see that it has closed.
    // The plain pointers below do not, and must not be used after that.
    QPointer<QWidget> m_window;
    CalendarView* m_calendar = nullptr;
    MonthGrid* m_grid = nullptr;
    ItemsView* m_items = nullptr;
    UsageView* m_usage = nullptr;
    UsageChart* m_chart = nullptr;
};

TEST_F(SchedulerWindowTest, ADaysItemsAreInAllThreeViews) {
    _SCHEDULED lunch = on(12, "Lunch", 12, 65);
    lunch.lPriority = 0x00C000;
    add(lunch);
    add(on(12, "Call", 10));
    add(on(12, "Review", 9, 90));
    add(on(20, "Dentist"));
    open();
    EXPECT_EQ(m_calendar->selectedDay(), m_today);

    clickDay(12);
    EXPECT_TRUE(isYellow(12) && isYellow(20));
    EXPECT_FALSE(isYellow(13));
    EXPECT_THAT(listed(), ElementsAre("Review", "Call", "Lunch"));
    EXPECT_THAT(listed(ItemListModel::DurationColumn), ElementsAre("1:30 min(s).", "n/a", "1:5 min(s)."));
    EXPECT_EQ(m_usage->parentWidget()->windowTitle(),
              "Time Usage - " + GuiLongDate(fromDate(m_first.addDays(11))));

    std::vector<UsageChart::Figure> figures = m_chart->figures();
    ASSERT_EQ(figures.size(), 3);
    // Without zoom an hour is 30 pixels wide, so the bar of 9:00 starts 270 pixels after x0. An
    // item without a length has no bar to start there; its mark is centred on its hour and painted
    // red here.
    EXPECT_EQ(figures[0].area.left(), UsageChart::x0 + 9 * 30);
    EXPECT_EQ(figures[1].area.center().x(), UsageChart::x0 + 10 * 30);
    EXPECT_LT(figures[0].area.bottom(), figures[2].area.top());
    const QImage chart = m_chart->grab().toImage();
    EXPECT_EQ(chart.pixelColor(figures[1].area.center()), QColor(Qt::red));
    EXPECT_EQ(chart.pixelColor(figures[2].area.center()), QColor(0x00C000));

    chooseFromBar(Qt::Key_W, {"Schedule sort", "Item"});
    EXPECT_THAT(listed(), ElementsAre("Call", "Lunch", "Review"));
    figures = m_chart->figures();
    EXPECT_EQ(figures[1].item->szTitle, "Lunch");
    EXPECT_LT(figures[1].area.bottom(), figures[2].area.top());
}

TEST_F(SchedulerWindowTest, CopyingFromAnEmptyListCopiesNothing) {
    open();
    QApplication::clipboard()->setText("kept");
    QTest::mouseClick(m_items->viewport(), Qt::LeftButton, {}, {20, 20});
    QTest::keyClick(m_items, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(m_items, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST_F(SchedulerWindowTest, TheCalendarIsWorkedByKeysButtonsAndItsMenu) {
    open();
    clickDay(1);
    // Each step starts from the day the last one reached. From 1 March the days are the last of
    // February, 7 March, 7 April, 7 April of the year before, and then today, whatever was
    // selected.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QDate leadsTo;
    } keys[] = {
        {Qt::Key_Left, {}, m_first.addDays(-1)},
        {Qt::Key_Down, {}, m_first.addDays(6)},
        {Qt::Key_PageDown, {}, m_first.addDays(6).addMonths(1)},
        {Qt::Key_PageUp, Qt::ControlModifier, m_first.addDays(6).addMonths(-11)},
        {Qt::Key_Home, {}, m_today},
    };
    for (const auto& [key, modifiers, day] : keys) {
        press(key, modifiers);
        EXPECT_EQ(m_calendar->selectedDay(), day) << key;
        EXPECT_EQ(m_calendar->windowTitle(), CalendarPage(day).title());
    }

    // The months are counted from the current one and add up over the clicks: 1, then 1 + 12 = 13,
    // back to 0, then -12 and -13.
    const std::pair<const char*, int> buttons[] = {
        {"monthOn", 1}, {"yearOn", 13}, {"thisMonth", 0}, {"yearBack", -12}, {"monthBack", -13}};
    for (const auto& [button, months] : buttons) {
        rig::click(m_window, button);
        EXPECT_EQ(m_calendar->windowTitle(), CalendarPage(m_first.addMonths(months)).title());
    }
    EXPECT_EQ(m_usage->windowTitle(), "Time Usage");
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(rig::findWindow("Schedule Frequency"), nullptr);

    openMenuOf(m_grid);
    rig::choose({"June"});
    // Paging with the buttons has left no day selected, so the first arrow key selects the first
    // of the month in view instead of moving on from a day.
    press(Qt::Key_Right);
    EXPECT_EQ(m_calendar->selectedDay(), QDate(m_first.addMonths(-13).year(), 6, 1));
    press(Qt::Key_Return);
    rig::waitForWindow("Schedule Frequency");
}

TEST_F(SchedulerWindowTest, EditAndDeleteActOnTheSelectedItemWhateverElseChanges) {
    const qint16 id = add(on(12, "<b>Tea</b>", 16));
    open();
    clickDay(12);
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_THAT(rig::messages(), IsEmpty());

    press(Qt::Key_1, Qt::ControlModifier);
    press(Qt::Key_Down);
    // Sorts ahead of the selected item and pushes it down a row. Return and delete must still
    // reach "<b>Tea</b>", so the selection has to follow the item, not the row number.
    const qint16 other = add(on(12, "Breakfast", 7));
    ASSERT_TRUE(rig::waitUntil([this] { return listed().size() == 2; }));
    press(Qt::Key_Return);
    rig::waitForWindow("Schedule Frequency - <b>Tea</b>")->close();

    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(rig::answerMessage("No"), "Are you certain you want to delete '<b>Tea</b>'?");
    {
        const rig::FullDisk full;
        press(Qt::Key_D, Qt::ControlModifier);
        rig::answerMessage("Yes");
        EXPECT_TRUE(rig::answerMessage().contains("tkrapim.ini"));
    }
    EXPECT_THAT(listed(), ElementsAre("Breakfast", "<b>Tea</b>"));

    // The menu acts on the row under the pointer, here "Breakfast", and not on the item selected
    // before. Once it is deleted, no other item may become selected in its place.
    openMenuOf(m_items->viewport(), rowAt(0));
    rig::choose({"Delete"});
    rig::answerMessage("Yes");
    ASSERT_TRUE(rig::waitUntil([this] { return listed().size() == 1; }));
    EXPECT_EQ(store().find(other), nullptr);
    EXPECT_EQ(m_items->selectedItem(), nullptr);

    clickRow(0);
    press(Qt::Key_D, Qt::ControlModifier);
    rig::answerMessage("Yes");
    EXPECT_TRUE(rig::waitUntil([this] { return !isYellow(12); }));
    EXPECT_EQ(store().find(id), nullptr);
}

TEST_F(SchedulerWindowTest, TheEventListOutlastsARefreshAndEndsWithCreate) {
    ProfileChanges types;
    tkraall::writeEventType(types, {"Meeting", ICON_MEETING});
    ASSERT_TRUE(tkraall::settings().commit(types));
    _SCHEDULED stray = on(12, "Stray");
    stray.szEvent = "Gone";
    add(stray);
    add(on(20, "Board"));
    open();
    clickDay(12);

    listEventType("Meeting");
    EXPECT_EQ(m_items->windowTitle(), "Scheduled - Meeting");
    // A click on a day is ignored while the events of a type are listed. Day 12 therefore stays
    // selected, and its item is back when the event list is switched off below.
    clickDay(3);
    add(on(25, "Club"));
    EXPECT_TRUE(rig::waitUntil([this] { return listed() == QStringList{"Board", "Club"}; }));

    chooseFromBar(Qt::Key_W, {"Event list..."});
    EXPECT_THAT(listed(), ElementsAre("Stray"));
    listEventType("<all>");
    EXPECT_THAT(listed(), ElementsAre("Stray", "Board", "Club"));

    openMenuOf(m_grid);
    rig::choose({"Create item..."});
    rig::waitForWindow("Schedule Frequency");
    EXPECT_EQ(m_items->windowTitle(), "Scheduled Items");
    EXPECT_TRUE(m_grid->isEnabled());
}

TEST_F(SchedulerWindowTest, TheViewsFillTheWindowUntilTheyAreSizedAndAreRemembered) {
    open();
    expectViewsToFillTheWindow();
    m_window->resize(900, 700);
    rig::settle();
    expectViewsToFillTheWindow();
    const QRect place = m_window->geometry();

    m_calendar->parentWidget()->resize(300, 280);
    QTest::mouseDClick(m_chart, Qt::LeftButton);
    chooseFromBar(Qt::Key_W, {"Schedule sort", "Time"});
    const QSize listSize = m_items->parentWidget()->size();
    press(Qt::Key_F3);
    ASSERT_FALSE(m_window);

    open();
    EXPECT_EQ(m_window->geometry(), place);
    // The calendar sits at the right edge: in a window 900 wide, a width of 300 puts its left side
    // at 600. The height of 280 also comes from the size set by hand.
    EXPECT_EQ(m_calendar->parentWidget()->geometry(), QRect(600, 0, 300, 280));
    EXPECT_EQ(m_usage->zoom(), 1);
    EXPECT_EQ(m_items->sortField(), SortField::Time);

    EXPECT_FALSE(m_calendar->parentWidget()->close());
    m_calendar->parentWidget()->showMinimized();
    press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(m_grid->hasFocus());
    m_calendar->parentWidget()->showMaximized();
    m_window->showMaximized();
    rig::settle();
    EXPECT_EQ(m_window->windowTitle(), "PM Tackoras - Scheduler");
    tkrapim_shutdown();

    // The window and a view were maximized at shutdown, yet their normal sizes must come back, so
    // those are what has to be stored.
    open();
    EXPECT_EQ(m_window->geometry(), place);
    EXPECT_EQ(m_calendar->parentWidget()->size(), QSize(300, 280));
    EXPECT_EQ(m_items->parentWidget()->size(), listSize);
}

TEST_F(SchedulerWindowTest, StoredForALargerScreenItFitsThisOneAndKeepsWhatWasStored) {
    ViewSettings large;
    // The sizes belong together, 1100 + 700 = 1800 across, so they describe a complete layout for
    // a big window and not three unrelated views.
    large.aCoord = StoredRect{100, 50, 1800, 1400};
    large.SchedCoord = QSize(1100, 800);
    large.CalCoord = QSize(700, 800);
    large.UseCoord = QSize(1800, 500);
    ProfileChanges changes;
    large.write(changes);
    ASSERT_TRUE(tkraall::settings().commit(changes));

    open();
    EXPECT_TRUE(m_window->screen()->availableGeometry().contains(m_window->geometry()));
    expectViewsToFillTheWindow();
    press(Qt::Key_F3);
    ASSERT_FALSE(m_window);

    // Nothing was resized by hand, so closing must not replace the stored sizes with the smaller
    // ones used to fit this screen.
    const ViewSettings stored = readSettings<ViewSettings>(tkraall::settings());
    EXPECT_EQ(stored.aCoord, large.aCoord);
    EXPECT_EQ(stored.SchedCoord, large.SchedCoord);
    EXPECT_EQ(stored.CalCoord, large.CalCoord);
    EXPECT_EQ(stored.UseCoord, large.UseCoord);
}

TEST_F(SchedulerWindowTest, TheTimeLineIsWorkedByKeysAndButtonsAndItsThumbSpansTheHoursInView) {
    open();
    QWidget* view = m_usage->parentWidget();
    // Widens the view by what the chart lacks for 24 hours of 30 pixels, plus 10 to spare. Going
    // by the difference keeps the frame and anything beside the chart out of the sum.
    view->resize(view->width() + 24 * 30 + UsageChart::x0 - m_chart->width() + 10, view->height());
    rig::settle();
    auto* firstHour = rig::child<QScrollBar>(m_window, "firstHour");
    // The whole day is in view, so there is nowhere to go.
    EXPECT_EQ(firstHour->maximum(), 0);
    press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_TRUE(firstHour->hasFocus());
    press(Qt::Key_Right);
    EXPECT_EQ(firstHour->value(), 0);

    rig::click(m_window, "zoomIn");
    rig::click(m_window, "zoomIn");
    rig::click(m_window, "zoomOut");
    EXPECT_EQ(m_usage->zoom(), 1);
    // Two steps in and one out leave zoom 1, at 60 pixels an hour. With the 730 pixels set up
    // above, 730 / 60 gives 12 whole hours in view, so the first hour can go up to 24 - 12 = 12.
    const int hoursInView = (m_chart->width() - UsageChart::x0) / 60;
    EXPECT_EQ(firstHour->pageStep(), hoursInView);
    EXPECT_EQ(firstHour->maximum(), 24 - hoursInView);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    EXPECT_EQ(firstHour->value(), 1);
    press(Qt::Key_End);
    EXPECT_EQ(firstHour->value(), 24 - hoursInView);
}

TEST_F(SchedulerWindowTest, TheColumnsShareTheWidthOfTheList) {
    add(on(m_today.day(), "Review of the quarter", 9, 190));
    open();
    for (const int width : {1000, 500, 200}) {
        m_items->parentWidget()->resize(width, 300);
        rig::settle();
        const QHeaderView* header = m_items->header();
        // The columns may not be wider than the list together, or it would have to scroll
        // sideways.
        EXPECT_LE(header->length(), m_items->viewport()->width()) << width;
        for (int column = 0; column < header->count(); ++column)
            EXPECT_GT(header->sectionSize(column), 0) << width << ", column " << column;
    }
    m_items->parentWidget()->resize(700, 300);
    rig::settle();
    EXPECT_GE(m_items->columnWidth(ItemListModel::DurationColumn),
              m_items->fontMetrics().horizontalAdvance(listed(ItemListModel::DurationColumn).value(0)));
}

TEST_F(SchedulerWindowTest, TheTimeLineShowsThatItemsLieOutsideIt) {
    // Hours 6 to 19 give 14 items of half an hour, more rows than the lowest view can hold. The
    // call at 23:00 has no length and lies beyond the hours that fit into the narrow view.
    for (int hour = 6; hour < 20; ++hour)
        add(on(m_today.day(), QString("Meeting %1").arg(hour), hour, 30));
    add(on(m_today.day(), "Late call", 23));
    open();
    QWidget* view = m_usage->parentWidget();
    view->resize(600, view->minimumSizeHint().height());
    rig::settle();

    const auto bars = [this] {
        return std::ranges::count_if(m_chart->figures(), [](const UsageChart::Figure& figure) {
            return figure.item->sMMDuration > 0;
        });
    };
    const auto unseen = [this] {
        QStringList titles;
        for (const _SCHEDULED* item : m_chart->unseen())
            titles += item->szTitle;
        return titles;
    };
    // The sign stands at the top right of the rows, below the hours' labels.
    const auto hasSign = [this] {
        const QImage chart = m_chart->grab().toImage();
        const int top = m_chart->fontMetrics().height() + 22;
        for (int y = top; y < top + m_chart->fontMetrics().height(); ++y) {
            for (int x = chart.width() - 60; x < chart.width() - 6; ++x) {
                if (chart.pixelColor(x, y).lightness() < 60)
                    return true;
            }
        }
        return false;
    };
    ASSERT_LT(bars(), 14);
    // Every item must be either drawn or counted as unseen. bars() leaves out the late call
    // because it has no minutes, so the sum reaches 15 only if the call is among the unseen.
    EXPECT_EQ(bars() + unseen().size(), 15);
    EXPECT_TRUE(unseen().contains("Late call"));
    EXPECT_TRUE(hasSign());

    view->resize(24 * 30 + 100, 800);
    rig::settle();
    EXPECT_EQ(bars(), 14);
    EXPECT_THAT(unseen(), IsEmpty());
    EXPECT_FALSE(hasSign());
}

TEST_F(SchedulerWindowTest, NoViewCanBeKeptAboveTheOthers) {
    open();
    for (QMdiSubWindow* view : m_window->findChildren<QMdiSubWindow*>()) {
        // The frame makes its menu's items anew as its state changes.
        view->showMaximized();
        view->showMinimized();
        view->showNormal();
        for (const QAction* item : view->systemMenu()->actions())
            EXPECT_FALSE(item->isCheckable() && item->isVisible()) << qPrintable(item->text());
        EXPECT_FALSE(view->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
}

TEST_F(SchedulerWindowTest, AbsurdItemsAreShownWithoutHarm) {
    ProfileChanges types;
    tkraall::writeEventType(types, {"Meeting", ICON_MEETING});
    ASSERT_TRUE(tkraall::settings().commit(types));
    for (const auto field :
         {&_SCHEDULED::sYear, &_SCHEDULED::sMonth, &_SCHEDULED::sDay, &_SCHEDULED::sHour,
          &_SCHEDULED::sOption, &_SCHEDULED::sDays, &_SCHEDULED::sHHDuration, &_SCHEDULED::sIcon}) {
        for (const qint16 value : {-32768, 0, 32767}) {
            _SCHEDULED item = on(1, "Odd");
            item.sOption = REPEAT_INTERVAL;
            item.sDays = 1;
            // Set last, so that it also overrides the repeat fields above. Eight fields with three
            // values each make the 24 items expected in the list.
            item.*field = value;
            add(item);
        }
    }
    open();
    rig::child<QSlider>(m_window, "zoom")->setValue(TimeScale::maxZoom);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_FALSE(m_window->grab().isNull());
    listEventType("<all>");
    EXPECT_EQ(listed(ItemListModel::TimeColumn).size(), 24);
    // grab() paints the window with its views, so drawing the odd values is part of the test.
    EXPECT_FALSE(m_window->grab().isNull());
}

} // namespace
} // namespace tkrapim
