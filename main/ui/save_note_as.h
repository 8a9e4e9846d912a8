#pragma once

#include "main/ui/note_window.h"

namespace tkramain {

/// Asks for a file, and whether to add to it if it exists, and writes the note's text there.
void saveNoteAs(NoteWindow* window);

} // namespace tkramain
