/*
 * Ties three views to the store and to one set of commands, which the menu bar, the list's popup
 * menu and the views' signals share. A change in the store runs through a timer to
 * Frequency_Updated, and a change of selection in the calendar to followCalendar; both fill the
 * list through itemsToList, which picks either the event filter or the selected day. The layout is
 * read in the constructor and written back in the destructor.
 */
#include "scheduler/ui/views/scheduler_window.h"

#include "platform/ui/controls.h"
#include "platform/ui/placement.h"
#include "platform/ui/windows.h"
#include "scheduler/ui/editor/item_editor.h"
#include "scheduler/ui/views/calendar_view.h"
#include "scheduler/ui/views/items_view.h"
#include "scheduler/ui/views/list_events_dialog.h"
#include "scheduler/ui/views/usage_view.h"
#include "scheduler/ui/views/view_area.h"
#include "tkraall.h"

#include <QActionGroup>
#include <QScreen>

namespace tkrapim {

SchedulerWindow::SchedulerWindow(ItemStore& store)
    : m_store(store), m_calendar(new CalendarView(store)), m_items(new ItemsView) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("PM Tackoras - Scheduler");
    setFrameControls(*this, FrameControl::SystemMenu | FrameControl::Minimise | FrameControl::Maximise);
    setWindowIcon(tkraall::artwork("scheduler"));
    tkraall::setHelpPanel(this, HELP_SCHEDULER);

    const ViewSettings settings = readSettings<ViewSettings>(tkraall::settings());
    tkraall::remember(openingChanges(tkraall::settings()));
    // Made here and not among the initialisers, since it needs the stored zoom and the list model
    // of m_items. The area in turn needs all three views.
    m_usage = new UsageView(m_items->list(), settings.UsageZoom);
    m_area = new ViewArea(m_items, m_calendar, m_usage, settings);

    // Not a QMainWindow, which would take over the title bar of a maximised view and add it to its own.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // This creates m_eventList and m_sortFields, which setEventFilter and Frequency_SetSortMenu
    // use further down, so it has to come before them.
    layout->setMenuBar(makeMenuBar());
    layout->addWidget(m_area);

    connectViews();
    if (settings.sSortField)
        Frequency_SetSortMenu(*settings.sSortField);
    // Without a filter this gives the list its title and its first items, and the time line its
    // day.
    setEventFilter(std::nullopt);
    m_calendar->setFocus();

    if (settings.aCoord) {
        // The window may come out smaller than it was stored, for instance on a smaller screen.
        // The stored sizes of the views would then not fit, and the area is filled without them.
        platform::restoreGeometry(*this, *settings.aCoord);
        if (width() < settings.aCoord->cx || height() < settings.aCoord->cy)
            m_area->fillWithoutStoredSizes();
    } else {
        // At most 96 per cent of the free screen: of 1920 by 1040 pixels, 1843 by 998.
        resize(sizeHint().boundedTo(screen()->availableSize() * 0.96));
        tkraall::Dialog_Center(this);
    }
    tkraall::tellMain(AppletStateEvent(APPLET_SCHEDULER, true));
}

SchedulerWindow::~SchedulerWindow() {
    // The views can still be asked here, because QWidget deletes its children only after this body
    // has run.
    ViewSettings settings;
    // The place of a window that is not in its normal state is not noted.
    if (isInNormalState(*this))
        settings.aCoord = storedGeometry(*this);
    m_area->noteSizesIn(settings);
    settings.sSortField = m_items->sortField();
    settings.UsageZoom = m_usage->zoom();

    ProfileChanges changes;
    settings.write(changes);
    tkraall::remember(changes);
    tkraall::tellMain(AppletStateEvent(APPLET_SCHEDULER, false));
}

QMenuBar* SchedulerWindow::makeMenuBar() {
    auto* bar = new QMenuBar;
    fillEventMenu(bar->addMenu(mnemonic("~Event")));
    fillWindowsMenu(bar->addMenu(mnemonic("~Windows")));
    bar->addAction(mnemonic("~Help"), this, [] { tkraall::showHelp(HELP_SCHEDULER); });
    return bar;
}

