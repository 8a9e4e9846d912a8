#pragma once

#include <QWidget>

inline namespace platform {

/// Raises one of the program's windows without moving the keyboard. Some window managers give the keyboard
/// to any window that its program maps or raises while it has the keyboard; until the window manager has
/// dealt with the raise, the keyboard that it gives the window for it goes on at once to the window where it
/// belongs. That is the one that the program gave it to last, or where the user has pressed a key or a
/// button since.
void raiseKeepingKeyboard(QWidget& window);

/// The program gives the keyboard to this window.
void keepKeyboardWith(QWidget& window);
/// Where the keyboard belongs now by the rule of raiseKeepingKeyboard(), which the window manager may not
/// have carried out yet. None where the program has no X11 windows.
QWidget* keyboardKeeper();
/// The program has asked the window manager to give this window the keyboard. Should it do so after the
/// program gave the keyboard to another, that one gets it back.
void watchKeyboardRequest(QWidget& window);

} // namespace platform
