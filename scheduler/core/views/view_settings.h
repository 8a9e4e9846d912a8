#pragma once

#include "platform/core/profile_keys.h"
#include "platform/core/stored_rect.h"
#include "scheduler/core/views/item_list.h"

#include <QSize>

namespace tkrapim {

/// What the scheduler window remembers in section PMPIM of tkraall.ini.
/// A place or size that is empty was not stored, and writing it leaves what is stored alone.
struct ViewSettings {
    static constexpr auto sectionName = "PMPIM";

    std::optional<StoredRect> aCoord;
    std::optional<QSize> CalCoord;
    std::optional<QSize> SchedCoord;
    std::optional<QSize> UseCoord;
    /// Empty if the stored number names no field.
    std::optional<SortField> sSortField;
    int UsageZoom = 0;

    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const;
};

/// Notes the scheduler's version, and at its first use that it has been used.
ProfileChanges openingChanges(const Profile& settings);

} // namespace tkrapim
