#pragma once

#include "platform/core/profile.h"
#include "platform/core/sound.h"

// The kinds of scheduled item, such as "Meeting". Each is a name in two sections of tkraall.ini:
// PMPIMEvents holds its icon and PMPIMSounds its tune.
namespace tkraall {

inline constexpr int tonesPerTune = 10;

struct EventType {
    QString name;
    qint16 icon = 0;

    bool operator==(const EventType&) const = default;
};

/// Whether a type may be stored under `name`: listings of the types are split by tabs, so it holds none.
bool isEventTypeName(const QString& name);

/// Sorted by name.
QList<EventType> readEventTypes(const Profile& settings);
void writeEventType(ProfileChanges& changes, const EventType& type);
/// Its tune goes with it.
void deleteEventType(ProfileChanges& changes, const QString& name);

/// Always tonesPerTune tones; all of them are empty if the type has no tune.
QList<Tone> readTune(const Profile& settings, const QString& name);
/// A shorter tune is filled up with empty tones.
void writeTune(ProfileChanges& changes, const QString& name, const QList<Tone>& tune);

} // namespace tkraall
