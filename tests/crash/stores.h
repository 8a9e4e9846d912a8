#pragma once

#include "addressbook/core/address_store.h"
#include "main/core/alarm_store.h"
#include "main/core/note_store.h"
#include "scheduler/core/item_store.h"
#include "tests/crash/workload.h"

namespace crash {

/// The program's own stores of one folder, which save the steps of workloads as the program would.
class Stores {
public:
    explicit Stores(const QString& folder);

    /// What went wrong when they were opened, if anything.
    const Status& opening() const { return m_opening; }
    /// Saves the next step of `workload`, which the caller then advances if it succeeded. A step that failed
    /// may be saved again.
    Status save(const Workload& workload);

private:
    Status saveNotes(Workload workload);
    Status saveAlarm(const Workload::Next& next);
    Status saveItem(const Workload::Next& next);
    Status saveAddress(const Workload::Next& next);

    Profile m_settings;
    tkramain::NoteStore m_notes;
    tkramain::AlarmStore m_alarms;
    tkrapim::ItemStore m_items;
    tkrabook::AddressStore m_addresses;
    Status m_opening;
    /// A parked note that came due, and has not been forgotten yet.
    bool m_isAlarmTaken = false;
};

} // namespace crash
