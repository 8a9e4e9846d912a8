#pragma once

#include "scheduled.h"

#include <QDate>

#include <bitset>
#include <span>

// On which days the views show an item: from its stored occurrence on, and on its allowed weekdays only.
namespace tkrapim {

/// Indexed by the day of the month.
using DayMarks = std::bitset<32>;

bool fallsOn(const _SCHEDULED& item, QDate day);

/// The days of a month on which any of the items falls.
DayMarks markedDays(std::span<const _SCHEDULED> items, QDate firstOfMonth);

} // namespace tkrapim
