/*
 * Turns an entry, which is just an id and a version, into a full note, parked note, item or
 * address. The contents are worked out from these two numbers alone, so the saver and the test
 * arrive at the same ones in separate processes. Titles and last names come from the id, so they
 * stay the same when an entry is changed, and the stores' side finds the record by them. The
 * version drives most of the rest, so an old save can be told from a new one.
 */
#include "tests/crash/contents.h"

#include <QDateTime>

namespace crash {
namespace {

/// A text of some length that changes with each version. Odd versions need UTF-8, even ones fit code page
/// 850. Like anything that the user types, it neither begins nor ends with a blank.
QString filler(int version, int longest) {
    const QString words = version % 2 != 0 ? "Grüße, ½ € 漢字 \n" : "Grüße, ½ £ «ÿ» \n";
    QString text;
    // Version 17 with a longest of 1500 gives 1649 % 1500 = 149, so the text has 149 characters
    // and the full stop. A length of 0 leaves just the full stop.
    const int length = version * 97 % longest;
    while (text.size() < length)
        text += words;
    return text.left(length) + '.';
}

} // namespace

tkramain::Note noteOf(const Entry& entry) {
    return {
        .text =
            QString("Note %1, saved at %2\n").arg(entry.id).arg(entry.version) + filler(entry.version, 1500),
        .font = entry.version % 2 != 0 ? "10.Helv" : "12.Tms Rmn",
        .place = {entry.id % 800, entry.id % 600, 150 + entry.version % 300, 100 + entry.version % 200},
        .background = 0x00FFFF80 + entry.version % 64,
        .foreground = entry.version % 2 != 0 ? 0 : 0x00000080,
    };
}

tkramain::AlarmMinute alarmMinuteOf(int id) {
    // Minutes carry over into hours and days: id 1500 is 01:00 on 2 January 2031.
    const QDateTime minute = QDateTime(QDate(2031, 1, 1), QTime(0, 0)).addSecs(60LL * id);
    return {minute.date().year(), minute.date().month(), minute.date().day(), minute.time().hour(),
            minute.time().minute()};
}

tkramain::Note alarmNoteOf(const Entry& entry) {
    tkramain::Note note = noteOf(entry);
    note.text.prepend(QString("Parked until minute %1. ").arg(entry.id));
    return note;
}

QString itemTitleOf(int id) {
    return QString("Item %1").arg(id);
}

_SCHEDULED itemOf(const Entry& entry) {
    _SCHEDULED item;
    item.sID = NEW_ITEM_ID;
    item.szTitle = itemTitleOf(entry.id);
    item.szProgNote = QString("Changed at %1. ").arg(entry.version) + filler(entry.version, 900);
    item.szProgParm = QString("v%1").arg(entry.version);
    item.lPriority = 0x00C00000 + entry.version % 256;
    item.sYear = static_cast<qint16>(2030 + entry.version % 5);
    item.sMonth = static_cast<qint16>(1 + entry.version % 12);
    // At most 28, so that the day exists in every month. Version 17 gives 18 June 2032, 17:17.
    item.sDay = static_cast<qint16>(1 + entry.version % 28);
    item.sHour = static_cast<qint16>(entry.version % 24);
    item.sMinute = static_cast<qint16>(entry.version % 60);
    item.sHHDuration = static_cast<qint16>(entry.version % 9);
    item.sValidWeekdays.fill(1);
    return item;
}

QString lastNameOf(int id) {
    return QString("Name %1").arg(id);
}

tkrabook::Contact contactOf(const Entry& entry) {
    tkrabook::Contact contact;
    contact.address.lastName = lastNameOf(entry.id);
    contact.address.firstName = QString("Version %1").arg(entry.version);
    contact.address.homePhone = QString("0113 %1").arg(entry.version, 6, 10, QChar('0'));
    contact.address.email = QString("v%1@example.org").arg(entry.version);
    contact.texts.szAddress = QString("%1 Long Lane\nLeeds").arg(entry.version);
    contact.texts.szNotes = filler(entry.version, 2000);
    return contact;
}

} // namespace crash
