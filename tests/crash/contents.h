#pragma once

#include "addressbook/core/address.h"
#include "main/core/alarm_store.h"
#include "scheduled.h"
#include "tests/crash/workload.h"

// What an entry stands for, in the types that the stores take. The saver stores these, and the test reads
// them back.
namespace crash {

tkramain::Note noteOf(const Entry& entry);

/// Each parked note has a minute of its own, one after the other in the order of their ids.
tkramain::AlarmMinute alarmMinuteOf(int id);
tkramain::Note alarmNoteOf(const Entry& entry);

/// A new item: its id is for the store to choose.
_SCHEDULED itemOf(const Entry& entry);
QString itemTitleOf(int id);

/// A new address: its record and its section are for the store to choose.
tkrabook::Contact contactOf(const Entry& entry);
QString lastNameOf(int id);

} // namespace crash
