#pragma once

#include "addressbook/ui/address_model.h"

#include <QTableView>

namespace tkrabook {

/// Shows an AddressModel, keeps the selection on the same address while the rows change, and turns clicks and
/// keys into requests. What comes of them is up to the window.
class AddressList : public QTableView {
    Q_OBJECT

public:
    explicit AddressList(AddressModel& model);

    /// noRecord if none is selected.
    qint16 selectedRecord() const;
    /// Selects that address and scrolls to it, if the tab shows it.
    void showRecord(qint16 recordNumber);
    void fitColumns();
    /// Typing finds a last name, whichever cell was clicked.
    void keyboardSearch(const QString& typed) override;

signals:
    void openRequested(qint16 recordNumber);
    /// With noRecord on empty space.
    void menuRequested(qint16 recordNumber, QPoint global);
    void sortRequested(SortField field);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followModel();
    void setCurrentRow(int row);
    void markSortColumn();

    AddressModel& m_model;
    qint16 m_selectedBeforeReset = noRecord;
};

} // namespace tkrabook
