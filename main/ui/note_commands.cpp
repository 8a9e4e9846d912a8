/*
 * Routes what the user does with a note to one place: key presses, menu choices and the window's
 * mouse gestures end in run(), which handles what concerns a single note and hands the rest to
 * runForAll(). Notes join through attach(), called for each one the board reports as created. They
 * share one table of keys, while a menu is built anew for each request. The guarded pointers to
 * the list and print dialogs keep a second request from opening another beside one in use.
 */
#include "main/ui/note_commands.h"

#include "main/ui/save_note_as.h"
#include "main/ui/show_note_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/trash_drag.h"
#include "platform/ui/window_mover.h"
#include "platform/ui/windows.h"
#include "tkraall.h"
#include "tkraprnt.h"

#include <QPointer>

namespace tkramain {
namespace {

constexpr int dragPictureSize = 64;

// The picture fits a square of dragPictureSize logical pixels. At a pixel ratio of 2, a grab of
// 400 by 200 is scaled into 128 by 128 and comes out as 128 by 64. A note smaller than the square
// is enlarged.
QPixmap smallPictureOf(QWidget& window) {
    const QPixmap picture = window.grab();
    const int size = qRound(dragPictureSize * picture.devicePixelRatio());
    return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

NoteCommands::NoteCommands(NoteBoard& board, NoteAlarms& alarms, QWidget& icon)
    : m_board(board), m_alarms(alarms), m_icon(icon) {
    // Only notes created from here on get a menu and keys, so this object has to exist before the
    // board opens its first note.
    connect(&board, &NoteBoard::created, this, &NoteCommands::attach);
}

void NoteCommands::attach(NoteWindow* window) {
    loadKeys();
    // One table serves all notes. Shortcut objects would have to be made for each.
    hookEvent(&window->editor(), QEvent::KeyPress,
              [this, window](QEvent* event) { return runKey(window, *static_cast<QKeyEvent*>(event)); });
    // The captured pointer cannot outlast its window here, because a connection ends with its
    // sender.
    connect(window, &NoteWindow::commandGiven, this,
            [this, window](Command command) { run(window, command); });
    connect(window, &NoteWindow::dragBegun, this, [this, window] { dragNote(window); });
    connect(window, &NoteWindow::menuRequested, this, [this, window](QPoint global) {
        if (tkraall::PopupMenu* menu = makeMenu(window))
            menu->showAt(global, CMD_DELETE_NOTE);
    });
    // This one opens while the button is still down, so no item may lie under the pointer.
    connect(window, &NoteWindow::textMenuRequested, this, [this, window](QPoint global) {
        if (tkraall::PopupMenu* menu = makeMenu(window)) {
            window->editor().insertEditingActions(menu, menu->item(CMD_SELECT_ALL));
            menu->popup(global);
        }
    });
}

void NoteCommands::loadKeys() {
    // Once loaded, the keys stay. After a failure the list is still empty, so the next note that
    // is created tries again.
    if (!m_keys.isEmpty() || !tkraall::LoadModule())
        return;
    m_keys = tkraall::loadAccelerators(TABLE_NOTE_KEYS);
    if (m_keys.isEmpty())
        tkraall::MBox(nullptr, "ok", "i", 0, {}, "Error loading note accelerator table.");
}

bool NoteCommands::runKey(NoteWindow* window, const QKeyEvent& press) {
    // The press is compared as key plus modifiers, so a command answers only to its exact
    // combination.
    const auto found =
        std::ranges::find(m_keys, QKeySequence(press.keyCombination()), &tkraall::Accelerator::key);
    if (found == m_keys.end())
        return false;
    // Holding the key down runs the command once. The repeats still count as handled.
    if (!press.isAutoRepeat())
        run(window, found->command);
    return true;
}

tkraall::PopupMenu* NoteCommands::makeMenu(NoteWindow* window) {
    auto* menu = tkraall::PopupMenu::load(MENU_NOTE, window);
    if (!menu)
        return nullptr;
    // The state is settled while the menu is made, which is enough because no menu is used for a
    // second request.
    menu->item(CMD_SHOW_NOTE)->setEnabled(m_board.noteCount() > 0);
    auto* looks = new QMenu(mnemonic("~Font and colours"), menu);
    window->styleChooser().addActionsTo(looks);
    menu->insertMenu(menu->item(CMD_SAVE_NOTE_AS), looks);
    // Queued, so that the menu has finished its own handling before a command runs that may remove
    // the window. With the window as context, Qt drops a choice still waiting when the note goes.
    connect(
        menu, &tkraall::PopupMenu::chosen, window, [this, window](Command command) { run(window, command); },
        Qt::QueuedConnection);
    return menu;
}

// Deletion without confirmation removes the note before this returns, so nothing after the switch
// may use the window.
void NoteCommands::run(NoteWindow* window, Command command) {
    switch (command) {
    case CMD_NEW_NOTE: {
        // The new note inherits font, colours and size from this copy; only the place is shifted
        // before the board supplies a fresh text.
        Note model = window->note();
        model.place = placeBeside(model.place);
        m_board.Note_New(model);
        break;
    }
    case CMD_MOVE:
        beginMove(window);
        break;
    case CMD_HIDE_NOTE:
        hidePassingKeyboardOn(*window);
        break;
    case CMD_DELETE_NOTE:
        deleteNote(window);
        break;
    case CMD_SELECT_ALL:
        window->editor().selectAll();
        break;
    case CMD_SELECT_NOTHING:
        window->editor().selectNothing();
        break;
    case CMD_SAVE_NOTE_AS:
        saveNoteAs(window);
        break;
    case CMD_PRINT_NOTE:
        printNote(window);
        break;
    case CMD_ALARM:
        m_alarms.Alarm_Set(window);
        break;
    case CMD_HELP:
        tkraall::showHelp(HELP_NOTE);
        break;
    case CMD_EXIT:
        emit exitChosen();
        break;
    default:
        runForAll(command);
    }
}

// A command that is not among these four is ignored. A new one also belongs in forAllNotes.
void NoteCommands::runForAll(Command command) {
    if (command == CMD_SHOW_NOTE)
        showList();
    else if (command == CMD_SHOW_ALL_NOTES)
        m_board.Notes_ShowHide(NoteBoard::Visibility::Show);
    else if (command == CMD_HIDE_ALL_NOTES)
        m_board.Notes_ShowHide(NoteBoard::Visibility::Hide);
    else if (command == CMD_CASCADE_NOTES)
        m_board.Notes_Cascade();
}

void NoteCommands::showList() {
    // A dialog that was closed but still exists is not reused: a new one is made.
    if (m_list && m_list->isVisible()) {
        bringForward(*m_list);
        return;
    }
    m_list = new ShowNoteDialog(m_board, &m_icon);
    tkraall::setHelpPanel(m_list, HELP_NOTE);
    openDialog(m_list);
}

void NoteCommands::deleteNote(NoteWindow* window) {
    // Read at each deletion, so a changed setting holds from the next one on.
    const auto options = readSettings<tkraall::StartOptions>(tkraall::settings());
    if (!options.sConfirm) {
        m_board.remove(window);
        return;
    }
    // The note may be gone by the time the answer comes, and another one may have taken its address.
    tkraall::MBox(window, "yn", "q", 0, {}, "Delete active note?",
                  [this, note = QPointer(window)](Answer answer) {
                      if (answer == MBID_YES && note)
                          m_board.remove(note);
                  });
}

void NoteCommands::printNote(NoteWindow* window) {
    // One print dialog serves all notes, so this message also appears when the open one belongs to
    // another note. The pointer clears itself when the dialog is destroyed.
    if (m_printDialog) {
        tkraall::MBox(window, "ok", "i", 0, {}, "Printer dialog already loaded.");
        return;
    }
    auto* dialog =
        new tkraprnt::PrintDialog(window, "Print Note", "PM Tackoras note", tkraprnt::PU_ARBITRARY);
    tkraall::setHelpPanel(dialog, HELP_NOTE);
    setFrameControls(*dialog, {});
    // The note is read when printing is requested, so edits made while the dialog is open are
    // printed. The drawing keeps its own copy and does not depend on the window afterwards.
    connect(dialog, &tkraprnt::PrintDialog::printRequested, window, [dialog, window] {
        dialog->setDrawing([note = window->note()](tkraprnt::PrintJob& job) {
            job.setFont(note.font);
            job.printText(note.text);
        });
    });
    m_printDialog = dialog;
    dialog->Print_OpenPrinter();
}

void NoteCommands::dragNote(NoteWindow* window) {
    // Title and file contents come from the same reading of the text. Dropping on the trash leads
    // to deleteNote(), so the confirmation setting applies there too.
    const QString text = window->note().text;
    tkraall::report(window, dragToTrash(window, Note_GetTitle(text, "Note") + ".txt", exportedText(text),
                                        smallPictureOf(*window), [this, window] { deleteNote(window); }));
}

} // namespace tkramain
