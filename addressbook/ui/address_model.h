#pragma once

#include "addressbook/core/address_order.h"
#include "addressbook/core/address_store.h"
#include "addressbook/core/letter_tabs.h"

#include <QAbstractTableModel>
#include <QFontMetrics>

namespace tkrabook {

/// The rows of the list: the store's addresses, sorted, that belong under one tab. It follows the store, and
/// is reset by every change.
class AddressModel : public QAbstractTableModel {
    Q_OBJECT

public:
    AddressModel(const AddressStore& store, SortField sortField, QObject* parent = nullptr);

    SortField sortField() const { return m_sortField; }
    void Addresses_Sort(SortField field);
    void Addresses_ApplyTab(LetterTab tab);

    /// Under all tabs.
    int addressCount() const { return m_sorted.size(); }
    /// noRecord for a row that does not exist.
    qint16 recordAt(int row) const;
    /// -1 for an address that is not shown.
    int rowOf(qint16 recordNumber) const;

    /// None for a column that cannot be sorted by.
    static SortField sortFieldOf(int column);
    /// The width of the column's widest cell under any tab, so that the columns stay put as the tabs change.
    int widestCell(int column, const QFontMetrics& metrics) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void reload();
    void filter();

    const AddressStore& m_store;
    SortField m_sortField;
    LetterTab m_tab = allLetters;
    QList<_ADDRESSES> m_sorted;
    /// Indexes into m_sorted.
    QList<int> m_shown;
};

} // namespace tkrabook
