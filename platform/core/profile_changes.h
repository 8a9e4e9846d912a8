#pragma once

#include "platform/core/profile_section.h"

inline namespace platform {

/// One step of a transaction; made by the functions below.
struct ProfileChange {
    enum class Kind { Write, DeleteKey, DeleteSection, RequireNewSection };

    Kind kind;
    QString section;
    QString key;
    QByteArray value;
};

/// Writes and deletions that belong together. Nothing happens until Profile::commit() stores all or none.
using ProfileChanges = std::vector<ProfileChange>;

/// The type decides the stored size: a plain `1` is a long, and a short is written `qint16{1}`.
template <ProfileData T>
void GuiProfileWriteData(ProfileChanges& changes, const QString& section, const QString& key, const T& data) {
    const QByteArray bytes(reinterpret_cast<const char*>(&data), sizeof data);
    changes.push_back({ProfileChange::Kind::Write, section, key, bytes});
}

/// A flag is stored as the short 0 or 1.
void GuiProfileWriteData(ProfileChanges& changes, const QString& section, const QString& key,
                         std::same_as<bool> auto flag) {
    GuiProfileWriteData(changes, section, key, static_cast<qint16>(flag));
}

void GuiProfileWriteStrings(ProfileChanges& changes, const QString& section, const QString& key,
                            const QString& text);
/// Readers stop at the first empty text, so a place that must be kept holds " ".
void GuiProfileWriteStrings(ProfileChanges& changes, const QString& section, const QString& key,
                            const QStringList& texts);

void GuiProfileDeleteKey(ProfileChanges& changes, const QString& section, const QString& key);
void GuiProfileDeleteApp(ProfileChanges& changes, const QString& section);

/// Makes the transaction fail if the section exists by then, so that what another program has just added is
/// safe.
void requireNewSection(ProfileChanges& changes, const QString& section);

} // namespace platform
