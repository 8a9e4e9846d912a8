#pragma once

#include "platform/core/profile.h"
#include "scheduled.h"

#include <QHash>
#include <QObject>

#include <map>

namespace tkrapim {

/// The scheduled items: tkrapim.ini, and all of it in memory. For the main thread.
/// It says when something has changed and how a write ended; telling the user is the caller's part.
class ItemStore : public QObject {
    Q_OBJECT

public:
    explicit ItemStore(const QString& path);

    /// What the user should be told about the opening and the first read, if anything.
    const Status& opening() const { return m_opening; }

    /// Oldest first. References into it last until the next changed().
    const std::vector<_SCHEDULED>& items() const { return m_items; }
    /// Null if there is no such item.
    const _SCHEDULED* find(qint16 sID) const;
    /// For an id that has no item, what an empty section reads as.
    _SCHEDULED ScheduledItem_Get(qint16 sID) const;

    /// Stores the item, creates it (sID is NEW_ITEM_ID) or removes it (Deleted is 1), in one transaction.
    /// On success `item` is as it was stored, with its id. On failure nothing has changed, here or in `item`.
    Status ScheduledItem_Put(_SCHEDULED& item);

    /// Stores what has happened to existing items, in one transaction. Unlike ScheduledItem_Put() it holds in
    /// memory even if it cannot be written, since it has happened all the same; every later write tries
    /// again.
    Status record(const std::vector<_SCHEDULED>& items);

    /// Reads the file again if another program has written to it, or if it could not be read before.
    Status refresh();

signals:
    /// Items have been added, changed or removed.
    void changed();

private:
    Status put(_SCHEDULED& item);
    std::optional<qint16> freeId() const;
    Status commit(const ProfileChanges& more);
    void apply(const std::vector<_SCHEDULED>& items);
    void reindex();

    Profile m_profile;
    Status m_opening;
    std::vector<_SCHEDULED> m_items;
    QHash<qint16, std::size_t> m_indexOf;
    /// What record() has not yet been able to write.
    std::map<qint16, _SCHEDULED> m_unsaved;
    /// The profile's version when it was last read; none until a read has succeeded.
    std::optional<qint64> m_version;
};

} // namespace tkrapim
