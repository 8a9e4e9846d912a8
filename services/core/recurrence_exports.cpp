/*
 * Passes calls on to the functions of the same purpose in namespace recurrence, and starts from
 * the stored occurrence where an item is given.
 */
#include "services/core/recurrence_exports.h"

#include "services/core/recurrence.h"

namespace tkraall {

GuiDateTime Frequency_CalculateNew(GuiDateTime moment, int years, int months, int days) {
    return recurrence::Frequency_CalculateNew(moment, years, months, days);
}

GuiDateTime Frequency_WUpdateNonSimple(const _SCHEDULED& item) {
    return recurrence::Frequency_UpdateNonSimple(item, recurrence::storedOccurrence(item));
}

GuiDateTime Frequency_WUpdate(_SCHEDULED& item) {
    // Repeated calls walk an interval forward, but return the same moment for the other kinds,
    // whose fields stay unchanged.
    return item.sOption == REPEAT_INTERVAL ? recurrence::Frequency_WUpdate(item)
                                           : Frequency_WUpdateNonSimple(item);
}

} // namespace tkraall
