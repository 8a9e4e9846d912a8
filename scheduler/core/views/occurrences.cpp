#include "scheduler/core/views/occurrences.h"

#include "services/core/recurrence.h"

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
        for (GuiDateTime day = recurrence::firstDayFrom(item, first);
             day > recurrence::noOccurrence && day < first + length;
             day = recurrence::Frequency_Update(item, day)) {
            if (recurrence::isAllowedOn(item, day))
                marks.set(static_cast<std::size_t>(day - first) + 1);
        }
        if (std::cmp_equal(marks.count(), length))
            break;
    }
    return marks;
}

} // namespace tkrapim
