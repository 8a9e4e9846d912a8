/*
 * Decodes the input as a notes file, saves and rereads the notes, and checks that each can be
 * placed on a screen and given a title.
 */
#include "main/core/notes_file.h"
#include "tests/fuzz/fuzzer.h"

using namespace tkramain;

void tryInput(QByteArrayView input) {
    const QList<Note> notes = decodeNotes(input).notes;
    const std::optional<QByteArray> saved = encodeNotes(notes);
    require(saved.has_value(), "what was read can be saved");
    const DecodedNotes again = decodeNotes(*saved);
    require(again.isWhole && again.notes == notes, "saving changes no note");

    const QRect screen(0, 0, 1280, 1024);
    for (const Note& note : notes) {
        // The place takes the way of a real opening, so any stored numbers, however far off, must
        // end up on the screen.
        const QRect place = fromStored(openingPlace(note.place, screen.size()), screen);
        require(broughtIntoView(place, WindowFrame::unknown(), {{screen, screen}}).intersects(screen),
                "every note can be seen");
        require(!Note_GetTitle(note.text, "untitled").isEmpty(), "every note has a title");
    }
}
