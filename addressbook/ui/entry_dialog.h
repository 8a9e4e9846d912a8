#pragma once

#include "addressbook/core/address_store.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tkrabook {

/// "Address Entry", for a stored address or for a new one, which may come partly filled in. Add stores it;
/// if that fails the dialog stays, with all that was typed.
class EntryDialog : public QDialog {
    Q_OBJECT

public:
    EntryDialog(QWidget* owner, AddressStore& store, Contact contact);

    void accept() override;

signals:
    /// Just before accepted(), with the record number that the address now has.
    void stored(const tkrabook::_ADDRESSES& address);

private:
    QLayout* buildFields();
    /// The address as the fields now have it.
    Contact entered() const;

    AddressStore& m_store;
    Contact m_contact;
    /// In the order of textFields.
    std::array<QLineEdit*, textFields.size()> m_fields{};
    QPlainTextEdit* m_address;
    QPlainTextEdit* m_notes;
};

/// From now on the field's whole text is selected when it gets the focus, so that typing replaces it.
void Entryfield_FocusGained(QLineEdit* field);

} // namespace tkrabook
