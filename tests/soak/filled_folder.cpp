/*
 * Fills a folder with settings, notes, scheduled items and addresses, so that a program started on
 * it has plenty to show and do. The values are computed from running numbers, which makes each run
 * write the same data. The settings are committed first, and the notes then go through the same
 * Profile. Any step that fails throws, and what was written before it stays in the folder.
 */
#include "tests/soak/filled_folder.h"

#include "addressbook/core/address_store.h"
#include "main/core/alarm_store.h"
#include "main/core/note_store.h"
#include "services/core/item_keys.h"
#include "services/core/start_options.h"

#include <QDir>

#include <stdexcept>

namespace soak {
namespace {

void writeNotes(Profile& settings, const QString& folder) {
    QList<tkramain::Note> notes;
    for (int index = 0; index < 6; ++index) {
        // The notes step to the right and upwards: number 5 lies at 840, 300. Its background is 5
        // * 0x203040 = 0xA0F140, still within 24 bits.
        notes.append({.text = QString("Note %1\nsecond line\n\tindented").arg(index),
                      .font = index % 2 == 0 ? "10.Helv" : "12.Tms Rmn",
                      .place = {40 + 160 * index, 600 - 60 * index, 180, 120},
                      .background = index * 0x203040,
                      .foreground = 0});
    }
    tkramain::NoteStore store(settings, folder);
    QList<tkramain::Note> none;
    // The load comes first and its result is not used. If it fails, nothing is saved.
    if (!store.load(none) || !store.save(notes))
        throw std::runtime_error("cannot write the notes");

    // One comes back a few minutes after the start.
    tkramain::AlarmStore alarms(settings);
    const tkramain::Note parked{.text = "Parked note", .font = "10.Helv", .place = {500, 300, 200, 100}};
    if (!alarms.Alarm_Store(parked, {.year = 2027, .month = 3, .day = 10, .hour = 10, .minute = 2}))
        throw std::runtime_error("cannot park a note");
}

/// Items of every kind of recurrence, some of which come due soon after the start.
void writeItems(const QString& folder) {
    ProfileChanges changes;
    // The remainders mix the cases. Item 1 is a note on the 10th at 11:15 with option 1; item 4
    // launches a program on the 13th at 11:00 with option 0. Launch and option 0 always go
    // together, since both hang on the remainder by 4.
    for (qint16 id = 1; id <= 24; ++id) {
        _SCHEDULED item{.sID = id,
                        .szTitle = QString("Item %1").arg(id),
                        .szProgNote = id % 4 == 0 ? "/bin/true" : "A reminder",
                        .szProgParm = " ",
                        .szEvent = id % 4 == 0 ? "Launch" : "Note",
                        .sYear = 2027,
                        .sMonth = 3,
                        .sDay = static_cast<qint16>(9 + id % 5),
                        .sHour = static_cast<qint16>(10 + id % 3),
                        .sMinute = static_cast<qint16>(id % 4 * 15)};
        item.sOption = static_cast<qint16>(id % 4);
        // These fields are the same for every item, whatever its option.
        item.sDays = 2;
        item.sDateDate = 15;
        item.sWeekday = 3;
        item.sValidWeekdays.fill(1);
        item.sMMDuration = 30;
        tkraall::writeItem(changes, item);
    }
    // The items are gathered first and written in one commit.
    if (!Profile(QDir(folder).filePath("tkrapim.ini")).commit(changes))
        throw std::runtime_error("cannot write the scheduled items");
}

void writeAddresses(const QString& folder) {
    // 26 entries, the last of them empty, so that contacts without a last name occur too.
    const QStringList names = {"Adler",  "Brandt",  "Castell", "Dufresne",  "Egger",     "Fuchs", "Gruber",
                               "Haas",   "Ivanov",  "Jansen",  "Kowalczyk", "Lindqvist", "Moser", "Novak",
                               "Okafor", "Pichler", "Quast",   "Reiter",    "Steiner",   "Toth",  "Varga",
                               "Weber",  "Xaver",   "Young",   "Zeller",    ""};
    QList<tkrabook::Contact> contacts;
    // Goes through the names twice, which makes 52 contacts. Numbers 0 and 26 share a last name
    // and differ in the rest.
    for (int index = 0; index < names.size() * 2; ++index) {
        tkrabook::Contact contact;
        contact.address.lastName = names[index % names.size()];
        contact.address.firstName = QString("First %1").arg(index);
        contact.address.homePhone = QString("555-%1").arg(100 + index);
        // Every third contact, beginning with the first, has no work number.
        contact.address.workPhone = index % 3 == 0 ? "" : QString("555-%1").arg(700 + index);
        contact.address.email = QString("person%1@mail.example").arg(index);
        contact.texts.szAddress = QString("Street %1\nTown").arg(index);
        contacts.append(contact);
    }
    tkrabook::AddressStore store(folder);
    if (!store.OpenDataFile() || !store.add(contacts))
        throw std::runtime_error("cannot write the addresses");
    store.CloseDataFile();
}

} // namespace

void fillFolder(const QString& folder) {
    Profile settings(QDir(folder).filePath("tkraall.ini"));
    ProfileChanges changes;
    // Writes the default start options, to which the lines below add their own keys.
    tkraall::StartOptions{}.write(changes);
    GuiProfileWriteData(changes, "Rivlet", "ts", qint16{1});
    // Switches on all five applets.
    for (const char* applet : {"tkraclok", "tkracalc", "tkrapim", "tkrabook", "tkrastop"})
        GuiProfileWriteData(changes, "Rivlet", applet, true);
    GuiProfileWriteData(changes, "PMCalc", "sCalcTape", qint16{1});
    GuiProfileWriteStrings(changes, "PMCalc", "szCalcTape", "12.5 +\n7 x\n= 136.5\n");
    // Must come before the notes, whose stores work on this same Profile.
    if (!settings.commit(changes))
        throw std::runtime_error("cannot write the settings");
    writeNotes(settings, folder);
    writeItems(folder);
    writeAddresses(folder);
}

} // namespace soak
