#pragma once

#include "scheduler/ui/library.h"
#include "services/core/recurrence.h"
#include "tests/rig/services_test.h"
#include "tkrapim.h"

namespace tkrapim {

/// "2024-03-05 14:30", or "2024-03-05" for 0:00.
inline GuiDateTime at(const QString& text) {
    return fromDate(QDate::fromString(text.left(10), Qt::ISODate),
                    text.size() > 10 ? QTime::fromString(text.mid(11), Qt::ISODate) : QTime(0, 0));
}

/// A new one-time reminder that may fire on any weekday.
inline _SCHEDULED reminder(const QString& title, GuiDateTime when) {
    _SCHEDULED item{.sID = NEW_ITEM_ID, .szTitle = title, .szEvent = "Meeting", .sIcon = ICON_MEETING};
    item.sValidWeekdays.fill(1);
    recurrence::setOccurrence(item, when);
    return item;
}

/// A test with the scheduler library running in an empty data folder.
class SchedulerTest : public rig::ServicesTest {
protected:
    SchedulerTest() { tkrapim::start(); }
    ~SchedulerTest() override { tkrapim::stop(); }

    static ItemStore& store() { return library().store; }

    /// Stores the item and returns its id.
    static qint16 add(_SCHEDULED item) {
        EXPECT_TRUE(store().ScheduledItem_Put(item));
        return item.sID;
    }
};

} // namespace tkrapim
