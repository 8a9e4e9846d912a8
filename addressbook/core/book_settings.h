#pragma once

#include "addressbook/core/address_order.h"
#include "platform/core/profile.h"

namespace tkrabook {

/// The section of tkraall.ini for the address book and all its dialogs.
inline constexpr auto bookSection = "PMBook";

/// The last name if none is stored, and None if the stored number means nothing.
SortField readSortField(const Profile& settings);
void writeSortField(ProfileChanges& changes, SortField field);

} // namespace tkrabook
