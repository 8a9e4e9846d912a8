#pragma once

#include "resource_ids.h"
#include "scheduler/core/item_store.h"
#include "scheduler/ui/views/month_grid.h"

namespace tkrapim {

/// One month, with the days marked on which something falls, and the buttons and menu that turn it.
/// It keeps the selected day; listing that day's items is the scheduler window's business.
class CalendarView : public QWidget {
    Q_OBJECT

public:
    explicit CalendarView(const ItemStore& store);

    /// Invalid when there is none.
    QDate selectedDay() const { return m_page.selectedDay(); }
    /// Shows the month's name and marks its days afresh.
    void Calendar_Write();
    /// Grey and deaf, while the list shows an event type instead of a day. Its menu still opens.
    void setGreyedOut(bool greyedOut);

signals:
    /// The user has selected a day, or left none selected.
    void selectionChanged();
    void monthChosen();
    void createRequested();
    void closeRequested();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QLayout* makeNavigationRow();
    void Calendar_SelectDay(QDate day);
    void Calendar_ContextMenu(QPoint global);
    void selectCell(int cell);
    void turnTo(QDate day);
    void carryOut(Command command);

    const ItemStore& m_store;
    CalendarPage m_page{QDate::currentDate()};
    QWidget* m_sheet;
    MonthGrid* m_grid;
};

} // namespace tkrapim
