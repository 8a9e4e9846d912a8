#include "scheduler/ui/event_list.h"

#include "tkraall.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace tkrapim {
namespace {

constexpr int iconSide = 32;
constexpr int rowPadding = 5;

/// Every row has room for two lines, so that rows do not jump as their status comes and goes.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {iconSide, std::max(iconSide, 2 * option.fontMetrics.lineSpacing()) + 2 * rowPadding};
    }
};

} // namespace

class EventRowModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<EventRow>& rows() const { return m_rows; }

    void setRows(std::vector<EventRow> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // A view asks about its current row even when it has none, as Ctrl+C does in an empty list.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const EventRow& row = m_rows.at(index.row());
        if (role == Qt::DecorationRole)
            return tkraall::Icon_GetIcon(row.item.sIcon, row.item.szProgNote);
        // A narrow window cuts a long status short, such as the reason for a failed launch.
        if (role == Qt::ToolTipRole && !row.status.isEmpty())
            return data(index, Qt::DisplayRole);
        if (role != Qt::DisplayRole)
            return {};
        const QString title = QString(row.item.szTitle).replace('\n', ' ');
        return row.status.isEmpty() ? title : title + '\n' + row.status;
    }

private:
    std::vector<EventRow> m_rows;
};

EventList::EventList() : m_model(new EventRowModel(this)) {
    setObjectName("events");
    setAccessibleName("Scheduled Items");
    setModel(m_model);
    setItemDelegate(new RowDelegate(this));
    setIconSize({iconSide, iconSide});
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListView::doubleClicked, this, &EventList::rowChosen);
}

void EventList::setRows(std::vector<EventRow> rows) {
    if (rows == m_model->rows())
        return;
    auto selected =
        std::clamp<qsizetype>(currentIndex().row(), 0, std::max<qsizetype>(std::ssize(rows) - 1, 0));
    if (const std::optional<_SCHEDULED> item = selectedItem()) {
        const auto same =
            std::ranges::find(rows, item->sID, [](const EventRow& row) { return row.item.sID; });
        if (same != rows.end())
            selected = same - rows.begin();
    }
    m_model->setRows(std::move(rows));
    setCurrentIndex(m_model->index(static_cast<int>(selected)));
}

std::optional<_SCHEDULED> EventList::selectedItem() const {
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    return m_model->rows().at(selected.first().row()).item;
}

QSize EventList::sizeHint() const {
    return {56 * fontMetrics().averageCharWidth(), 4 * (iconSide + 2 * rowPadding) + 2 * frameWidth()};
}

void EventList::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QListView::keyPressEvent(event);
    else if (selectedItem() && !event->isAutoRepeat()) // a held key would acknowledge one row after another
        emit rowChosen();
}

} // namespace tkrapim
