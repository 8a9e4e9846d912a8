/*
 * Works out on which days scheduled items fall, for a single day or for a whole month at once.
 * Dates become GuiDateTime numbers, in which one day is 1 and the time is the fraction, and
 * recurrence finds the occurrences.
 */
#include "scheduler/core/views/occurrences.h"

#include "services/core/recurrence.h"

#include <cmath>

namespace tkrapim {

bool fallsOn(const _SCHEDULED& item, QDate day) {
    const GuiDateTime midnight = fromDate(day);
    return midnight > recurrence::noOccurrence && recurrence::isAllowedOn(item, midnight) &&
           recurrence::firstDayFrom(item, midnight) == midnight;
}

DayMarks markedDays(std::span<const _SCHEDULED> items, QDate firstOfMonth) {
    const GuiDateTime first = fromDate(firstOfMonth);
    const int length = firstOfMonth.daysInMonth();
    DayMarks marks;
    for (const _SCHEDULED& item : items) {
        // Each day is looked for from the occurrence before it, so that far-off months cost no more.
        _SCHEDULED walked = item;
        for (GuiDateTime occurrence = recurrence::firstOccurrenceFrom(walked, first);
             occurrence > recurrence::noOccurrence && occurrence < first + length;
             occurrence = recurrence::firstOccurrenceFrom(walked, std::floor(occurrence) + 1)) {
            // An occurrence 2.4 days after the first sets bit 3, the third of the month; bit 0
            // stays clear.
            if (recurrence::isAllowedOn(item, occurrence))
                marks.set(static_cast<std::size_t>(occurrence - first) + 1);
            // Moves on the copy only, so item keeps its stored occurrence for isAllowedOn.
            recurrence::setOccurrence(walked, occurrence);
        }
        if (std::cmp_equal(marks.count(), length))
            break;
    }
    return marks;
}

} // namespace tkrapim
