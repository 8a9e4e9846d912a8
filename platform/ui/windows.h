#pragma once

#include <QDialog>

// Showing and stacking top-level windows.
inline namespace platform {

/// Shows a dialog that blocks its owner and nothing else, and returns at once: connect to accepted() or
/// finished() for the outcome. It is centred unless it has been placed, and deletes itself when it closes.
///
/// This takes the place of QDialog::exec(). With no nested event loops, no dialog ever waits for an
/// unrelated one to close, and the program can end at any moment.
void openDialog(QDialog* dialog);

/// The one rule for every message box and dialog, which openDialog() and showMessage() follow:
/// - Its owner is the window of the widget it was opened for, as long as that window is on the screen; one
///   for a hidden window, or for none, is the whole program's. (The caller makes it a child of its owner.)
/// - It stands above its owner, and one of the whole program's above every window of the program; windows
///   that come up or are brought forward later stand below it, and do not take the keyboard away from it.
/// - It takes the keyboard when it comes up, and when it closes gives it back to the window that had it:
///   its owner, or the window that was active when it came up, or the newest box still in front of that.
void showInFront(QDialog& dialog);
/// When the dialog closes, the keyboard goes to `window` in place of where it came from: for a dialog that
/// brings a window forward as it closes. The window is asked for it once the dialog has gone, since a window
/// manager may hand the keyboard of a closing dialog to the dialog's owner.
void passKeyboardOnClose(QDialog& dialog, QWidget& window);
/// The window of `widget` if a box or dialog may belong to it by the rule above, else none.
QWidget* ownerFor(QWidget* widget);

/// Shows, restores, raises and activates; but below a box or dialog that must stay in front of it, which
/// keeps the keyboard.
void bringForward(QWidget& window);
/// Shows, restores and raises, below the boxes and dialogs that must stay in front of it, but leaves the
/// keyboard where it is.
void showWithoutFocus(QWidget& window);

/// Hides a window. Should it have the keyboard, that goes on to the program's window that stands highest
/// below it, or to the box in front of that one, rather than wherever the window manager would put it.
void hidePassingKeyboardOn(QWidget& window);

/// Keeps the window above the others, or ends that, without hiding it or touching the focus.
void setStaysOnTop(QWidget& window, bool onTop);
/// Raises a window unless that would cover an open menu.
void raiseUnlessMenuIsOpen(QWidget& window);

/// Call it once, before the window is first shown.
void keepOutOfTaskList(QWidget& window);

/// What a window's title bar offers beside its title. The system menu is the window manager's window
/// menu and its close button; a window with none of these can be moved but is left only through its own
/// buttons. Whether the window can be sized is a matter of its size limits, not of its title bar.
enum class FrameControl { SystemMenu = 0x1, Minimise = 0x2, Maximise = 0x4 };
Q_DECLARE_FLAGS(FrameControls, FrameControl)

/// Gives a window with a title bar exactly these controls, and keeps its type, its other flags and its
/// place. The window manager learns them from the Motif hints.
void setFrameControls(QWidget& window, FrameControls controls);

} // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::FrameControls)
