/*
 * Fills an event from the input, walks up to twelve occurrences on, and checks that direct leaps
 * to a date agree with the steps.
 */
#include "services/core/recurrence.h"
#include "tests/fuzz/fuzzer.h"

#include <QDataStream>

using namespace recurrence;

void tryInput(QByteArrayView input) {
    _SCHEDULED item;
    // Once the bytes run out the stream gives zeros, so a short input still sets each field.
    QDataStream fields(input.toByteArray());
    for (qint16* field :
         {&item.sOption, &item.sYear, &item.sMonth, &item.sDay, &item.sHour, &item.sMinute, &item.sMins,
          &item.sHours, &item.sDays, &item.sMonths, &item.sYears, &item.sDateDate, &item.sDateMonth,
          &item.sWeekday, &item.sWeekmonth, &item.sWeekdayNumber})
        fields >> *field;
    for (qint16& isAllowed : item.sValidWeekdays)
        fields >> isAllowed;

    const GuiDateTime first = storedOccurrence(item);
    GuiDateTime last = first;
    // The steps move the fields of this copy; item keeps the start, from which the leaps below set
    // out.
    _SCHEDULED walked = item;
    for (int steps = 0; steps < 12; ++steps) {
        const GuiDateTime day = Frequency_Update(walked, last);
        require(day == noOccurrence || day > last, "the views' walk moves on");
        const GuiDateTime next = Frequency_WUpdate(walked);
        if (next == noOccurrence)
            break;
        require(next > last, "every step is forwards");
        require(QDate(walked.sYear, walked.sMonth, walked.sDay).isValid() && storedOccurrence(walked) == next,
                "the fields form a real date");
        last = next;
    }
    // The date reached by steps is itself an occurrence, so a leap to it must land on it. Without
    // a step nothing is compared.
    require(last == first || firstOccurrenceFrom(item, last) == last, "a leap ends where the steps do");

    const GuiDateTime allowed = firstAllowedOccurrenceFrom(item, last);
    require(allowed == noOccurrence || (allowed >= last && isAllowedOn(item, allowed)), "days off are kept");
}
