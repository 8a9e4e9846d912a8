/*
 * Gives the window tests their sample notes, their helpers and two fixtures. NotesFolderTest works
 * on the stored file and settings and leaves open who shows the notes; NotesTest adds a board and
 * its commands, and its open goes from file to board to windows.
 */
#pragma once

#include "main/core/notes_file.h"
#include "main/ui/note_commands.h"
#include "tests/rig/services_test.h"

#include <QWindow>

namespace tkramain {

inline const Note milk{"Milk", "10.Helv", {100, 500, 200, 150}, 0xFFF6B0, 0};
inline const Note eggs{"Eggs\nand ham", "14.Tms Rmn", {400, 300, 260, 120}, 0x000080, 0xFFFFFF};

/// The services in an empty folder, and the means to work the notes that someone opens there.
class NotesFolderTest : public rig::ServicesTest {
protected:
    static QByteArray fileOf(const QList<Note>& notes) { return encodeNotes(notes).value_or(""); }
    QList<Note> storedNotes() const { return decodeNotes(m_folder.read("rivlet.dat")).notes; }

    // The events are settled before it returns, so the effects of the keys can be checked at once.
    static void press(NoteWindow* window, const char* keys) {
        const QKeyCombination key = QKeySequence(keys)[0];
        QTest::keyClick(&window->editor(), key.key(), key.keyboardModifiers());
        rig::settle();
    }

    template <typename Settings>
    static void store(const Settings& settings) {
        // Commits to the settings only; notes that are already open are not told.
        ProfileChanges changes;
        settings.write(changes);
        ASSERT_TRUE(tkraall::settings().commit(changes));
    }

    static QStringList keysOf(const QString& section) {
        return GuiProfileListKeys(tkraall::settings().section(section));
    }
};

/// The notes without the rest of the program.
class NotesTest : public NotesFolderTest {
protected:
    QList<NoteWindow*> open(const QList<Note>& notes) {
        m_folder.write("rivlet.dat", fileOf(notes));
        m_board.Notes_Load();
        rig::settle();
        return m_board.windows();
    }

    QWidget m_icon;
    NoteBoard m_board;
    // Declared after the board and before the commands, which refer to both and so must be
    // destroyed first.
    NoteAlarms m_alarms{m_board};
    NoteCommands m_commands{m_board, m_alarms, m_icon};
};

} // namespace tkramain
