#pragma once

#include "platform/core/profile.h"
#include "scheduled.h"

#include <QSet>

#include <map>

namespace tkratools {

/// Writes old records into tkrapim.ini without harming the items that are there. A record keeps its number
/// unless another item has that; then it takes a free one, and its section notes where it came from, so that
/// a second run finds it again.
class EventImporter {
public:
    /// `stored` is all that the profile holds, and `records` all that are going to be written.
    EventImporter(Profile& profile, const std::vector<ProfileSection>& stored,
                  const QList<_SCHEDULED>& records);

    /// One record in one transaction. A deleted one is passed over.
    Status OldEvent_Write(const _SCHEDULED& record);

private:
    struct StoredItem {
        QString title;
        /// The number that it had in the old file.
        qint16 oldNumber = 0;
        /// A record of this run has been written there.
        bool isClaimed = false;
    };

    std::optional<qint16> numberFor(const _SCHEDULED& record) const;

    Profile& m_profile;
    std::map<qint16, StoredItem> m_items;
    /// The records' own numbers, which no record that has to move may take.
    QSet<qint16> m_reserved;
};

} // namespace tkratools
