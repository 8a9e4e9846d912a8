#pragma once

#include "main/ui/note_board.h"

#include <QDialog>
#include <QListWidget>

namespace tkramain {

/// Lists the open notes by their first lines, and brings the chosen ones to the front.
class ShowNoteDialog : public QDialog {
    Q_OBJECT

public:
    ShowNoteDialog(const NoteBoard& board, QWidget* owner);

private:
    void fillList();
    void showChosenNotes();
    void restorePlace();
    void rememberPlace();

    const NoteBoard& m_board;
    QListWidget* m_list;
};

} // namespace tkramain