void SchedulerWindow::fillEventMenu(QMenu* menu) {
    // Returns the action, so that the caller can keep those that enableItemCommands switches on
    // and off.
    const auto add = [this, menu](const char* text, const char* key, void (SchedulerWindow::*command)()) {
        return menu->addAction(mnemonic(text), QKeySequence(key), this, command);
    };
    add("~Create...", "Ctrl+C", &SchedulerWindow::Scheduler_CreateItem);
    m_delete = add("~Delete", "Ctrl+D", &SchedulerWindow::Scheduler_DeleteItem);
    m_edit = add("~Edit...", "Ctrl+E", &SchedulerWindow::Scheduler_EditItem);
    menu->addSeparator();
    add("C~lose", "F3", &SchedulerWindow::Scheduler_Close);
}

void SchedulerWindow::fillWindowsMenu(QMenu* menu) {
    const auto addView = [menu](const char* text, const char* key, QWidget* view) {
        // The view is the context of the connection, so the action stops calling the lambda once
        // the view is gone.
        menu->addAction(view->windowIcon(), mnemonic(text), QKeySequence(key), view,
                        [view] { bringViewForward(view); });
    };
    addView("~Schedule", "Ctrl+1", m_items);
    addView("~Calendar", "Ctrl+2", m_calendar);
    addView("~Usage", "Ctrl+3", m_usage);
    menu->addSeparator();
    m_eventList =
        menu->addAction(mnemonic("E~vent list..."), this, &SchedulerWindow::Scheduler_ToggleEventList);
    m_eventList->setCheckable(true);

    QMenu* sortMenu = menu->addMenu(mnemonic("Schedule s~ort"));
    m_sortFields = new QActionGroup(this);
    // The order must be that of the values of SortField, as the place in the group becomes the
    // field: "~Type" is 0 and "Ti~me" is 4. Frequency_SetSortMenu uses the same number to find the
    // action again.
    for (const char* text : {"~Type", "~Item", "~Note", "~Date", "Ti~me"}) {
        // Taken before the action joins the group, so the count so far is the index it will get.
        const auto field = static_cast<SortField>(m_sortFields->actions().size());
        QAction* item =
            sortMenu->addAction(mnemonic(text), this, [this, field] { Frequency_SetSortMenu(field); });
        item->setCheckable(true);
        m_sortFields->addAction(item);
    }
}

void SchedulerWindow::connectViews() {
    // The interval stays at zero, so the timeout comes as soon as the event loop runs again. Ten
    // changes made in one go restart the timer ten times and cause one refresh.
    m_refresh.setSingleShot(true);
    connect(&m_store, &ItemStore::changed, &m_refresh, qOverload<>(&QTimer::start));
    connect(&m_refresh, &QTimer::timeout, this, &SchedulerWindow::Frequency_Updated);

    // A new selection needs only the list and the time line; a chosen month also has the calendar
    // written again.
    connect(m_calendar, &CalendarView::selectionChanged, this, &SchedulerWindow::followCalendar);
    connect(m_calendar, &CalendarView::monthChosen, this, &SchedulerWindow::Frequency_Updated);
    connect(m_calendar, &CalendarView::createRequested, this, &SchedulerWindow::Scheduler_CreateItem);
    connect(m_calendar, &CalendarView::closeRequested, this, &SchedulerWindow::Scheduler_Close);

    connect(m_items, &ItemsView::selectedItemChanged, this, &SchedulerWindow::enableItemCommands);
    connect(m_items, &ItemsView::editRequested, this, &SchedulerWindow::Scheduler_EditItem);
    connect(m_items, &ItemsView::sortRequested, this, &SchedulerWindow::Frequency_SetSortMenu);
    connect(m_items, &ItemsView::menuRequested, this, &SchedulerWindow::showListMenu);

    connect(m_usage, &UsageView::closeRequested, this, &SchedulerWindow::Scheduler_Close);
}

void SchedulerWindow::showListMenu(QPoint global) {
    auto* menu = tkraall::PopupMenu::load(MENU_SCHEDULED_ITEMS, m_items);
    if (!menu)
        return;
    const auto attach = [this, menu](Command id, void (SchedulerWindow::*command)()) {
        connect(menu->item(id), &QAction::triggered, this, command);
        return menu->item(id);
    };
    // This menu has actions of its own, which enableItemCommands does not reach, so their state is
    // set each time it opens.
    const bool hasSelection = m_items->selectedItem() != nullptr;
    attach(CMD_CREATE_ITEM, &SchedulerWindow::Scheduler_CreateItem);
    attach(CMD_EDIT_ITEM, &SchedulerWindow::Scheduler_EditItem)->setEnabled(hasSelection);
    attach(CMD_DELETE_ITEM, &SchedulerWindow::Scheduler_DeleteItem)->setEnabled(hasSelection);
    attach(CMD_EVENT_LIST, &SchedulerWindow::Scheduler_ToggleEventList)
        ->setChecked(m_eventFilter.has_value());
    attach(CMD_CLOSE_SCHEDULER, &SchedulerWindow::Scheduler_Close);
    menu->showAt(global, CMD_CREATE_ITEM);
}

