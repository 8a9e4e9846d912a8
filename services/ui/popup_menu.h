#pragma once

#include "export.h"
#include "resource_ids.h"

#include <QMenu>

namespace tkraall {

/// A key of one of the resource module's key tables.
struct Accelerator {
    QKeySequence key;
    Command command;
};

/// One showing of a menu of the resource module: load it, set its items' states, show it.
/// It deletes itself when it closes.
class TKRA_EXPORT PopupMenu : public QMenu {
    Q_OBJECT

public:
    /// Null, after telling the user, when the menu cannot be loaded.
    static PopupMenu* load(MenuId id, QWidget* owner);

    /// Also in submenus. A command that the menu lacks gives its one hidden placeholder, so that setting
    /// the state of an item that a changed resource file no longer has does nothing, and says so in the log.
    QAction* item(Command command);
    QList<Command> commands() const { return m_items.keys(); }

    /// Opens the menu with that item selected and under the given point of the desktop.
    void showAt(QPoint global, Command underPointer);

signals:
    /// Emitted once the menu has closed.
    void chosen(Command command);

private:
    explicit PopupMenu(QWidget* owner);
    void fill(QMenu* menu, const QJsonArray& entries, const QList<Accelerator>& keys);

    QHash<Command, QAction*> m_items;
    QAction* m_absent = nullptr;
};

/// Empty when the table cannot be loaded.
TKRA_EXPORT QList<Accelerator> loadAccelerators(TableId id);

} // namespace tkraall
