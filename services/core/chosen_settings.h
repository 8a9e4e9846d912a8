#pragma once

#include "services/core/clock_settings.h"
#include "services/core/log_settings.h"
#include "services/core/note_defaults.h"
#include "services/core/start_options.h"

#include <optional>

namespace tkraall {

/// All that the pages of the settings notebook hand in when it is saved.
struct ChosenSettings {
    StartOptions start;
    NoteDefaults notes;
    /// A wish for this one save; it is not stored.
    bool applyToExistingNotes = false;
    ClockDisplay clockDisplay;
    ClockColours clockColours;
    ClockShape clockShape;
    /// Empty when there is no Chime page; the stored options then stay.
    std::optional<ChimeOptions> chimes;
    LogSettings log;

    ProfileChanges changes() const;
    /// Whether the notes need windows of another kind than they have under those options.
    bool changesNoteWindows(const StartOptions& before) const;
};

} // namespace tkraall
