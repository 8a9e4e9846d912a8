/*
 * Keeps the items in a vector, with a hash from id to position, in step with the profile on disk.
 * Each put() begins with refresh(), so that it works on what other programs have written. Changes
 * recorded but not yet written wait in m_unsaved: refresh() lays them over what it reads, and
 * commit() sends them along with the next write. Positions shift when items are erased, so the
 * hash is rebuilt whenever that happens.
 */
#include "scheduler/core/item_store.h"

#include "services/core/item_keys.h"

#include <limits>

namespace tkrapim {
namespace {

void addChanges(ProfileChanges& changes, const _SCHEDULED& item) {
    if (item.Deleted)
        GuiProfileDeleteApp(changes, tkraall::itemSectionName(item.sID));
    else
        tkraall::writeItem(changes, item);
}

} // namespace

ItemStore::ItemStore(const QString& path) : m_profile(path) {
    const Status read = refresh();
    // A trouble with opening the profile takes precedence over one with the first read.
    m_opening = m_profile.opening() ? read : m_profile.opening();
}

const _SCHEDULED* ItemStore::find(qint16 sID) const {
    const auto found = m_indexOf.constFind(sID);
    return found == m_indexOf.cend() ? nullptr : &m_items[*found];
}

_SCHEDULED ItemStore::ScheduledItem_Get(qint16 sID) const {
    const _SCHEDULED* item = find(sID);
    return item ? *item : tkraall::readItem(ProfileSection(tkraall::itemSectionName(sID)));
}

// The second attempt can start from the same item, since put() alters it only on success. Its
// refresh() then shows freeId() which ids have been taken.
Status ItemStore::ScheduledItem_Put(_SCHEDULED& item) {
    Status status = put(item);
    // Another program may have taken the chosen id while we waited for its transaction to end.
    if (!status && m_version != m_profile.version())
        status = put(item);
    return status;
}

Status ItemStore::put(_SCHEDULED& item) {
    if (Status read = refresh(); !read)
        return read;

    // All work is done on a copy, so that a failed commit leaves the caller's item untouched.
    _SCHEDULED stored = item;
    ProfileChanges changes;
    if (stored.sID == NEW_ITEM_ID && !stored.Deleted) {
        const std::optional<qint16> id = freeId();
        if (!id)
            return Status::cannotWrite(m_profile.path(), "It holds as many items as it can");
        stored.sID = *id;
        requireNewSection(changes, tkraall::itemSectionName(*id));
    }
    tkraall::fillEmptyTexts(stored);
    if (tkraall::isLaunchItem(stored))
        stored.sIcon = 0;
    addChanges(changes, stored);

    Status status = commit(changes);
    if (status) {
        // The caller gets the item before the default priority is filled in: an lPriority of 0
        // stays 0 in the file and in `item`, and only the copy in memory gets DEFAULT_PRIORITY.
        item = stored;
        if (stored.lPriority == 0)
            stored.lPriority = DEFAULT_PRIORITY;
        apply({stored});
        emit changed();
    }
    return status;
}

Status ItemStore::record(const std::vector<_SCHEDULED>& items) {
    // Entered before the write, so that a failure leaves the item here for the next try. A later
    // change to the same id replaces the earlier one.
    for (const _SCHEDULED& item : items)
        m_unsaved[item.sID] = item;
    // No file is named: a write that was not needed does not show that a trouble has ended.
    Status status = m_unsaved.empty() ? Status() : commit({});
    if (!items.empty()) {
        // Applied whatever the status is, unlike in put().
        apply(items);
        emit changed();
    }
    return status;
}

Status ItemStore::refresh() {
    // Taken before the sections are read: if another program writes in between, the older version
    // is remembered and the next refresh() reads again. Without a version nothing shows that the
    // file is unchanged, so it is read.
    const std::optional<qint64> version = m_profile.version();
    if (version && version == m_version)
        return {};

    Status status;
    const std::vector<ProfileSection> sections = m_profile.sections(&status);
    // Nothing has been cleared yet, so the items of the last good read stay.
    if (!status)
        return status;
    m_version = version;
    m_items.clear();
    m_items.reserve(sections.size());
    for (const ProfileSection& section : sections) {
        if (tkraall::itemIdOf(section.name()))
            m_items.push_back(tkraall::readItem(section));
    }
    reindex();

    std::vector<_SCHEDULED> unsaved;
    unsaved.reserve(m_unsaved.size());
    for (const auto& [id, item] : m_unsaved)
        unsaved.push_back(item);
    // Without this step a fresh read would undo in memory what could not be written, and bring
    // back items whose removal is still waiting.
    apply(unsaved);
    emit changed();
    return {};
}

std::optional<qint16> ItemStore::freeId() const {
    // The counter is an int because a qint16 could not pass its own maximum to end the loop. The
    // lowest gap is used: with 1, 2 and 4 taken, the answer is 3.
    for (int candidate = 1; candidate <= std::numeric_limits<qint16>::max(); ++candidate) {
        if (const auto id = static_cast<qint16>(candidate); !m_indexOf.contains(id))
            return id;
    }
    return std::nullopt;
}

Status ItemStore::commit(const ProfileChanges& more) {
    ProfileChanges changes;
    for (const auto& [id, item] : m_unsaved)
        addChanges(changes, item);
    // Added after the unsaved changes, so that the newer state of an item found in both comes
    // later.
    changes.insert(changes.end(), more.begin(), more.end());
    Status status = m_profile.commit(changes);
    if (status)
        m_unsaved.clear();
    return status;
}

void ItemStore::apply(const std::vector<_SCHEDULED>& items) {
    for (const _SCHEDULED& item : items) {
        // The size doubles as the answer for an unknown id: with three items the positions are 0
        // to 2, so 3 means that the item is new.
        const std::size_t index = m_indexOf.value(item.sID, m_items.size());
        if (index == m_items.size()) {
            m_indexOf.insert(item.sID, index);
            m_items.push_back(item);
        } else {
            m_items[index] = item;
        }
    }
    // Deleted items are first put in place like the others and then erased together. Erasing
    // position 1 of four moves the last two down, which makes the hash wrong until reindex().
    if (std::erase_if(m_items, [](const _SCHEDULED& item) { return item.Deleted != 0; }) > 0)
        reindex();
}

void ItemStore::reindex() {
    m_indexOf.clear();
    m_indexOf.reserve(std::ssize(m_items));
    for (std::size_t index = 0; index < m_items.size(); ++index)
        m_indexOf.insert(m_items[index].sID, index);
}

} // namespace tkrapim
