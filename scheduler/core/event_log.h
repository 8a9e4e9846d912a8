#pragma once

#include "platform/core/date_time.h"
#include "scheduler/core/item_store.h"

namespace tkrapim {

/// One item that needs the user's attention.
struct EventRow {
    _SCHEDULED item;
    /// The line below the title, such as "Expire: 12 min(s)."; it may be empty.
    QString status;

    bool operator==(const EventRow&) const = default;
};

/// Which items the Event Log shows, what it says of them, and the user's answers to them.
/// Most of that follows from the stored items. The rest is kept here, and is not worth keeping over a
/// restart.
class EventLog : public QObject {
    Q_OBJECT

public:
    explicit EventLog(ItemStore& store);

    /// In the store's order.
    std::vector<EventRow> rows() const;

    // ---- The user's answers. They hold even if they cannot be written.

    /// Acknowledges the item: it moves on to its first occurrence after this minute, or goes if it has none.
    Status EventLog_Update(qint16 sID, GuiDateTime now);
    /// `shown` is the item as the user saw it. It is brought back if it has expired and gone since.
    Status snooze(const _SCHEDULED& shown, qint16 minutes, GuiDateTime now);

    // ---- For the scan, which stores the items afterwards

    void noteFired(const _SCHEDULED& item);
    /// ScheduledItem_UpdateTS(), but an occurrence that has fired is left behind even if the clock has gone
    /// back before it, as it does when summer time ends.
    void moveOn(_SCHEDULED& item, GuiDateTime now);
    /// Ends the item's countdowns, moves it on and takes its row away.
    void acknowledge(_SCHEDULED& item, GuiDateTime now);
    /// Shows the item with this status for as long as it stays as it is.
    void setStatus(const _SCHEDULED& item, const QString& status);
    /// A snooze's first minute is not over before the clock says so.
    bool wasSnoozedAt(qint16 sID, GuiDateTime minute) const;

signals:
    void rowsChanged();

private:
    /// What has happened to an item that its fields do not tell.
    struct Remark {
        _SCHEDULED item;
        /// Null hides the row.
        QString status;
    };

    void dropOutdatedRemarks();

    ItemStore& m_store;
    QHash<qint16, Remark> m_remarks;
    QHash<qint16, GuiDateTime> m_firedOccurrence;
    QHash<qint16, GuiDateTime> m_snoozedAt;
};

} // namespace tkrapim
