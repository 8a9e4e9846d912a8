#pragma once

#include "main/core/notes_file.h"

namespace bench {

/// A notes file of that many notes, laid out twenty to a row from the top of a 1280 x 1024 screen in eleven
/// rows, over and over. The same texts and places as bare_notes shows, and the colours as the program saves
/// them, so that it has no cause to write the file again at its start.
inline QByteArray notesFile(int count) {
    QList<tkramain::Note> notes;
    for (int index = 0; index < count; ++index) {
        notes.append({QString("Note %1\nMilk, eggs and a loaf of bread").arg(index),
                      defaultFontName,
                      {index % 20 * 50, 1024 - 150 - index / 20 % 11 * 80, 200, 150},
                      tkraall::notePaperColour,
                      tkraall::noteTextColour});
    }
    return tkramain::encodeNotes(notes).value_or("");
}

} // namespace bench
