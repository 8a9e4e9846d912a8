#include "services/core/event_types.h"

#include "resource_ids.h"

#include <algorithm>

namespace tkraall {
namespace {

constexpr auto iconSection = "PMPIMEvents";
constexpr auto tuneSection = "PMPIMSounds";

/// All the frequencies, then all the durations.
using StoredTune = std::array<qint16, 2 * tonesPerTune>;

} // namespace

bool isEventTypeName(const QString& name) {
    return !name.isEmpty() && !name.contains('\t');
}

QList<EventType> readEventTypes(const Profile& settings) {
    const ProfileSection section = settings.section(iconSection);
    QList<EventType> types;
    for (const QString& name : GuiProfileListKeys(section)) {
        EventType type{name, ICON_NOTE};
        GuiProfileReadData(section, name, type.icon);
        types.append(type);
    }
    std::ranges::stable_sort(types, [](const EventType& left, const EventType& right) {
        return left.name.compare(right.name, Qt::CaseInsensitive) < 0;
    });
    return types;
}

void writeEventType(ProfileChanges& changes, const EventType& type) {
    GuiProfileWriteData(changes, iconSection, type.name, type.icon);
}

void deleteEventType(ProfileChanges& changes, const QString& name) {
    GuiProfileDeleteKey(changes, iconSection, name);
    GuiProfileDeleteKey(changes, tuneSection, name);
}

QList<Tone> readTune(const Profile& settings, const QString& name) {
    StoredTune stored{};
    GuiProfileReadData(settings.section(tuneSection), name, stored);
    QList<Tone> tune;
    for (int index = 0; index < tonesPerTune; ++index)
        tune.append({stored[index], stored[tonesPerTune + index]});
    return tune;
}

void writeTune(ProfileChanges& changes, const QString& name, const QList<Tone>& tune) {
    StoredTune stored{};
    for (int index = 0; index < tonesPerTune; ++index) {
        stored[index] = static_cast<qint16>(tune.value(index).hertz);
        stored[tonesPerTune + index] = static_cast<qint16>(tune.value(index).milliseconds);
    }
    GuiProfileWriteData(changes, tuneSection, name, stored);
}

} // namespace tkraall
