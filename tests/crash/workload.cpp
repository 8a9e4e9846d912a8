/*
 * Works out which saves the saver makes, what the files must hold after a number of them, and what
 * they do hold. A step depends only on the kind, the number of saves and the entries so far, so
 * the saver and the test, each replaying from nothing with after(), come to the same entries.
 * next() tells the step without taking it, and advance() takes it. expected() and observed() write
 * entries and stored records as lines of the same form, which the test compares.
 */
#include "tests/crash/workload.h"

#include "addressbook/core/address_store.h"
#include "main/core/alarm_store.h"
#include "main/core/note_store.h"
#include "scheduler/core/item_store.h"
#include "tests/crash/contents.h"

#include <QDir>

#include <algorithm>

namespace crash {
namespace {

/// How many entries of each kind there are at most, so that every save stays about as big as the last.
qsizetype capOf(Kind kind) {
    switch (kind) {
    case Kind::Notes:
        return 12;
    case Kind::Alarms:
        return 8;
    case Kind::Items:
        return 16;
    case Kind::Addresses:
        return 24;
    }
    return 0;
}

QString lineOf(const tkramain::Note& note) {
    // The later calls of arg() also look through the text put in by the first, so the contents
    // must have no marker such as %3 in them. The test prints a differing line up to its first
    // line break, which here comes after the id and version.
    return QString("%1 | %2 | %3,%4 %5x%6 | %7 on %8")
        .arg(note.text, note.font)
        .arg(note.place.x)
        .arg(note.place.y)
        .arg(note.place.cx)
        .arg(note.place.cy)
        .arg(note.foreground, 0, 16)
        .arg(note.background, 0, 16);
}

QString lineOf(const _SCHEDULED& item) {
    return QString("%1 | %2 | %3 | %4 | %5-%6-%7 %8:%9 | %10")
        .arg(item.szTitle, item.szProgNote, item.szProgParm)
        .arg(item.lPriority, 0, 16)
        .arg(item.sYear)
        .arg(item.sMonth)
        .arg(item.sDay)
        .arg(item.sHour)
        .arg(item.sMinute)
        .arg(item.sHHDuration);
}

QString lineOf(const tkrabook::Contact& contact) {
    const tkrabook::_ADDRESSES& address = contact.address;
    return QStringList{address.lastName, address.firstName,       address.homePhone,
                       address.email,    contact.texts.szAddress, contact.texts.szNotes}
        .join(" | ");
}

/// The settings, the notes file and the parked notes, as the main program finds them at its start.
Observation observeNotes(Kind kind, const QString& folder) {
    Observation seen;
    Profile settings(QDir(folder).filePath("tkraall.ini"));
    if (!settings.opening()) {
        seen.failure = settings.opening().message();
        return seen;
    }
    QList<tkramain::Note> notes;
    Status read;
    if (kind == Kind::Notes) {
        read = tkramain::NoteStore(settings, folder).load(notes);
    } else {
        tkramain::AlarmStore alarms(settings);
        QList<tkramain::CutNote> cut;
        // The minutes of the parked notes run on from the start of 2031, so at this date they are
        // due. forgetTaken() is not called, because this only looks, and the next saver goes on
        // from the same files.
        read = alarms.takeDue(GuiMakeDateTime(2200, 1, 1), notes, cut);
    }
    if (!read)
        seen.failure = read.message();
    for (const tkramain::Note& note : notes)
        seen.lines += lineOf(note);
    return seen;
}

Observation observeItems(const QString& folder) {
    Observation seen;
    const tkrapim::ItemStore store(QDir(folder).filePath("tkrapim.ini"));
    if (!store.opening())
        seen.failure = store.opening().message();
    for (const _SCHEDULED& item : store.items())
        seen.lines += lineOf(item);
    return seen;
}

Observation observeAddresses(const QString& folder) {
    Observation seen;
    tkrabook::AddressStore store(folder);
    QList<tkrabook::Contact> contacts;
    Status read = store.OpenDataFile();
    if (read)
        read = store.readContacts(store.addresses(), contacts);
    if (!read)
        seen.failure = read.message();
    for (const tkrabook::Contact& contact : contacts)
        seen.lines += lineOf(contact);
    return seen;
}

/// Whether the order of the lines means something to the user. Only the notes keep theirs.
bool isOrdered(Kind kind) {
    return kind == Kind::Notes;
}

} // namespace

QString nameOf(Kind kind) {
    switch (kind) {
    case Kind::Notes:
        return "notes";
    case Kind::Alarms:
        return "alarms";
    case Kind::Items:
        return "items";
    case Kind::Addresses:
        return "addresses";
    }
    return {};
}

// Saves 1 and 2 add ids 1 and 2, save 3 changes the entry at 39 % 2 = 1 to id 2, version 3, save 4
// adds id 4, and save 5 removes the one at 35 % 3 = 2, or the first for alarms. An id is the
// number of the save that added it, so ids are not used twice and stay in rising order.
Workload::Next Workload::next() const {
    const int save = m_saves + 1;
    const qsizetype size = m_entries.size();
    // An empty list has nothing to remove, and its size would make the remainder below divide by
    // zero. A full list loses an entry whatever the number of the save, so the cap is not
    // exceeded.
    if (size > 0 && (size >= capOf(m_kind) || save % 5 == 0)) {
        // A parked note leaves when its minute comes, and the earliest comes first.
        const qsizetype index = m_kind == Kind::Alarms ? 0 : save * 7 % size;
        return {Step::Remove, index, m_entries[index]};
    }
    if (size > 0 && save % 3 == 0) {
        const qsizetype index = save * 13 % size;
        return {Step::Change, index, {m_entries[index].id, save}};
    }
    return {Step::Add, size, {save, save}};
}

void Workload::advance() {
    // Must come before the count goes up, or this would be the step of the save after.
    const Next step = next();
    switch (step.step) {
    case Step::Add:
        m_entries.insert(step.index, step.entry);
        break;
    case Step::Change:
        m_entries[step.index] = step.entry;
        break;
    case Step::Remove:
        m_entries.removeAt(step.index);
        break;
    }
    ++m_saves;
}

Workload Workload::after(Kind kind, int saves) {
    Workload workload(kind);
    while (workload.saves() < saves)
        workload.advance();
    return workload;
}

QStringList Workload::expected() const {
    QStringList lines;
    for (const Entry& entry : m_entries) {
        switch (m_kind) {
        case Kind::Notes:
            lines += lineOf(noteOf(entry));
            break;
        case Kind::Alarms:
            lines += lineOf(alarmNoteOf(entry));
            break;
        case Kind::Items:
            lines += lineOf(itemOf(entry));
            break;
        case Kind::Addresses:
            lines += lineOf(contactOf(entry));
            break;
        }
    }
    // Sorted here and in observed() alike, or the same records in another order would look like a
    // loss.
    if (!isOrdered(m_kind))
        lines.sort();
    return lines;
}

Observation observed(Kind kind, const QString& folder) {
    Observation seen;
    switch (kind) {
    case Kind::Notes:
    case Kind::Alarms:
        seen = observeNotes(kind, folder);
        break;
    case Kind::Items:
        seen = observeItems(folder);
        break;
    case Kind::Addresses:
        seen = observeAddresses(folder);
        break;
    }
    if (!isOrdered(kind))
        seen.lines.sort();
    return seen;
}

} // namespace crash
