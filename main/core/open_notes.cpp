/*
 * Keeps the open notes in the order in which they were added and looks them up by number from the
 * front. Numbers are handed out by a counter that neither remove() nor clear() turns back.
 */
#include "main/core/open_notes.h"

#include <algorithm>

namespace tkramain {

int OpenNotes::add(const Note& note) {
    // Counted up before use, so the first note gets 1 and 0 belongs to none.
    m_notes.append({++m_lastNumber, note});
    return m_lastNumber;
}

bool OpenNotes::remove(int number) {
    return m_notes.removeIf([number](const OpenNote& open) { return open.number == number; }) > 0;
}

Note* OpenNotes::find(int number) {
    const auto found = std::ranges::find(m_notes, number, &OpenNote::number);
    return found == m_notes.end() ? nullptr : &found->note;
}

const Note* OpenNotes::find(int number) const {
    const auto found = std::ranges::find(m_notes, number, &OpenNote::number);
    return found == m_notes.end() ? nullptr : &found->note;
}

QList<Note> OpenNotes::notes() const {
    QList<Note> notes;
    notes.reserve(m_notes.size());
    for (const OpenNote& open : m_notes)
        notes.append(open.note);
    return notes;
}

int OpenNotes::countWithText() const {
    return static_cast<int>(
        std::ranges::count_if(m_notes, [](const OpenNote& open) { return !open.note.text.isEmpty(); }));
}

} // namespace tkramain
