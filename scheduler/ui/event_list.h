#pragma once

#include "scheduler/core/event_log.h"

#include <QListView>

namespace tkrapim {

class EventRowModel;

/// The Event Log's rows, each an icon with a title and a status line. The selection stays with its item.
class EventList : public QListView {
    Q_OBJECT

public:
    EventList();

    void setRows(std::vector<EventRow> rows);
    std::optional<_SCHEDULED> selectedItem() const;

    QSize sizeHint() const override;

signals:
    /// Enter or a double click on the selected row. Unlike activated(), never a single click.
    void rowChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    EventRowModel* m_model;
};

} // namespace tkrapim
