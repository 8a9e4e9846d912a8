#pragma once

#include "addressbook/ui/address_list.h"
#include "tests/addressbook/book_window_fixture.h"

#include <QTabBar>

namespace tkrabook {

/// The open book, for the tests of the dialer and of printing.
class BookCommandTest : public BookWindowFixture {
protected:
    /// A row below those of a small book.
    static constexpr int emptySpace = 10;

    BookCommandTest() { openBook(); }

    static qint16 selectedRecord() { return rig::child<AddressList>(book(), "list")->selectedRecord(); }
    static void showTab(int index) { rig::child<QTabBar>(book(), "tabs")->setCurrentIndex(index); }

    /// The exact bytes of a key of tkraall.ini.
    static QByteArray stored(const char* key, const QString& section = "PMBook") {
        return tkraall::settings().section(section).value(key).value_or("missing").toByteArray();
    }
};

} // namespace tkrabook
