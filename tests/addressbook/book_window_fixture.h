#pragma once

#include "tests/addressbook/book_test.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace tkrabook {

/// A user at the address book's window.
class BookWindowFixture : public BookTest {
protected:
    static QWidget* openBook() {
        Dialer_Start();
        activate(book());
        return book();
    }

    /// Keys only reach the active window, and there is no window manager to give it back after a dialog.
    static void activate(QWidget* window) {
        window->activateWindow();
        rig::waitOrThrow([window] { return QApplication::activeWindow() == window; }, "the keyboard");
    }

    static QWidget* book() { return rig::waitForWindow("PM Tackoras - Address Book"); }
    static QTableView* list() { return rig::child<QTableView>(book(), "list"); }
    static QString status() { return rig::child<QLabel>(book(), "status")->text(); }

    static QStringList column(int number = 0) {
        QStringList cells;
        const QAbstractItemModel* model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cells += model->index(row, number).data().toString();
        return cells;
    }

    /// Right-clicks a row, or the empty space where it would be.
    static QMenu* openMenuOn(int row) {
        const QPoint place(20, list()->verticalHeader()->defaultSectionSize() * row + 5);
        QContextMenuEvent click(QContextMenuEvent::Mouse, place, list()->viewport()->mapToGlobal(place));
        QApplication::sendEvent(list()->viewport(), &click);
        return rig::waitForMenu();
    }

    static void chooseOn(int row, const QStringList& path) {
        openMenuOn(row);
        rig::choose(path);
    }
};

} // namespace tkrabook
