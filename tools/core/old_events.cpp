/*
 * Cuts the old file into records of 1371 bytes and each record into fields by width alone.
 * OldEvent_Read() takes the fields from front to back through one Fields object, so the order of
 * its calls is the file format. readOldEvents() keeps the records in use and sorts them.
 */
#include "tools/core/old_events.h"

#include "platform/core/scaled.h"
#include "platform/core/text_encoding.h"
#include "resource_ids.h"

#include <algorithm>

namespace tkratools {
namespace {

// The largest number that fits the three columns.
constexpr qint16 lastOldNumber = 999;

/// Takes a record's fields one after the other.
class Fields {
public:
    explicit Fields(QByteArrayView record) : m_rest(record) {}

    // Cuts at the first zero byte before trimming, so that spaces in front of that byte go as
    // well.
    QString text(qsizetype width) {
        QByteArrayView field = take(width);
        field = {field.begin(), std::find(field.begin(), field.end(), '\0')};
        while (field.startsWith(' '))
            field = field.sliced(1);
        while (field.endsWith(' '))
            field.chop(1);
        return decodeText(field);
    }

    qint16 number(qsizetype width) { return GuiVal(QString::fromLatin1(take(width))).toShort(); }

private:
    // Returns the next `width` bytes and moves on behind them. At least that many must be left, as
    // QByteArrayView does not shorten the request.
    QByteArrayView take(qsizetype width) { return std::exchange(m_rest, m_rest.sliced(width)).first(width); }

    QByteArrayView m_rest;
};

std::pair<QString, qint16> eventTypeOf(const QString& letter) {
    if (letter == "A")
        return {"Birthday", ICON_BIRTHDAY};
    if (letter == "M")
        return {"Meeting", ICON_MEETING};
    if (letter == "L")
        return {"Launch", ICON_LAUNCH};
    // Anything else is a note, a blank letter included, which arrives here as an empty text.
    return {"Note", ICON_NOTE};
}

// The widths must add up to 1371: 1316 up to the parameter, then 5 + 4 + 8 + 1 + 10 + 10 + 4 + 7 +
// 2 + 3 + 1 = 55. The old format has no priority, so that member is not set here.
_SCHEDULED OldEvent_Read(QByteArrayView record) {
    Fields fields(record);
    _SCHEDULED item;
    const auto readNumbers = [&fields](qsizetype width, std::initializer_list<qint16*> numbers) {
        for (qint16* number : numbers)
            *number = fields.number(width);
    };

    item.sID = fields.number(3);
    item.szTitle = fields.text(32);
    std::tie(item.szEvent, item.sIcon) = eventTypeOf(fields.text(1).toUpper());
    item.szProgNote = fields.text(1024);
    item.szProgParm = fields.text(256);
    readNumbers(1,
                {&item.sObject, &item.sFullScreen, &item.sForeGround, &item.sNoAutoClose, &item.sMinimized});
    item.sYear = fields.number(4);
    readNumbers(2, {&item.sMonth, &item.sDay, &item.sHour, &item.sMinute});
    item.sOption = fields.number(1);
    readNumbers(2, {&item.sMins, &item.sHours, &item.sDays, &item.sMonths, &item.sYears});
    readNumbers(2,
                {&item.sDateDate, &item.sDateMonth, &item.sWeekday, &item.sWeekmonth, &item.sWeekdayNumber});
    readNumbers(2, {&item.sHHDuration, &item.sMMDuration});
    for (qint16& isValid : item.sValidWeekdays)
        isValid = fields.number(1);
    item.sAutoX = fields.number(2);
    item.sSnooze = fields.number(3);
    item.Deleted = fields.number(1);
    return item;
}

} // namespace

OldEvents readOldEvents(QByteArrayView file) {
    OldEvents events;
    for (; file.size() >= oldRecordSize; file = file.sliced(oldRecordSize)) {
        const _SCHEDULED record = OldEvent_Read(file.first(oldRecordSize));
        if (record.sID >= 1 && record.sID <= lastOldNumber)
            events.records += record;
    }
    // A single byte left over is enough: 2071 bytes give one record and a rest of 700.
    events.isCutOff = !file.isEmpty();
    // Stable, so records with the same number stay in file order and get the same places in each
    // run.
    std::ranges::stable_sort(events.records, {}, &_SCHEDULED::sID);
    return events;
}

} // namespace tkratools
