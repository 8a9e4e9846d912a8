#pragma once

#include "main/ui/note_alarms.h"
#include "main/ui/note_board.h"
#include "tkraall.h"

#include <QDialog>
#include <QPointer>

namespace tkramain {

/// Gives each note of the board its menu and its keys, and carries out what is chosen with them.
class NoteCommands : public QObject {
    Q_OBJECT

public:
    /// `icon` owns the dialog that belongs to no one note.
    NoteCommands(NoteBoard& board, NoteAlarms& alarms, QWidget& icon);

    /// The commands that concern all notes, which the icon's menu has too.
    static constexpr Command forAllNotes[] = {CMD_SHOW_NOTE, CMD_SHOW_ALL_NOTES, CMD_HIDE_ALL_NOTES,
                                              CMD_CASCADE_NOTES};
    void runForAll(Command command);

signals:
    void exitChosen();

private:
    void attach(NoteWindow* window);
    void loadKeys();
    bool runKey(NoteWindow* window, const QKeyEvent& press);
    tkraall::PopupMenu* makeMenu(NoteWindow* window);
    void run(NoteWindow* window, Command command);

    void showList();
    void deleteNote(NoteWindow* window);
    void printNote(NoteWindow* window);
    void dragNote(NoteWindow* window);

    NoteBoard& m_board;
    NoteAlarms& m_alarms;
    QWidget& m_icon;
    QList<tkraall::Accelerator> m_keys;
    QPointer<QDialog> m_list;
    QPointer<QDialog> m_printDialog;
};

} // namespace tkramain
