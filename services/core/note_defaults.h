#pragma once

#include "platform/core/font_name.h"
#include "platform/core/profile_keys.h"

#include <QSize>

namespace tkraall {

/// A note has these wherever its two colours are equal, as they are when none is stored.
inline constexpr qint32 noteTextColour = 0x000000;
inline constexpr qint32 notePaperColour = 0xFFF6B0;
inline constexpr QSize usualNoteSize{200, 150};

/// What a new note looks like: section PMNotes of tkraall.ini.
struct NoteDefaults {
    static constexpr auto sectionName = "PMNotes";

    qint32 Foreground = 0;
    qint32 Background = 0;
    /// 0 where no size is stored.
    qint32 cx = 0;
    qint32 cy = 0;
    QString Font = defaultFontName;

    static void forEachKey(auto& self, const auto& key) {
        key("Foreground", self.Foreground);
        key("Background", self.Background);
        key("cx", self.cx);
        key("cy", self.cy);
        key("Font", self.Font);
    }
    void read(const ProfileSection& section) { readKeys(section, *this); }
    void write(ProfileChanges& changes) const { writeKeys(changes, *this); }
};

} // namespace tkraall
