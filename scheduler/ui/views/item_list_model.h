#pragma once

#include "scheduler/core/views/item_list.h"

#include <QAbstractTableModel>
#include <QIcon>

namespace tkrapim {

/// The rows of the Scheduled Items view, in their order. The time line draws the same rows.
/// Texts and icons are made only for the rows that are on the screen.
class ItemListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { IconColumn, ItemColumn, NoteColumn, DateColumn, TimeColumn, DurationColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    const ItemList& rows() const { return m_rows; }
    void setRows(ItemList rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QIcon iconOf(const _SCHEDULED& item) const;

    ItemList m_rows;
    /// Asking the desktop for a file's icon is too slow to do at every paint.
    mutable QHash<std::pair<int, QString>, QIcon> m_icons;
};

} // namespace tkrapim
