/*
 * Carries out the next step of a workload on the stores of one folder. The constructor opens the
 * stores, save() picks the method for the kind, and that method builds the contents from the entry
 * and hands them to its store. The caller's workload is not advanced here, so after a failure the
 * same step comes again.
 */
#include "tests/crash/stores.h"

#include "tests/crash/contents.h"

#include <QDir>

namespace crash {

Stores::Stores(const QString& folder)
    : m_settings(QDir(folder).filePath("tkraall.ini")), m_notes(m_settings, folder), m_alarms(m_settings),
      m_items(QDir(folder).filePath("tkrapim.ini")), m_addresses(folder) {
    QList<tkramain::Note> notes;
    // All four are opened even if one fails, and the first failure is the one kept. The notes read
    // here are dropped, since saveNotes() builds the whole list from the workload.
    for (const Status& status :
         {m_settings.opening(), m_notes.load(notes), m_items.opening(), m_addresses.OpenDataFile()}) {
        if (m_opening && !status)
            m_opening = status;
    }
}

Status Stores::save(const Workload& workload) {
    const Workload::Next next = workload.next();
    switch (workload.kind()) {
    case Kind::Notes:
        return saveNotes(workload);
    case Kind::Alarms:
        return saveAlarm(next);
    case Kind::Items:
        return saveItem(next);
    case Kind::Addresses:
        return saveAddress(next);
    }
    return {};
}

Status Stores::saveNotes(Workload workload) {
    // This is a copy, so the list includes the step to be saved while the caller's workload stays
    // where it was.
    workload.advance();
    QList<tkramain::Note> notes;
    for (const Entry& entry : workload.entries())
        notes += noteOf(entry);
    return m_notes.save(notes);
}

Status Stores::saveAlarm(const Workload::Next& next) {
    const tkramain::AlarmMinute minute = alarmMinuteOf(next.entry.id);
    if (next.step != Workload::Step::Remove)
        return m_alarms.Alarm_Store(alarmNoteOf(next.entry), minute);

    QList<tkramain::Note> due;
    QList<tkramain::CutNote> cut;
    // Half a minute into the note's own minute: it is due, and the note of the next id, 30 seconds
    // later, is not.
    const GuiDateTime now =
        GuiMakeDateTime(minute.year, minute.month, minute.day, minute.hour, minute.minute, 30);
    if (Status taken = m_alarms.takeDue(now, due, cut); !taken)
        return taken;
    // A note is handed out once, so when forgetting it failed, it does not come due again.
    if (due.size() != (m_isAlarmTaken ? 0 : 1))
        return Status::cannotRead("PMAlarms", QString("%1 notes came due in place of one").arg(due.size()));
    m_isAlarmTaken = true;
    Status forgotten = m_alarms.forgetTaken();
    m_isAlarmTaken = !forgotten;
    return forgotten;
}

Status Stores::saveItem(const Workload::Next& next) {
    _SCHEDULED item = itemOf(next.entry);
    if (next.step != Workload::Step::Add) {
        const auto& items = m_items.items();
        // The workload does not know the sID that the store chose, so the title leads to it.
        const auto found = std::ranges::find(items, itemTitleOf(next.entry.id), &_SCHEDULED::szTitle);
        if (found == items.end())
            return Status::cannotRead("tkrapim.ini", "No such item: " + itemTitleOf(next.entry.id));
        item.sID = found->sID;
        item.Deleted = next.step == Workload::Step::Remove ? 1 : 0;
    }
    return m_items.ScheduledItem_Put(item);
}

Status Stores::saveAddress(const Workload::Next& next) {
    tkrabook::Contact contact = contactOf(next.entry);
    if (next.step == Workload::Step::Add)
        return m_addresses.Address_Put(contact);

    const QList<tkrabook::_ADDRESSES> addresses = m_addresses.addresses();
    const auto found =
        std::ranges::find(addresses, lastNameOf(next.entry.id), &tkrabook::_ADDRESSES::lastName);
    if (found == addresses.end())
        return Status::cannotRead("tkraadd.dat", "No such address: " + lastNameOf(next.entry.id));
    if (next.step == Workload::Step::Remove)
        return m_addresses.remove(found->recordNumber);
    // A changed contact has to name the record and section of the one found, while a new one
    // leaves both to the store.
    contact.address.recordNumber = found->recordNumber;
    contact.address.pINI = found->pINI;
    return m_addresses.Address_Put(contact);
}

} // namespace crash
