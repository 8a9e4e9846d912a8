#pragma once

#include "scheduled.h"

#include <QDate>

// An item repeats on the day of its initial date, and its "On the 15th" or "2nd Tue" only says so in words.
// These functions lead from either to the other, so that the editor can keep the two in step.
namespace tkrapim {

/// The month, 1 to 12, of a recurring date that comes once a year; 0 if it counts in months.
int yearlyMonth(const _SCHEDULED& item);
/// Whether a recurring weekday counts in months, and so needs its "1st" to "last".
bool countsInMonths(const _SCHEDULED& item);

/// The first day from `earliest` on that the item's repetition describes. It is `earliest` itself for the
/// kinds that describe no day, and where no day would ever fit, as with the 31st of every April.
QDate firstFittingDay(const _SCHEDULED& item, QDate earliest);

/// Makes the repetition describe `day`. Words that do so already are kept, such as "last" for a fourth
/// Friday that is the last one too, or "31st" for 30 April.
void describeDay(_SCHEDULED& item, QDate day);

} // namespace tkrapim
