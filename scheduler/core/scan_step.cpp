/*
 * Decides what one scan does with one item, without storing or showing anything. A snooze is
 * counted down first, then the wait for an answer, and only then does the due time matter. The
 * caller gets a changed copy and an action, and has to carry out the rest, such as moving an
 * expired item on.
 */
#include "scheduler/core/scan_step.h"

#include "services/core/recurrence.h"

namespace tkrapim {
namespace {

using Action = ScanStep::Action;

constexpr qint16 longestExpiry = 30;
constexpr GuiDateTime oneMinute = 1.0 / (24 * 60);

void moveTo(_SCHEDULED& item, GuiDateTime occurrence) {
    if (occurrence == recurrence::noOccurrence)
        item.Deleted = 1;
    else
        recurrence::setOccurrence(item, occurrence);
}

ScanStep countSnoozeDown(_SCHEDULED item) {
    // A snooze of 5 is stored as 4, 3, 2 and 1, and the fifth scan wakes the item.
    if (--item.sSnooze > 0)
        return {Action::Store, item};
    // The reminder gets a full new wait, which replaces the AUTOX_AWAITING that EventLog::snooze()
    // set.
    item.sAutoX = longestExpiry;
    return {Action::Wake, item};
}

ScanStep countExpiryDown(_SCHEDULED item) {
    if (--item.sAutoX > 0)
        return {Action::Store, item};
    item.sAutoX = AUTOX_AWAITING;
    return {Action::Expire, item};
}

ScanStep passOver(_SCHEDULED item, GuiDateTime due, GuiDateTime now) {
    // Without a single allowed weekday the item is only waiting to be mended in the editor, which says so.
    // Until then it keeps its time, as a one-time item does, or moves on with its repetition.
    if (!recurrence::hasAllowedWeekday(item)) {
        if (item.sOption == REPEAT_ONCE)
            return {};
        ScheduledItem_UpdateTS(item, now);
        return {Action::Store, item};
    }
    moveTo(item, recurrence::firstAllowedOccurrenceFrom(item, due));
    // A repeating item with no allowed day left is reported as Abandon; a one-time item is just
    // stored as deleted.
    return {item.Deleted && item.sOption != REPEAT_ONCE ? Action::Abandon : Action::Store, item};
}

} // namespace

ScanStep scanStep(const _SCHEDULED& item, GuiDateTime now) {
    // This must come first, since a snoozed item also carries AUTOX_AWAITING and would otherwise
    // lose it below.
    if (item.sSnooze > 0)
        return countSnoozeDown(item);
    if (item.sAutoX > 0)
        return countExpiryDown(item);

    const GuiDateTime due = recurrence::storedOccurrence(item);
    const bool fires = due <= now && recurrence::isAllowedOn(item, due);
    if (item.sAutoX == AUTOX_AWAITING) {
        ScanStep step{fires ? Action::Fire : Action::Store, item};
        // The change also makes the stored item differ from the one in its "Expired" remark, so
        // that row goes at the next scan.
        step.item.sAutoX = AUTOX_IDLE;
        return step;
    }
    if (due > now)
        return {};
    return fires ? ScanStep{Action::Fire, item} : passOver(item, due, now);
}

qint16 expiryMinutes(const _SCHEDULED& item) {
    if (item.sOption != REPEAT_INTERVAL || item.sMins <= 0 || item.sMins > longestExpiry)
        return longestExpiry;
    // With an interval of 10 the wait is 9: a reminder fired at 14:00 expires at 14:09 and can
    // fire again at 14:10. Intervals of 1 and 2 give 0, which Scanner::fire() takes as no wait at
    // all.
    return static_cast<qint16>(item.sMins > 2 ? item.sMins - 1 : 0);
}

void ScheduledItem_UpdateTS(_SCHEDULED& item, GuiDateTime now) {
    // Starting one minute later leaves the current minute behind: at 14:30 the search begins at
    // 14:31.
    moveTo(item, recurrence::firstOccurrenceFrom(item, wholeMinute(now + oneMinute)));
}

} // namespace tkrapim
