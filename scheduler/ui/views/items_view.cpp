/*
 * Shows a list of items in sorted order and reports selection, editing, sorting and menu wishes as
 * signals. Both ways of filling it go through showItems(), which sorts, resets the model and drops
 * the selection; refreshItems() wraps that and puts the selection and scroll position back. Column
 * widths are worked out anew at every resize.
 */
#include "scheduler/ui/views/items_view.h"

#include "tkraall.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace tkrapim {
namespace {

constexpr int cellPadding = 8;

// Takes the row height from the icon and not from the text: an icon of 20 pixels gives a row of
// 28.
class RoomyRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(),
                option.decorationSize.height() + cellPadding};
    }
};

} // namespace

ItemsView::ItemsView() {
    setObjectName("items");
    setAccessibleName("Scheduled items");
    setWindowIcon(tkraall::artwork("scheduled-items"));
    tkraall::setHelpPanel(this, HELP_SCHEDULED_ITEMS);

    setModel(&m_list);
    setItemDelegate(new RoomyRows(this));
    setFrameShape(NoFrame);
    setRootIsDecorated(false);
    // Lets Qt measure one row and use its height for the rest, which suits a delegate whose height
    // does not depend on the item.
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    setIconSize(QSize(1, 1) * (fontMetrics().height() + 4));
    // The columns always share the width of the view between them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setMinimumSectionSize(cellPadding);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);

    // The selection model is created by setModel(), so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ItemsView::selectedItemChanged);
    connect(this, &QTreeView::doubleClicked, this, &ItemsView::editRequested);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The sort fields are numbered like the columns; the icon stands for the type.
        if (column != ItemListModel::DurationColumn)
            emit sortRequested(static_cast<SortField>(column));
    });
}

void ItemsView::showItems(ItemList items) {
    // Until a column has been chosen, the items keep the order in which they were given.
    if (m_sortField)
        SortItems(items, *m_sortField);
    m_list.setRows(std::move(items));
    scrollToTop();
    // A model reset clears the selection without a selectionChanged signal, so the news is sent by
    // hand.
    emit selectedItemChanged();
}

void ItemsView::refreshItems(ItemList items) {
    // The sID is kept, not the pointer, because showItems() replaces the rows it points into. With
    // nothing selected the value is empty, equals no sID, and the search below finds no row.
    const std::optional<qint16> selected = selectedItem() ? std::optional(selectedItem()->sID) : std::nullopt;
    const int scrolledTo = verticalScrollBar()->value();
    showItems(std::move(items));

    const ItemList& rows = m_list.rows();
    if (const auto row = std::ranges::find(rows, selected, &_SCHEDULED::sID); row != rows.end())
        setCurrentIndex(m_list.index(static_cast<int>(row - rows.begin()), ItemListModel::ItemColumn));
    // The scroll bar learns its range from the layout. Without this step the old position could be
    // cut down to a range that is out of date.
    doItemsLayout();
    verticalScrollBar()->setValue(scrolledTo);
}

const _SCHEDULED* ItemsView::selectedItem() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? nullptr : &m_list.rows().at(selected.first().row());
}

void ItemsView::sortBy(SortField field) {
    // The field is stored and compared with the old one in a single step. The first choice differs
    // from the empty value, so it does sort.
    if (std::exchange(m_sortField, field) == field)
        return;
    // The parameter is taken by value, so a copy is sorted while the model still holds the old
    // rows.
    refreshItems(m_list.rows());
    // Sorting may have carried the selected item away from the restored scroll position.
    scrollTo(currentIndex());
}

void ItemsView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit editRequested();
    } else if (event->key() == Qt::Key_Down && !selectedItem()) {
        // Qt would start from the first row, which has the focus, and pass over it.
        setCurrentIndex(m_list.index(0, ItemListModel::ItemColumn));
    } else {
        QTreeView::keyPressEvent(event);
    }
}

void ItemsView::contextMenuEvent(QContextMenuEvent* event) {
    // A click with the mouse selects the row under it; a menu opened from the keyboard leaves the
    // selection alone.
    if (const QModelIndex row = indexAt(event->pos()); row.isValid() && event->reason() == event->Mouse)
        setCurrentIndex(row);
    emit menuRequested(event->globalPos());
}

void ItemsView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    fitColumns();
}

void ItemsView::fitColumns() {
    // By samples, since measuring the rows would take as long as there are items.
    const auto widthFor = [this](const QString& text) {
        return fontMetrics().horizontalAdvance(text) + 2 * cellPadding;
    };
    const National& national = tkraall::national();
    // Filled by position, not by column number: the last two entries must remain the item and note
    // columns, as they are adjusted by index below.
    std::pair<int, int> widths[] = {
        {ItemListModel::IconColumn, iconSize().width() + cellPadding},
        {ItemListModel::DateColumn, widthFor(national.fullDate(2000, 10, 20))},
        {ItemListModel::TimeColumn, widthFor(national.time(GuiMakeDateTime(2000, 1, 1, 10), false))},
        {ItemListModel::DurationColumn, widthFor("00:00 min(s).")},
        {ItemListModel::ItemColumn, widthFor("Meeting")},
        {ItemListModel::NoteColumn, widthFor("Meeting")},
    };
    const int room = viewport()->width();
    int wanted = 0;
    for (const auto& [column, width] : widths)
        wanted += width;
    // The titles and notes take what is left over; where even their least does not fit, every column
    // gives up its share, so that none lies beyond the view.
    if (wanted <= room) {
        // wanted already contains the two minimum widths, so they are added back before sharing.
        // With room 601, wanted 500 and 60 for each, rest is 221: 110 for the items and 111 for
        // the notes.
        const int rest = room - wanted + 2 * widthFor("Meeting");
        widths[4].second = rest / 2;
        widths[5].second = rest - rest / 2;
    } else {
        int left = room;
        for (auto& [column, width] : widths)
            left -= (width = width * room / wanted);
        widths[5].second += left;
    }
    for (const auto& [column, width] : widths)
        setColumnWidth(column, width);
}

} // namespace tkrapim
