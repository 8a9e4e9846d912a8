#pragma once

#include "main/core/note.h"

#include <QList>

namespace tkramain {

struct OpenNote {
    /// A running number, which no other note of this run has, so that a note that has gone is not taken for
    /// one that came after it.
    int number = 0;
    Note note;
};

/// The notes on the desktop, oldest first: what is saved, cascaded and parked under an alarm. NoteBoard keeps
/// it, and each note window shows its entry and writes the user's changes into it.
class OpenNotes {
public:
    /// Adds it after the others and returns its number.
    int add(const Note& note);
    /// Whether it was there.
    bool remove(int number);
    void clear() { m_notes.clear(); }

    /// Null if that note has gone. It lasts until the next add() or remove().
    Note* find(int number);
    const Note* find(int number) const;

    const QList<OpenNote>& list() const { return m_notes; }
    QList<Note> notes() const;
    /// Those that have a text.
    int countWithText() const;

private:
    QList<OpenNote> m_notes;
    int m_lastNumber = 0;
};

} // namespace tkramain
