#pragma once

#include "scheduled.h"

#include <QDate>

#include <span>
#include <vector>

// What the Scheduled Items view lists, and in which order.
namespace tkrapim {

/// Copies of items, each with the date under which it is listed. They are for showing, not for storing.
using ItemList = std::vector<_SCHEDULED>;

/// The values are stored, as sSortField.
enum class SortField { Type = 0, Item = 1, Note = 2, Date = 3, Time = 4 };

inline constexpr auto allEventTypes = "<all>";

/// The items that fall on a day; none if it is invalid.
ItemList Items_ListItems(std::span<const _SCHEDULED> items, QDate day);
/// The items of one event type, or of allEventTypes, each at its next occurrence.
ItemList Items_ListList(std::span<const _SCHEDULED> items, const QString& type);

/// Ascending, and blind to case. Items that tie are in the order in which they come due.
void SortItems(ItemList& items, SortField field);

/// "1:5 min(s)." or "n/a"
QString listedDuration(const _SCHEDULED& item);

} // namespace tkrapim
