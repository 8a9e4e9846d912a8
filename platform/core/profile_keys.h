#pragma once

#include "platform/core/profile.h"

#include <type_traits>

// The keys of a group of settings are spelt once, in a list that reading and writing share. The type names
// its section and hands each key with the field that holds it to a visitor, in the order of writing:
//
//     struct LogSettings {
//         static constexpr auto sectionName = "PMPIM";
//         bool bLogToFile = false;
//         qint32 lMaxFileSize = 0;
//
//         static void forEachKey(auto& self, const auto& key) {
//             key("bLogToFile", self.bLogToFile);
//             key("lMaxFileSize", self.lMaxFileSize);
//         }
//         void read(const ProfileSection& section) { readKeys(section, *this); }
//         void write(ProfileChanges& changes) const { writeKeys(changes, *this); }
//     };
//
// A text is stored as text and anything else by its bytes, as its type says.
inline namespace platform {

template <typename Field>
constexpr bool isProfileText = std::is_same_v<Field, QString> || std::is_same_v<Field, QStringList>;

/// An absent key, or one of another size, leaves the field as it is.
template <typename Field>
void readKey(const ProfileSection& section, const char* key, Field& field) {
    if constexpr (isProfileText<Field>)
        GuiProfileReadStrings(section, key, field);
    else
        GuiProfileReadData(section, key, field);
}

template <typename Field>
void writeKey(ProfileChanges& changes, const QString& section, const char* key, const Field& field) {
    if constexpr (isProfileText<Field>)
        GuiProfileWriteStrings(changes, section, key, field);
    else
        GuiProfileWriteData(changes, section, key, field);
}

template <typename Settings>
void readKeys(const ProfileSection& section, Settings& settings) {
    Settings::forEachKey(settings,
                         [&section](const char* key, auto& field) { readKey(section, key, field); });
}

template <typename Settings>
void writeKeys(ProfileChanges& changes, const Settings& settings) {
    Settings::forEachKey(settings, [&changes](const char* key, const auto& field) {
        writeKey(changes, Settings::sectionName, key, field);
    });
}

/// Settings as a section holds them, over `presets` where it holds nothing fitting.
template <typename Settings>
Settings readSettings(const ProfileSection& section, Settings presets = {}) {
    presets.read(section);
    return presets;
}

/// The same from the settings' own section of `profile`, read in one query.
template <typename Settings>
Settings readSettings(const Profile& profile, Settings presets = {}) {
    return readSettings(profile.section(Settings::sectionName), std::move(presets));
}

} // namespace platform
