#pragma once

#include "scheduler/ui/views/item_list_model.h"

#include <QTreeView>

namespace tkrapim {

/// The Scheduled Items view: it shows the items that it is given, sorted, and knows which one is selected.
/// Which items those are, and the commands on them, are the scheduler window's business.
class ItemsView : public QTreeView {
    Q_OBJECT

public:
    ItemsView();

    const ItemListModel& list() const { return m_list; }
    /// Starts at the top, with nothing selected.
    void showItems(ItemList items);
    /// The same list as it now is: the selected item stays selected if it is still there.
    void refreshItems(ItemList items);
    /// Null if there is none. Valid until the list changes.
    const _SCHEDULED* selectedItem() const;

    std::optional<SortField> sortField() const { return m_sortField; }
    void sortBy(SortField field);

signals:
    void selectedItemChanged();
    /// Enter, or a double click on a row.
    void editRequested();
    /// A click on a column's title.
    void sortRequested(SortField field);
    void menuRequested(QPoint global);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    ItemListModel m_list;
    std::optional<SortField> m_sortField;
};

} // namespace tkrapim
