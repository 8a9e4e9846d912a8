#pragma once

#include "main/ui/shell.h"
#include "tests/rig/folders.h"

#include <QWidget>

#include <optional>

namespace rig {

/// The whole program in this process, in a data folder with one note, one address with a home and a work
/// number, one item in the Event Log and a modem on COM1, so that every command that opens a dialog is on
/// offer. Input goes in as a user's would: through the icon's menu, the windows' menus and their keys.
class Program {
public:
    Program();
    ~Program();
    Q_DISABLE_COPY_MOVE(Program)

    /// Right-clicks the icon and chooses through its menu: chooseFromIcon({"Notes", "Show note..."}).
    void chooseFromIcon(const QStringList& path) const;
    /// Right-clicks the widget at that point, and chooses through the menu that opens.
    static void chooseFromContextMenu(QWidget* widget, const QStringList& path, QPoint point = {20, 5});
    /// Gives the window the keyboard and presses the keys, such as "Ctrl+T", there.
    static void press(QWidget* window, const QString& keys);
    /// The window that the icon's menu opens under that name, once it has the keyboard.
    QWidget* openApplet(const QString& item, const QString& title) const;
    /// The one note.
    static QWidget* note();

private:
    TempFolder m_folder;
    std::optional<tkramain::Shell> m_shell;
};

/// Clicks the button with that name in the window, and returns the window with that title which it opens.
QWidget* openFrom(QWidget* window, const QString& button, const QString& title);

} // namespace rig
