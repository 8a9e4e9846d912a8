/*
 * Carries the remembered places, sizes, sort field and zoom between a profile section and
 * ViewSettings. Numbers are checked on reading, since the stored ones may be missing or out of
 * range. Writing only gathers changes in a ProfileChanges; nothing here commits them.
 */
#include "scheduler/core/views/view_settings.h"

#include "scheduler/core/views/time_scale.h"

namespace tkrapim {
namespace {

constexpr auto sectionName = ViewSettings::sectionName;
constexpr auto libraryVersion = "2.00a";

// The width decides: the array starts at zero, so a key that yields nothing counts as no size.
std::optional<QSize> readSize(const ProfileSection& section, const char* key) {
    std::array<qint16, 2> size{};
    GuiProfileReadData(section, key, size);
    return size[0] > 0 ? std::optional(QSize(size[0], size[1])) : std::nullopt;
}

// Stores as many 16-bit numbers as there are arguments, so the array that reads a key must match
// in count and order.
template <typename... Numbers>
void writeShorts(ProfileChanges& changes, const char* key, Numbers... numbers) {
    GuiProfileWriteData(changes, sectionName, key, std::array{static_cast<qint16>(numbers)...});
}

void writeSize(ProfileChanges& changes, const char* key, const std::optional<QSize>& size) {
    if (size)
        writeShorts(changes, key, size->width(), size->height());
}

} // namespace

void ViewSettings::read(const ProfileSection& section) {
    std::array<qint16, 4> place{};
    GuiProfileReadData(section, "aCoord", place);
    // The size is stored ahead of the position, so the first number tells whether there is a place
    // at all.
    if (place[0] > 0)
        aCoord = StoredRect{.x = place[2], .y = place[3], .cx = place[0], .cy = place[1]};
    for (const auto& [key, size] :
         {std::pair{"CalCoord", &CalCoord}, {"SchedCoord", &SchedCoord}, {"UseCoord", &UseCoord}}) {
        if (const std::optional<QSize> stored = readSize(section, key))
            *size = stored;
    }

    qint16 field = 0; // so that where none is stored, the first field is the one
    GuiProfileReadData(section, "sSortField", field);
    if (field >= 0 && field <= static_cast<int>(SortField::Time))
        sSortField = static_cast<SortField>(field);

    // A stored 9 becomes 5, and -1 becomes 0.
    if (qint16 zoom = 0; GuiProfileReadData(section, "UsageZoom", zoom))
        UsageZoom = std::clamp<int>(zoom, 0, TimeScale::maxZoom);
}

void ViewSettings::write(ProfileChanges& changes) const {
    if (aCoord)
        writeShorts(changes, "aCoord", aCoord->cx, aCoord->cy, aCoord->x, aCoord->y);
    writeSize(changes, "CalCoord", CalCoord);
    writeSize(changes, "SchedCoord", SchedCoord);
    writeSize(changes, "UseCoord", UseCoord);
    // Where read met a number that names no field, this replaces it with Type.
    writeShorts(changes, "sSortField", sSortField.value_or(SortField::Type));
    writeShorts(changes, "UsageZoom", UsageZoom);
}

ProfileChanges openingChanges(const Profile& settings) {
    ProfileChanges changes;
    // The lack of szVersion marks the first use. Once these changes are committed the version is
    // there, and sNextRec is not set to 1 again.
    if (QString version; !GuiProfileReadStrings(settings.section(sectionName), "szVersion", version))
        writeShorts(changes, "sNextRec", 1);
    GuiProfileWriteStrings(changes, sectionName, "szVersion", QString(libraryVersion));
    return changes;
}

} // namespace tkrapim
