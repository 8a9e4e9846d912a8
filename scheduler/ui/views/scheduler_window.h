#pragma once

#include "scheduler/core/item_store.h"
#include "scheduler/core/views/view_settings.h"

#include <QMenuBar>
#include <QTimer>

namespace tkrapim {

class CalendarView;
class ItemsView;
class UsageView;
class ViewArea;

/// The scheduler window: its menus and commands, and what ties the calendar, the list and the time line to
/// each other and to the store. It deletes itself when it is closed, and remembers its layout as it goes.
class SchedulerWindow : public QWidget {
    Q_OBJECT

public:
    explicit SchedulerWindow(ItemStore& store);
    ~SchedulerWindow() override;

private:
    QMenuBar* makeMenuBar();
    void fillEventMenu(QMenu* menu);
    void fillWindowsMenu(QMenu* menu);
    void connectViews();
    void showListMenu(QPoint global);

    void Scheduler_CreateItem();
    void Scheduler_DeleteItem();
    void Scheduler_EditItem();
    void Scheduler_ToggleEventList();
    void Scheduler_Close();
    void Frequency_SetSortMenu(SortField field);
    /// Brings all three views up to date with the store.
    void Frequency_Updated();

    void setEventFilter(const std::optional<QString>& type);
    void followCalendar();
    ItemList itemsToList() const;
    void enableItemCommands();

    ItemStore& m_store;
    /// The event type that the list shows in place of the selected day.
    std::optional<QString> m_eventFilter;
    /// Makes one refresh of the many changes that a scan may bring.
    QTimer m_refresh;

    CalendarView* m_calendar;
    ItemsView* m_items;
    UsageView* m_usage = nullptr;
    ViewArea* m_area = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_edit = nullptr;
    QAction* m_eventList = nullptr;
    QActionGroup* m_sortFields = nullptr;
};

} // namespace tkrapim
