// crash_saver FOLDER NOTES ALARMS ITEMS ADDRESSES
//
// Saves notes, parked notes, scheduled items and addresses in FOLDER through the program's own stores, one
// kind after the other, until it is killed. The numbers say how many saves of each kind the files hold
// already. Each save that has returned is told on standard output as a line such as "items 17", and only
// then does the next one begin.

#include "addressbook/core/address_store.h"
#include "main/core/alarm_store.h"
#include "main/core/note_store.h"
#include "scheduler/core/item_store.h"
#include "tests/crash/contents.h"

#include <QDir>

#include <unistd.h>

#include <cstdio>

namespace crash {
namespace {

[[noreturn]] void fail(Kind kind, const QString& message) {
    std::fprintf(stderr, "crash_saver: %s: %s\n", qPrintable(nameOf(kind)), qPrintable(message));
    std::fflush(stderr);
    _exit(1);
}

void check(Kind kind, const Status& status) {
    if (!status)
        fail(kind, status.message());
}

class Saver {
public:
    explicit Saver(const QString& folder)
        : m_settings(QDir(folder).filePath("tkraall.ini")), m_notes(m_settings, folder), m_alarms(m_settings),
          m_items(QDir(folder).filePath("tkrapim.ini")), m_addresses(folder) {
        QList<tkramain::Note> notes;
        check(Kind::Notes, m_settings.opening());
        check(Kind::Notes, m_notes.load(notes));
        check(Kind::Items, m_items.opening());
        check(Kind::Addresses, m_addresses.OpenDataFile());
    }

    void save(const Workload& workload) {
        const Workload::Next next = workload.next();
        switch (workload.kind()) {
        case Kind::Notes:
            saveNotes(workload);
            break;
        case Kind::Alarms:
            saveAlarm(next);
            break;
        case Kind::Items:
            saveItem(next);
            break;
        case Kind::Addresses:
            saveAddress(next);
            break;
        }
    }

private:
    void saveNotes(Workload workload) {
        workload.advance();
        QList<tkramain::Note> notes;
        for (const Entry& entry : workload.entries())
            notes += noteOf(entry);
        check(Kind::Notes, m_notes.save(notes));
    }

    void saveAlarm(const Workload::Next& next) {
        const tkramain::AlarmMinute minute = alarmMinuteOf(next.entry.id);
        if (next.step != Workload::Step::Remove) {
            check(Kind::Alarms, m_alarms.Alarm_Store(alarmNoteOf(next.entry), minute));
            return;
        }
        QList<tkramain::Note> due;
        QList<tkramain::CutNote> cut;
        const GuiDateTime now =
            GuiMakeDateTime(minute.year, minute.month, minute.day, minute.hour, minute.minute, 30);
        check(Kind::Alarms, m_alarms.takeDue(now, due, cut));
        if (due.size() != 1)
            fail(Kind::Alarms, QString("%1 notes came due in place of one").arg(due.size()));
        check(Kind::Alarms, m_alarms.forgetTaken());
    }

    void saveItem(const Workload::Next& next) {
        _SCHEDULED item = itemOf(next.entry);
        if (next.step != Workload::Step::Add) {
            const auto& items = m_items.items();
            const auto found = std::ranges::find(items, itemTitleOf(next.entry.id), &_SCHEDULED::szTitle);
            if (found == items.end())
                fail(Kind::Items, "No such item: " + itemTitleOf(next.entry.id));
            item.sID = found->sID;
            item.Deleted = next.step == Workload::Step::Remove ? 1 : 0;
        }
        check(Kind::Items, m_items.ScheduledItem_Put(item));
    }

    void saveAddress(const Workload::Next& next) {
        tkrabook::Contact contact = contactOf(next.entry);
        if (next.step == Workload::Step::Add) {
            check(Kind::Addresses, m_addresses.Address_Put(contact));
            return;
        }
        const QList<tkrabook::_ADDRESSES> addresses = m_addresses.addresses();
        const auto found =
            std::ranges::find(addresses, lastNameOf(next.entry.id), &tkrabook::_ADDRESSES::lastName);
        if (found == addresses.end())
            fail(Kind::Addresses, "No such address: " + lastNameOf(next.entry.id));
        if (next.step == Workload::Step::Remove) {
            check(Kind::Addresses, m_addresses.remove(found->recordNumber));
            return;
        }
        contact.address.recordNumber = found->recordNumber;
        contact.address.pINI = found->pINI;
        check(Kind::Addresses, m_addresses.Address_Put(contact));
    }

    Profile m_settings;
    tkramain::NoteStore m_notes;
    tkramain::AlarmStore m_alarms;
    tkrapim::ItemStore m_items;
    tkrabook::AddressStore m_addresses;
};

void tell(const Workload& workload) {
    const QByteArray line = QString("%1 %2\n").arg(nameOf(workload.kind())).arg(workload.saves()).toLatin1();
    if (::write(STDOUT_FILENO, line.constData(), line.size()) != line.size())
        _exit(1);
}

} // namespace
} // namespace crash

int main(int argc, char* argv[]) {
    using namespace crash;
    if (argc != 2 + std::ssize(allKinds)) {
        std::fprintf(stderr, "usage: crash_saver FOLDER NOTES ALARMS ITEMS ADDRESSES\n");
        return 2;
    }
    std::vector<Workload> workloads;
    for (std::size_t index = 0; index < allKinds.size(); ++index)
        workloads.push_back(Workload::after(allKinds[index], QByteArray(argv[2 + index]).toInt()));

    Saver saver(QString::fromLocal8Bit(argv[1]));
    for (;;) {
        for (Workload& workload : workloads) {
            saver.save(workload);
            workload.advance();
            tell(workload);
        }
    }
}
