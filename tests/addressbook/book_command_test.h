#pragma once

#include "addressbook/ui/address_list.h"
#include "tests/addressbook/book_test.h"

#include <QContextMenuEvent>
#include <QTabBar>

namespace tkrabook {

/// The open book, for the tests of what its commands lead to.
class BookCommandTest : public BookTest {
protected:
    static constexpr int emptySpace = -1;

    BookCommandTest() { Dialer_Start(); }

    static QWidget* book() { return library().window; }
    static AddressList* list() { return rig::child<AddressList>(book(), "list"); }
    static void showTab(int index) { book()->findChild<QTabBar*>()->setCurrentIndex(index); }

    /// Opens the menu on a row, and clicks through it.
    static void chooseOn(int row, const QStringList& path) {
        QWidget* rows = list()->viewport();
        const QPoint place(5, row == emptySpace ? rows->height() - 2 : list()->rowViewportPosition(row) + 5);
        QContextMenuEvent request(QContextMenuEvent::Mouse, place, rows->mapToGlobal(place));
        QApplication::sendEvent(rows, &request);
        rig::choose(path);
    }

    static ProfileSection settings(const QString& section = "PMBook") {
        return tkraall::settings().section(section);
    }
    static QByteArray stored(const char* key, const QString& section = "PMBook") {
        return settings(section).value(key).value_or("missing").toByteArray();
    }
};

} // namespace tkrabook
