#pragma once

#include "export.h"
#include "platform/core/date_time.h"
#include "scheduled.h"

// The part of recurrence.h that libtkraall offers to other programs.
namespace tkraall {

TKRA_EXPORT GuiDateTime Frequency_CalculateNew(GuiDateTime moment, int years, int months, int days);

/// The occurrence after the stored one of a recurring date or weekday; 0 for a one-time item.
TKRA_EXPORT GuiDateTime Frequency_WUpdateNonSimple(const _SCHEDULED& item);

/// The occurrence after the stored one. Only an item with a simple interval is moved on to it.
TKRA_EXPORT GuiDateTime Frequency_WUpdate(_SCHEDULED& item);

} // namespace tkraall
