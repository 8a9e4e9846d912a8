/*
 * Serves the item rows to a view as a flat table. setRows() replaces the whole list, and data()
 * then builds each text when the view asks for it, while icons come from a cache.
 */
#include "scheduler/ui/views/item_list_model.h"

#include "tkraall.h"

namespace tkrapim {
namespace {

// Indexed by the Column enum, so the entries must keep its order, and a new column needs an entry
// here too.
constexpr struct {
    const char* title;
    Qt::AlignmentFlag alignment;
} columns[ItemListModel::ColumnCount] = {
    {"", Qt::AlignLeft},      {"Item", Qt::AlignLeft},  {"Note / Program", Qt::AlignLeft},
    {"Date", Qt::AlignRight}, {"Time", Qt::AlignRight}, {"Duration", Qt::AlignHCenter},
};

QVariant alignmentOf(int column) {
    return (columns[column].alignment | Qt::AlignVCenter).toInt();
}

QString textOf(const _SCHEDULED& item, int column) {
    switch (column) {
    case ItemListModel::ItemColumn:
        // simplified() turns line breaks and runs of blanks into single blanks, which keeps the
        // text on one line.
        return item.szTitle.simplified();
    case ItemListModel::NoteColumn:
        return item.szProgNote.simplified();
    case ItemListModel::DateColumn:
        return tkraall::national().fullDate(item.sYear, item.sMonth, item.sDay);
    case ItemListModel::TimeColumn:
        // The date is a filler; the hour and minute are the item's.
        return tkraall::national().time(GuiMakeDateTime(2000, 1, 1, item.sHour, item.sMinute), false);
    case ItemListModel::DurationColumn:
        return listedDuration(item);
    default:
        return {};
    }
}

} // namespace

void ItemListModel::setRows(ItemList rows) {
    // A reset makes every index invalid and clears the view's selection. Whoever wants to keep the
    // selection must restore it, as ItemsView::refreshItems() does.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ItemListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children. Without this check a tree view would find the whole list again below
    // each row.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ItemListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
    // A view asks about its current cell even when it has none, as Ctrl+C does in an empty list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const _SCHEDULED& item = m_rows.at(index.row());
    if (role == Qt::DisplayRole && index.column() != IconColumn)
        return textOf(item, index.column());
    if (role == Qt::DecorationRole && index.column() == IconColumn)
        return iconOf(item);
    // The icon is the one sign of the event type in the row, so a screen reader gets the type's
    // name instead.
    if (role == Qt::AccessibleTextRole && index.column() == IconColumn)
        return item.szEvent;
    return role == Qt::TextAlignmentRole ? alignmentOf(index.column()) : QVariant();
}

QVariant ItemListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString(columns[section].title);
    return role == Qt::TextAlignmentRole ? alignmentOf(section) : QVariant();
}

QIcon ItemListModel::iconOf(const _SCHEDULED& item) const {
    // The program counts only where the item has no icon number. Two items with icon 5 share one
    // entry under an empty text, while two with icon 0 and different programs get one each.
    const std::pair<int, QString> key(item.sIcon, item.sIcon == 0 ? item.szProgNote : QString());
    if (!m_icons.contains(key))
        m_icons.insert(key, tkraall::Icon_GetIcon(key.first, key.second));
    return m_icons.value(key);
}

} // namespace tkrapim
