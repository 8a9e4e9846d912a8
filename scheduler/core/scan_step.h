#pragma once

#include "platform/core/date_time.h"
#include "scheduled.h"

// What the scan of each minute does with an item. The countdowns count scans, not the clock.
namespace tkrapim {

struct ScanStep {
    enum class Action {
        Nothing,
        /// Only store the item: a countdown has moved, or it has passed over days on which it may not fire.
        Store,
        /// Its snooze is over, and the reminder comes up again.
        Wake,
        /// Nobody answered the reminder; the item is to be moved on.
        Expire,
        /// It repeats, but only on weekdays on which it may not fire, and is deleted.
        Abandon,
        Fire,
    };

    Action action = Action::Nothing;
    /// The item with its countdowns brought up to date; empty with Action::Nothing.
    _SCHEDULED item;
};

ScanStep scanStep(const _SCHEDULED& item, GuiDateTime now);

/// How long a reminder waits for an answer. A short interval ends the wait before its next occurrence.
qint16 expiryMinutes(const _SCHEDULED& item);

/// Moves the item on to its first occurrence after that minute, or marks it deleted if it has none.
void ScheduledItem_UpdateTS(_SCHEDULED& item, GuiDateTime now);

} // namespace tkrapim
