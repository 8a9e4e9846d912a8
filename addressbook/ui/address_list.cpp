/*
 * Presents the address model as a table in which whole rows are selected and records go by number
 * rather than by row. Mouse and keyboard handlers settle on a row, pass it to setCurrentRow(), and
 * leave opening, sorting and the menu to signals. A model reset clears the view's selection, so
 * the selected record number is noted just before the reset and looked up again just after it.
 * Painting adds column lines on top of the cells, or a hint when the book is empty.
 */
#include "addressbook/ui/address_list.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace tkrabook {
namespace {

/// Whether the column says more about the same thing as the next one, so that no line parts them.
bool runsOn(int column) {
    using enum SortField;
    const SortField field = AddressModel::sortFieldOf(column);
    // The last name runs on into the first name, and the business phone into its extension. The
    // comparison relies on the order of SortField: values from HomeDate up count as call figures,
    // and a total closes its group.
    return field == LastName || field == WorkPhone ||
           (field >= HomeDate && field != HomeTotal && field != WorkTotal);
}

} // namespace

AddressList::AddressList(AddressModel& model) : m_model(model) {
    setObjectName("list");
    setAccessibleName("Addresses");
    setModel(&model);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // One and a half text lines per row: a font 16 pixels high gives rows of 24.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);

    QHeaderView* header = horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(true);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        if (const SortField field = AddressModel::sortFieldOf(column); field != SortField::None)
            emit sortRequested(field);
        // The header moves its sort arrow by itself on a click. This puts it back on the model's
        // field, which matters for Extension, where no sort is requested.
        markSortColumn();
    });

    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit openRequested(m_model.recordAt(index.row())); });
    // The number has to be read while the old rows still exist, since recordAt() answers from the
    // new ones after the reset.
    connect(&model, &AddressModel::modelAboutToBeReset, this,
            [this] { m_selectedBeforeReset = selectedRecord(); });
    // Connected after setModel(), so the view's own reset has already run when followModel()
    // selects a row again.
    connect(&model, &AddressModel::modelReset, this, &AddressList::followModel);
    // The model filled itself before this view was connected, so the first selection is made by
    // hand.
    followModel();
    fitColumns();
}

// A record that is no longer shown gives row -1, which std::max turns into the first row. With no
// rows, nothing is selected.
void AddressList::followModel() {
    markSortColumn();
    if (m_model.rowCount() > 0)
        setCurrentRow(std::max(m_model.rowOf(m_selectedBeforeReset), 0));
}

qint16 AddressList::selectedRecord() const {
    // The current index can outlive the selection, as after clearSelection(), so it is not enough
    // to look at that alone.
    return selectionModel()->hasSelection() ? m_model.recordAt(currentIndex().row()) : noRecord;
}

void AddressList::showRecord(qint16 recordNumber) {
    if (const int row = m_model.rowOf(recordNumber); row >= 0)
        setCurrentRow(row);
}

void AddressList::setCurrentRow(int row) {
    // Scrolling to a cell in column 0 would also pull the view to its left edge, so the sideways
    // position is put back afterwards.
    const int sideways = horizontalScrollBar()->value();
    const QModelIndex index = m_model.index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
    horizontalScrollBar()->setValue(sideways);
}

void AddressList::fitColumns() {
    const int padding = 3 * fontMetrics().averageCharWidth();
    for (int column = 0; column < m_model.columnCount(); ++column) {
        // The header's own hint is the lower limit: a widest cell of 80 pixels with 18 of padding
        // gives 98, but a title that needs 110 gets 110.
        setColumnWidth(column, std::max(m_model.widestCell(column, fontMetrics()) + padding,
                                        horizontalHeader()->sectionSizeHint(column)));
    }
}

void AddressList::keyboardSearch(const QString& typed) {
    // The base class searches the column of the current index, so that index first goes to column
    // 0 of the same row.
    if (currentIndex().isValid())
        setCurrentRow(currentIndex().row());
    QTableView::keyboardSearch(typed);
}

void AddressList::markSortColumn() {
    int marked = -1;
    for (int column = 0; column < m_model.columnCount(); ++column) {
        // Without the test for None, an unsorted list would put the arrow on Extension, whose
        // field is also None. As it is, -1 takes the arrow away.
        if (m_model.sortField() != SortField::None &&
            AddressModel::sortFieldOf(column) == m_model.sortField())
            marked = column;
    }
    horizontalHeader()->setSortIndicator(marked, Qt::AscendingOrder);
}

void AddressList::contextMenuEvent(QContextMenuEvent* event) {
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    QPoint place = viewport()->mapFromGlobal(event->globalPos());
    // Both ways give -1 when there is no row, and recordAt() below turns that into noRecord.
    const int row = byMouse ? rowAt(place.y()) : currentIndex().row();
    if (row >= 0)
        setCurrentRow(row);
    if (!byMouse) {
        const int height = verticalHeader()->defaultSectionSize();
        // A menu from the keyboard opens just under its row: with rows of 24 pixels and the row's
        // top at 48, at x 96 and y 84. Without a row it is measured from the top.
        place = {4 * height, std::max(rowViewportPosition(row), 0) + height * 3 / 2};
    }
    emit menuRequested(m_model.recordAt(row), viewport()->mapToGlobal(place));
}

void AddressList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentIndex().isValid()) {
        // The current row may have lost its selection, and selectedRecord() would then report
        // noRecord.
        setCurrentRow(currentIndex().row());
        emit openRequested(selectedRecord());
    } else if (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The positions can stay empty, because contextMenuEvent() works out its own place for a
        // keyboard request.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, {});
        contextMenuEvent(&request);
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Whole rows are selected, so moving from cell to cell would show nothing for several presses.
        horizontalScrollBar()->triggerAction(key == Qt::Key_Left ? QScrollBar::SliderSingleStepSub
                                                                 : QScrollBar::SliderSingleStepAdd);
    } else if ((key == Qt::Key_Home || key == Qt::Key_End) && m_model.rowCount() > 0) {
        setCurrentRow(key == Qt::Key_Home ? 0 : m_model.rowCount() - 1);
    } else {
        QTableView::keyPressEvent(event);
    }
}

void AddressList::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    // This counts the addresses under all tabs, so an empty tab in a filled book does not bring up
    // the hint.
    if (m_model.addressCount() == 0) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         "Press Ctrl+A to add an address,\nor click with the right button for the menu.");
        return;
    }
    QColor line = palette().color(QPalette::Text);
    line.setAlpha(40);
    // The line takes the last pixel before the next column: if that starts at 120, the line is at
    // 119. The last column has no neighbour and gets none.
    for (int column = 0; column < m_model.columnCount() - 1; ++column) {
        if (!runsOn(column))
            painter.fillRect(columnViewportPosition(column + 1) - 1, 0, 1, viewport()->height(), line);
    }
}

} // namespace tkrabook
