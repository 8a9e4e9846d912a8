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

/// Shows, restores, raises and activates.
void bringForward(QWidget& window);
/// Shows, restores and raises, but leaves the keyboard where it is.
void showWithoutFocus(QWidget& window);

/// Keeps the window above the others, or ends that, without hiding it or touching the focus.
void setStaysOnTop(QWidget& window, bool onTop);
/// Raises a window unless that would cover an open menu.
void raiseUnlessMenuIsOpen(QWidget& window);

/// Call it once, before the window is first shown.
void keepOutOfTaskList(QWidget& window);

} // namespace platform
