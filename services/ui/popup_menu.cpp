/*
 * Builds popup menus from JSON descriptions in the resource module. load reads the description,
 * and fill walks its entries, calling itself for submenus and recording the actions by command in
 * m_items. item and showAt then find the actions there, and a choice leaves through the chosen
 * signal.
 */
#include "services/ui/popup_menu.h"

#include "platform/ui/controls.h"
#include "services/ui/services.h"
#include "tkraall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tkraall {
namespace {

// Text that does not parse gives a null document, whose members read as empty or 0, so callers
// need only test for emptiness.
QJsonDocument readJson(const QString& folder, int id) {
    return QJsonDocument::fromJson(services().module.read(folder, id));
}

/// The key is only shown: the window itself answers to it, whether or not the menu is open.
QString captionOf(const QJsonValue& entry, const QList<Accelerator>& keys) {
    // The key written in the entry is a fallback: an accelerator for the same command replaces it,
    // and the last match wins.
    QString key = entry["key"].toString();
    for (const Accelerator& accelerator : keys) {
        if (accelerator.command == entry["id"].toInt())
            key = accelerator.key.toString(QKeySequence::NativeText);
    }
    // The tab makes Qt set the key apart from the text, in the column for shortcuts.
    return mnemonic(entry["text"].toString()) + (key.isEmpty() ? key : '\t' + key);
}

} // namespace

PopupMenu::PopupMenu(QWidget* owner) : QMenu(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
}

PopupMenu* PopupMenu::load(MenuId id, QWidget* owner) {
    if (!LoadModule())
        return nullptr;
    const QJsonDocument description = readJson("menus", id);
    const QJsonArray entries = description["items"].toArray();
    if (entries.isEmpty()) {
        MBox(owner, "ok", "e", 0, {}, "Error loading popup menu.");
        return nullptr;
    }
    auto* menu = new PopupMenu(owner);
    const bool hasKeys = description["keys"].toInt() == TABLE_NOTE_KEYS;
    menu->fill(menu, entries, hasKeys ? loadAccelerators(TABLE_NOTE_KEYS) : QList<Accelerator>());
    return menu;
}

// menu is where the entries go, but the actions are recorded in and connected to this, the top
// menu. Submenus thus share one m_items and one chosen signal.
void PopupMenu::fill(QMenu* menu, const QJsonArray& entries, const QList<Accelerator>& keys) {
    for (const QJsonValue entry : entries) {
        // An entry that is not an object, such as null, stands for a separator.
        if (!entry.isObject()) {
            menu->addSeparator();
            continue;
        }
        const auto command = static_cast<Command>(entry["id"].toInt());
        QAction* action = nullptr;
        if (entry["items"].isArray()) {
            QMenu* submenu = menu->addMenu(captionOf(entry, keys));
            fill(submenu, entry["items"].toArray(), keys);
            // The submenu's own action takes the place of a plain item's, so its state can be set
            // by command too.
            action = submenu->menuAction();
        } else {
            action = menu->addAction(captionOf(entry, keys), this, [this, command] { emit chosen(command); });
        }
        action->setCheckable(entry["checkable"].toBool());
        if (entry["art"].isString())
            action->setIcon(artwork(entry["art"].toString()));
        // A missing id reads as 0 above; without this test such entries would be recorded as
        // command 0.
        if (entry["id"].isDouble())
            m_items.insert(command, action);
    }
}

QAction* PopupMenu::item(Command command) {
    if (QAction* action = m_items.value(command))
        return action;
    qWarning("The popup menu has no command %d", command);
    if (!m_absent)
        m_absent = new QAction(this);
    return m_absent;
}

void PopupMenu::showAt(QPoint global, Command underPointer) {
    QAction* action = m_items.value(underPointer);
    // actions() lists the top level only, so an item in a submenu cannot be put under the pointer.
    if (!action || !actions().contains(action)) {
        popup(global);
        return;
    }
    const int height = actionGeometry(action).height();
    // For a row 20 pixels high the menu moves 20 left and 10 up, which puts the point halfway down
    // the row and a little way in from its left edge.
    popup(global - QPoint(height, height / 2), action);
    if (action->isEnabled())
        setActiveAction(action);
}

QList<Accelerator> loadAccelerators(TableId id) {
    QList<Accelerator> accelerators;
    for (const QJsonValue entry : readJson("tables", id).array())
        accelerators.append(
            {QKeySequence(entry["key"].toString()), static_cast<Command>(entry["id"].toInt())});
    return accelerators;
}

} // namespace tkraall
