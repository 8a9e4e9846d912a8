#pragma once

#include "main/core/note.h"

#include <optional>

// The layout of rivlet.dat, as docs/formats/notes.md describes it.
namespace tkramain {

struct DecodedNotes {
    /// Those before the first flaw, if there is one.
    QList<Note> notes;
    bool isWhole = false;
};

/// Whether a file that starts with these bytes is a notes file, if perhaps a damaged one: it begins with a
/// version such as "2.11a".
bool beginsLikeNotes(QByteArrayView start);
inline constexpr qsizetype notesHeaderSize = 5;

/// Takes any bytes at all. Records without text are passed over.
DecodedNotes decodeNotes(QByteArrayView bytes);

/// Leaves out the notes without text. Gives nothing if one is too long for its record: none is ever cut.
std::optional<QByteArray> encodeNotes(const QList<Note>& notes);

} // namespace tkramain
