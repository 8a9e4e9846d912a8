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
    /// That of the topmost selected name; empty if none is selected.
    QString selectedNumber() const;

signals:
    /// By a double click, or by Enter on the selected name or else the one with the keyboard's focus.
    void chosen(const QString& number);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseSelected();

    CallLine m_line;
    QList<PhoneBookEntry> m_entries;
};

} // namespace tkrabook
