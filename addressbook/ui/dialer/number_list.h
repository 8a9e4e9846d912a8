#pragma once

#include "addressbook/core/dialer/phone_book.h"

#include <QListWidget>

namespace tkrabook {

/// The names of all who have a home number, or of all who have a work number.
class NumberList : public QListWidget {
    Q_OBJECT

public:
    explicit NumberList(CallLine line);

    void showAddresses(const QList<_ADDRESSES>& addresses);
    /// The topmost selected name; none if none is selected.
    std::optional<PhoneBookEntry> selectedEntry() const;

signals:
    /// By a double click, or by Enter on the selected name or else the one with the keyboard's focus.
    void chosen(const PhoneBookEntry& entry);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseSelected();

    CallLine m_line;
    QList<PhoneBookEntry> m_entries;
};

} // namespace tkrabook
