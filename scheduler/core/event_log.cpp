/*
 * Turns the stored items into the rows of the Event Log and carries out the user's answers to
 * them. A row follows from sAutoX and sSnooze unless a remark exists for the item, which then
 * decides alone. A remark lasts only while the stored item equals the copy taken with it, so
 * setStatus() has to be given the item exactly as it is about to be stored. The answers end in
 * ItemStore::record(), whose changed() signal drops outdated remarks.
 */
#include "scheduler/core/event_log.h"

#include "scheduler/core/scan_step.h"
#include "services/core/recurrence.h"

namespace tkrapim {
namespace {

QString statusOf(const _SCHEDULED& item) {
    if (item.sSnooze > 0)
        return QString("Snoozing: %1 min(s).").arg(item.sSnooze);
    if (item.sAutoX == AUTOX_AWAITING)
        return "Awaiting update ...";
    return item.sAutoX > 0 ? QString("Expire: %1 min(s).").arg(item.sAutoX) : QString();
}

} // namespace

EventLog::EventLog(ItemStore& store) : m_store(store) {
    connect(&store, &ItemStore::changed, this, [this] {
        // Outdated remarks go first, so that a listener calling rows() does not meet them.
        dropOutdatedRemarks();
        emit rowsChanged();
    });
}

std::vector<EventRow> EventLog::rows() const {
    std::vector<EventRow> rows;
    for (const _SCHEDULED& item : m_store.items()) {
        if (const auto remark = m_remarks.constFind(item.sID); remark != m_remarks.cend()) {
            if (!remark->status.isNull())
                rows.push_back({item, remark->status});
        } else if (item.sAutoX != AUTOX_IDLE || item.sSnooze > 0) {
            rows.push_back({item, statusOf(item)});
        }
    }
    return rows;
}

Status EventLog::EventLog_Update(qint16 sID, GuiDateTime now) {
    // For an unknown id ScheduledItem_Get() gives what an empty section reads as, and record()
    // would then store that.
    if (!m_store.find(sID))
        return {};
    _SCHEDULED item = m_store.ScheduledItem_Get(sID);
    acknowledge(item, now);
    return m_store.record({item});
}

Status EventLog::snooze(const _SCHEDULED& shown, qint16 minutes, GuiDateTime now) {
    const _SCHEDULED* stored = m_store.find(shown.sID);
    // The stored item is preferred, so that an edit made since the row was shown is kept.
    _SCHEDULED item = stored ? *stored : shown;
    item.sAutoX = AUTOX_AWAITING;
    item.sSnooze = minutes;
    // The scanner leaves the item out for this minute: a snooze of 5 set at 14:30, before that
    // minute's scan reaches the item, still stands at 5 afterwards.
    m_snoozedAt.insert(item.sID, wholeMinute(now));
    return m_store.record({item});
}

void EventLog::noteFired(const _SCHEDULED& item) {
    m_firedOccurrence.insert(item.sID, recurrence::storedOccurrence(item));
}

void EventLog::moveOn(_SCHEDULED& item, GuiDateTime now) {
    const GuiDateTime due = recurrence::storedOccurrence(item);
    // take() also removes the entry, so a noted firing counts once. If the item fired at 2:30 and
    // the clock now says 1:31, the search starts from 2:30 and does not find the same occurrence
    // again.
    const bool hasFired = m_firedOccurrence.take(item.sID) == due;
    ScheduledItem_UpdateTS(item, hasFired ? std::max(now, due) : now);
}

void EventLog::acknowledge(_SCHEDULED& item, GuiDateTime now) {
    // AUTOX_OFF is a lasting setting of the item, not a countdown, and must survive the answer.
    if (item.sAutoX != AUTOX_OFF)
        item.sAutoX = AUTOX_IDLE;
    item.sSnooze = 0;
    moveOn(item, now);
    // This comes after all changes to the item, since the remark is compared with it as a whole.
    // The null status hides the row even where sAutoX alone would show one.
    setStatus(item, {});
}

void EventLog::setStatus(const _SCHEDULED& item, const QString& status) {
    m_remarks.insert(item.sID, {item, status});
}

bool EventLog::wasSnoozedAt(qint16 sID, GuiDateTime minute) const {
    return m_snoozedAt.value(sID) == minute;
}

void EventLog::dropOutdatedRemarks() {
    m_remarks.removeIf([this](QHash<qint16, Remark>::iterator remark) {
        const _SCHEDULED* item = m_store.find(remark.key());
        return !item || *item != remark->item;
    });
}

} // namespace tkrapim
