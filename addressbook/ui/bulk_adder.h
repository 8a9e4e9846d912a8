#pragma once

#include "addressbook/core/address_store.h"

#include <QTimer>
#include <QWidget>

namespace tkrabook {

/// Stores many new addresses in a few large portions, and lets the windows work in between. Each portion is
/// stored whole or not at all, so it can be destroyed at any moment. A portion that fails is narrowed down to
/// one address, and the user is asked whether to go on without that one; once the book is full, they are told
/// how many were left out, and it ends.
class BulkAdder : public QObject {
    Q_OBJECT

public:
    /// `question` is asked in front of `owner`, which must not outlive this object.
    BulkAdder(AddressStore& store, QWidget* owner, QString question);

    void start(QList<Contact> contacts);
    /// From start() until finished().
    bool isRunning() const { return m_isRunning; }

    /// How many have been stored or given up.
    qsizetype done() const { return m_done; }
    qsizetype total() const { return m_contacts.size(); }
    /// Whether one was given up.
    bool hasSkipped() const { return m_hasSkipped; }

signals:
    void progressed();
    /// `isComplete` is false if the user called it off.
    void finished(bool isComplete);

private:
    void addPortion();
    void askWhetherToGoOn(const Status& failure);
    void tellThatTheBookIsFull();
    void goOn();
    void finish(bool isComplete);
    qsizetype fullPortion() const;

    AddressStore& m_store;
    QWidget* m_owner;
    QString m_question;
    QList<Contact> m_contacts;
    qsizetype m_done = 0;
    qsizetype m_portion = 0;
    bool m_hasSkipped = false;
    bool m_isRunning = false;
    QTimer m_pause;
};

} // namespace tkrabook
