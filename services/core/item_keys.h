#pragma once

#include "platform/core/profile_changes.h"
#include "scheduled.h"

// How a scheduled item lies in tkrapim.ini: one section, named by its id, with 32 keys.
namespace tkraall {

inline constexpr auto itemFileName = "tkrapim.ini";

QString itemSectionName(qint16 sID);
/// Nothing for a section that is not an item's, such as "Temp", "0" or "007".
std::optional<qint16> itemIdOf(const QString& sectionName);

/// A key that is missing or has another size reads as 0 or a null text, except that the note and the
/// parameters are " " and the priority is red.
_SCHEDULED readItem(const ProfileSection& section);
/// All keys, into the section of item.sID. An empty note or empty parameters are written as " ".
void writeItem(ProfileChanges& changes, const _SCHEDULED& item);

/// Makes an empty note and empty parameters the " " that stands for none.
void fillEmptyTexts(_SCHEDULED& item);

/// Whether the item's note names a file or folder that exists. Any other item is a reminder.
bool isLaunchItem(const _SCHEDULED& item);

} // namespace tkraall