void SchedulerWindow::Scheduler_CreateItem() {
    const QDate day = m_calendar->selectedDay();
    if (!day.isValid())
        return;
    // Lifting the filter puts the list back on the selected day, the day that is handed on for the
    // new item. It stays lifted even if nothing is created.
    if (m_eventFilter)
        setEventFilter(std::nullopt);
    Frequency_Create(this, m_store, day);
}

void SchedulerWindow::Scheduler_DeleteItem() {
    const _SCHEDULED* selected = m_items->selectedItem();
    if (!selected)
        return;
    // The answer comes through a callback, by when the list may have been refilled and the pointer
    // be stale. The lambda therefore holds a copy of the item, and is mutable so that it can mark
    // that copy.
    const auto deleteIfSure = [this, item = *selected](Answer answer) mutable {
        if (answer != MBID_YES)
            return;
        // Deleting means storing the item again with its mark set.
        item.Deleted = 1;
        tkraall::report(this, m_store.ScheduledItem_Put(item));
    };
    tkraall::MBox(this, "yn", "q", 0, {}, "Are you certain you want to delete '" + selected->szTitle + "'?",
                  deleteIfSure);
}

void SchedulerWindow::Scheduler_EditItem() {
    if (const _SCHEDULED* selected = m_items->selectedItem())
        Frequency_Load(this, m_store, selected->sID);
}

void SchedulerWindow::Scheduler_ToggleEventList() {
    // With a filter on, the command takes it off at once; only switching it on needs the dialog.
    if (m_eventFilter) {
        setEventFilter(std::nullopt);
        return;
    }
    // Qt has ticked the item already, but the dialog may yet be cancelled.
    m_eventList->setChecked(false);
    auto* dialog = new ListEventsDialog(this);
    // The QString becomes an optional with a value on the way, so allEventTypes also arrives as a
    // filter and not as the lack of one.
    connect(dialog, &ListEventsDialog::typeChosen, this, &SchedulerWindow::setEventFilter);
    openDialog(dialog);
}

void SchedulerWindow::Scheduler_Close() {
    close();
}

void SchedulerWindow::Frequency_SetSortMenu(SortField field) {
    // Ticking from code does not send triggered(), so this does not call itself again through the
    // menu. The group, exclusive by default, unticks the field that was set before.
    m_sortFields->actions().at(static_cast<int>(field))->setChecked(true);
    m_items->sortBy(field);
}

void SchedulerWindow::Frequency_Updated() {
    m_calendar->Calendar_Write();
    m_items->refreshItems(itemsToList());
    m_usage->setDay(m_calendar->selectedDay());
}

// The one place that changes m_eventFilter, so that the tick in the menu, the greyed calendar, the
// title and the contents of the list stay in step. No value means that the list follows the
// selected day.
void SchedulerWindow::setEventFilter(const std::optional<QString>& type) {
    m_eventFilter = type;
    m_eventList->setChecked(type.has_value());
    if (type)
        m_items->setFocus();
    m_calendar->setGreyedOut(type.has_value());
    // Qt takes a single "[*]" for the place of a mark of its own.
    m_items->setWindowTitle(type ? "Scheduled - " + QString(*type).replace("[*]", "[*][*]")
                                 : "Scheduled Items");
    m_items->showItems(itemsToList());
    m_usage->setDay(m_calendar->selectedDay());
}

void SchedulerWindow::followCalendar() {
    // Leafing through the months selects no day, and leaves the list as it is.
    if (m_calendar->selectedDay().isValid())
        m_items->showItems(itemsToList());
    // Called even without a selected day, and the time line's title then loses its date.
    m_usage->setDay(m_calendar->selectedDay());
}

// The filter goes before the day, so choosing another day while one is set does not change which
// items are listed.
ItemList SchedulerWindow::itemsToList() const {
    return m_eventFilter ? Items_ListList(m_store.items(), *m_eventFilter)
                         : Items_ListItems(m_store.items(), m_calendar->selectedDay());
}

void SchedulerWindow::enableItemCommands() {
    for (QAction* command : {m_delete, m_edit})
        command->setEnabled(m_items->selectedItem() != nullptr);
}

} // namespace tkrapim
