#pragma once

#include "main/core/note_store.h"
#include "main/ui/note_window.h"

#include <QTimer>

namespace tkramain {

/// The open notes. It keeps their list, makes, arranges and closes the windows that show them, and sees that
/// the notes file follows the list: soon after each change, and at once when a note loses the keyboard. What
/// the user commands of a note is the business of NoteCommands.
class NoteBoard : public QObject {
    Q_OBJECT

public:
    enum class Visibility { Show, Hide };

    NoteBoard();
    ~NoteBoard() override;

    /// Oldest first, as their windows are.
    const OpenNotes& notes() const { return m_notes; }
    /// Oldest first.
    const QList<NoteWindow*>& windows() const { return m_windows; }
    /// Null if that note has gone.
    NoteWindow* find(int number) const;
    /// The notes with text at the last save, and those made since.
    int noteCount() const { return m_noteCount; }

    /// Opens a note and gives it the keyboard.
    NoteWindow* Note_Create(const Note& note, Placed placed = Placed::byUser);
    /// Opens the notes and gives the last one the keyboard, with one change to the list of open notes.
    void Notes_Open(const QList<Note>& notes, Placed placed = Placed::byUser);
    /// Opens a note that is like the model but for its text, which is the date and time.
    /// A model without colours takes its looks and its size from the settings; one without a place opens
    /// where the settings put new notes, beside the icon if that is kept above there.
    NoteWindow* Note_New(Note model = {});
    /// Closes a note for good.
    void remove(NoteWindow* window);

    /// Opens the notes of the file, unless they are open.
    void Notes_Load();
    /// Tells the user of a failure, once. Returns whether all is saved.
    bool Notes_Save();
    /// The same, but leaves the telling to the caller.
    Status saveQuietly();
    /// Makes up for a save that has failed, or that ceaseless typing has put off.
    void saveIfBehind();
    /// Closes the windows without saving, and leaves the file to the next Notes_Load().
    void closeAll();

    void Notes_ShowHide(Visibility visibility);
    void Notes_Cascade();
    /// Gives every note the font and colours that new ones get.
    void applyDefaults();

signals:
    void created(NoteWindow* window);
    /// Every open note is in the file.
    void saved();

private:
    NoteWindow* add(const Note& note, const tkraall::StartOptions& options, Placed placed = Placed::byUser);
    void saveAfter(std::chrono::milliseconds delay);
    void updateRegistry();

    NoteStore m_store;
    OpenNotes m_notes;
    QList<NoteWindow*> m_windows;
    int m_noteCount = 0;
    QTimer m_saveTimer;
    bool m_isBehind = false;
};

} // namespace tkramain
