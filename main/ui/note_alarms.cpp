#include "main/ui/note_alarms.h"

#include "main/ui/alarm_dialog.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

#include <QPointer>

namespace tkramain {

NoteAlarms::NoteAlarms(NoteBoard& board) : m_board(board), m_store(tkraall::settings()) {
    connect(&board, &NoteBoard::saved, this, [this] { tkraall::reportOnce(m_store.forgetTaken()); });
}

void NoteAlarms::Alarm_Set(NoteWindow* window) {
    auto* dialog = new AlarmDialog(GuiNow(), window);
    tkraall::setHelpPanel(dialog, HELP_NOTE);
    connect(dialog, &QDialog::accepted, this,
            [this, window, dialog] { parkUnlessDeclined(window, dialog->minute()); });
    openDialog(dialog);
}

void NoteAlarms::parkUnlessDeclined(NoteWindow* window, const AlarmMinute& when) {
    bool isTaken = false;
    if (!tkraall::report(window, m_store.isTaken(when, isTaken)))
        return;
    if (!isTaken) {
        park(window, when);
        return;
    }
    // A box for a hidden note stands on its own, so the note may be gone by the time it is answered.
    tkraall::MBox(window, "yn", "w", 0, {}, "An alarm exists for this time slot. Overwrite?",
                  [this, note = QPointer(window), when](Answer answer) {
                      if (answer == MBID_YES && note)
                          park(note, when);
                  });
}

void NoteAlarms::park(NoteWindow* window, const AlarmMinute& when) {
    const Note* note = m_board.notes().find(window->number());
    if (note && tkraall::report(window, m_store.Alarm_Store(*note, when)))
        m_board.remove(window);
}

void NoteAlarms::Alarms_Check(GuiDateTime now) {
    QList<Note> due;
    QList<CutNote> cut;
    tkraall::reportOnce(m_store.takeDue(now, due, cut));
    if (due.isEmpty())
        return;
    due.removeIf([](const Note& note) { return note.text.isEmpty(); });
    // All at once: each change to the list of open notes is a write to the disk.
    m_board.Notes_Open(due);
    m_player.play({{1200, 300}, {1000, 300}});
    m_board.Notes_Save();
    for (const auto& [note, keptAs] : std::as_const(cut)) {
        const QString title = Note_GetTitle(note.text, tkraall::Notes_GetDateStamp().trimmed());
        // Over the note, which has just come to the front
        const QList<OpenNote>& open = m_board.notes().list();
        const auto shown =
            std::ranges::find(open, note.text, [](const OpenNote& each) { return each.note.text; });
        tkraall::MBox(
            shown == open.end() ? nullptr : m_board.find(shown->number), "ok", "w", 0, {},
            QString("The note \"%1\" came back too long for the notes file, and has been cut to what "
                    "fits.\n\nIts whole text is kept in %2.")
                .arg(title, keptAs));
    }
}

} // namespace tkramain
