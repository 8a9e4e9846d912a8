/*
 * Finds this process's windows, menus and message boxes and works them with simulated mouse
 * clicks. The waiting functions handle events until the thing is there and then look it up again
 * for the caller. Those that click settle afterwards, so that the effects can be checked at once.
 */
#include "tests/rig/widgets.h"

#include "platform/ui/message_box.h"

#include <QApplication>
#include <QPointer>

namespace rig {
namespace {

// Cuts the shortcut after the tab and the mnemonic marks: "&Open\tCtrl+O" becomes "Open".
QString plainCaption(const QString& text) {
    return text.section('\t', 0, 0).remove('&');
}

QAction* itemOf(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (plainCaption(action->text()) == text && action->isEnabled())
            return action;
    }
    throw std::runtime_error("no enabled menu item " + text.toStdString());
}

} // namespace

QWidget* findWindow(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    }
    return nullptr;
}

QWidget* waitForWindow(const QString& title) {
    waitOrThrow([&title] { return findWindow(title) != nullptr; }, "the window " + title);
    return findWindow(title);
}

QMenu* waitForMenu() {
    const auto open = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    waitOrThrow([&open] { return open() != nullptr; }, "a menu");
    return open();
}

void click(const QWidget* window, const QString& buttonName) {
    auto* button = child<QAbstractButton>(window, buttonName);
    // Near the left edge, since a stretched check box does not answer in its middle.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
    settle();
}

void choose(const QStringList& path) {
    for (const QString& text : path) {
        // An open submenu is the active popup, so each text is looked up in the innermost menu.
        QMenu* menu = waitForMenu();
        QAction* item = itemOf(menu, text);
        // Fetched before the click, which closes the menu if the item has no submenu.
        const QMenu* submenu = item->menu();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        if (submenu)
            waitOrThrow([submenu] { return submenu->isVisible(); }, "the submenu " + text);
    }
    settle();
}

QStringList messages() {
    settle();
    QStringList texts;
    for (const QMessageBox* box : openMessageBoxes())
        texts += box->text();
    return texts;
}

QString answerMessage(const QString& button) {
    waitOrThrow([] { return !openMessageBoxes().isEmpty(); }, "a message box");
    const QMessageBox* box = openMessageBoxes().first();
    // Copied before the click, since that may close and delete the box.
    QString text = box->text();
    for (QAbstractButton* candidate : box->buttons()) {
        if (plainCaption(candidate->text()) == button) {
            QTest::mouseClick(candidate, Qt::LeftButton);
            settle();
            return text;
        }
    }
    throw std::runtime_error("no button " + button.toStdString() + " under: " + text.toStdString());
}

void deleteStrayDialogs() {
    settle();
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Deleting a window deletes its child dialogs too, which may come later in this list. Their
    // QPointer is then null and they are skipped. Windows without WA_DeleteOnClose belong to
    // someone else and stay.
    for (const QPointer<QWidget>& window : QList<QPointer<QWidget>>(windows.begin(), windows.end())) {
        if (window && window->testAttribute(Qt::WA_DeleteOnClose))
            delete window;
    }
}

} // namespace rig
