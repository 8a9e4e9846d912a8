/*
 * Decides under which number each old record is stored, and writes it in a commit of its own. The
 * constructor notes the stored items and the numbers of all records to come; OldEvent_Write() then
 * asks numberFor() for a place and marks it as claimed, so that two records of one run do not
 * share it.
 */
#include "tools/core/event_importer.h"

#include "services/core/item_keys.h"

#include <limits>

namespace tkratools {
namespace {

constexpr auto oldNumberKey = "sOldID";

// The note and the parameter are written after writeItem() because they replace what it stored
// under the same keys.
void writeAs(ProfileChanges& changes, _SCHEDULED item, qint16 number) {
    const qint16 oldNumber = std::exchange(item.sID, number);
    if (tkraall::isLaunchItem(item))
        item.sIcon = 0;

    tkraall::writeItem(changes, item);
    // A blank field stays an empty text, where the scheduler itself would store " ".
    const QString section = tkraall::itemSectionName(number);
    GuiProfileWriteStrings(changes, section, "szProgNote", item.szProgNote);
    GuiProfileWriteStrings(changes, section, "szProgParm", item.szProgParm);
    if (number != oldNumber)
        GuiProfileWriteData(changes, section, oldNumberKey, oldNumber);
}

} // namespace

EventImporter::EventImporter(Profile& profile, const std::vector<ProfileSection>& stored,
                             const QList<_SCHEDULED>& records)
    : m_profile(profile) {
    for (const ProfileSection& section : stored) {
        if (const std::optional<qint16> number = tkraall::itemIdOf(section.name())) {
            // Without a noted old number the item's own counts, so a record that kept its number
            // is found again too.
            StoredItem item{tkraall::readItem(section).szTitle.trimmed(), *number};
            GuiProfileReadData(section, oldNumberKey, item.oldNumber);
            m_items[*number] = item;
        }
    }
    for (const _SCHEDULED& record : records)
        m_reserved.insert(record.sID);
}

std::optional<qint16> EventImporter::numberFor(const _SCHEDULED& record) const {
    const QString title = record.szTitle.trimmed();
    // Number and title must both match, and a claimed item is skipped: of two equal records, the
    // second goes on to the next match or a new number.
    for (const auto& [number, item] : m_items) {
        if (!item.isClaimed && item.oldNumber == record.sID && item.title == title)
            return number;
    }
    if (!m_items.contains(record.sID))
        return record.sID;
    // Stopping below the maximum keeps the increment from overflowing; 32766 is the last number
    // tried.
    for (qint16 number = 1; number < std::numeric_limits<qint16>::max(); ++number) {
        if (!m_items.contains(number) && !m_reserved.contains(number))
            return number;
    }
    return std::nullopt;
}

Status EventImporter::OldEvent_Write(const _SCHEDULED& record) {
    if (record.Deleted != 0)
        return {};
    const std::optional<qint16> number = numberFor(record);
    if (!number)
        return Status::cannotWrite(m_profile.path(), "It has no room for another item");

    ProfileChanges changes;
    // The scheduler may be running, and have given the number away by now.
    if (!m_items.contains(*number))
        requireNewSection(changes, tkraall::itemSectionName(*number));
    writeAs(changes, record, *number);
    m_items[*number].isClaimed = true;
    return m_profile.commit(changes);
}

} // namespace tkratools
