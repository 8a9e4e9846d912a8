/*
 * Drives the address book's window with mouse clicks, keys and context menus, and checks the list,
 * the status line and what reached the files. Tests start on an empty data folder, may add
 * addresses through the store, and open the window with openBook, which list, column and status
 * need. column and status tell what the window shows, while onDisk opens a second store on the
 * same folder, so a change held only in memory does not pass there. Staged write failures last as
 * long as the scope of their rig object.
 */
#include "addressbook/core/book_settings.h"
#include "platform/ui/placement.h"
#include "tests/addressbook/book_window_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

namespace tkrabook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BookWindowTest : public BookWindowFixture {
protected:
    // Walks the tabs and clicks the one whose text is equal. A text that fits no tab clicks
    // nothing and leaves the former tab open, so a misspelt name shows only in later checks.
    static void clickTab(const QString& text) {
        auto* tabs = rig::child<QTabBar>(book(), "tabs");
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->tabText(index) == text)
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        }
    }

    static QAction* item(QMenu* menu, Command command) {
        return static_cast<tkraall::PopupMenu*>(menu)->item(command);
    }

    static QWidget* entry() { return rig::waitForWindow("Address Entry"); }
    static QLineEdit* field(const QString& name) { return rig::child<QLineEdit>(entry(), name); }
    static QPlainTextEdit* box(const QString& name) { return rig::child<QPlainTextEdit>(entry(), name); }
};

TEST_F(BookWindowTest, EachTabShowsItsLettersAndTheStatusLineCountsThem) {
    // Accented letters file under their base letter: çelik under C, Łukasz under L, Ørsted and
    // Öztürk under O. The empty name, 3M and Σωκράτης begin with no letter from A to Z, so of the
    // tabs below only A-Z lists them.
    for (const char* name : {"Walker", "de Vries", "", "3M", "Underwood", "Xu", "Öztürk", "Moss", "nash",
                             "Zimmer", "çelik", "Vance", "Łukasz", "Ørsted", "Σωκράτης"})
        add({.lastName = name});
    openBook();

    const std::pair<QString, QStringList> tabs[] = {
        {"C-D", {"çelik", "de Vries"}},
        {"K-L", {"Łukasz"}},
        {"M-N", {"Moss", "nash"}},
        {"O-P", {"Ørsted", "Öztürk"}},
        {"U-W", {"Underwood", "Vance", "Walker"}},
        {"X-Z", {"Xu", "Zimmer"}},
        {"A-B", {}},
        {"A-Z",
         {"", "3M", "çelik", "de Vries", "Łukasz", "Moss", "nash", "Ørsted", "Öztürk", "Underwood", "Vance",
          "Walker", "Xu", "Zimmer", "Σωκράτης"}},
    };
    for (const auto& [tab, names] : tabs) {
        clickTab(tab);
        EXPECT_EQ(column(), names) << tab;
        EXPECT_EQ(status(), QString("%1 of 15 addresses displayed.").arg(names.size()));
    }

    // A-Z was clicked last, and one step back from it is X-Z. Young joins the open tab at its
    // sorted place; Ames belongs elsewhere and changes just the total, from 15 to 17.
    QTest::keyClick(list(), Qt::Key_PageUp, Qt::ControlModifier);
    add({.lastName = "Young"});
    add({.lastName = "Ames"});
    EXPECT_THAT(column(), ElementsAre("Xu", "Young", "Zimmer"));
    EXPECT_EQ(status(), "3 of 17 addresses displayed.");
}

TEST_F(BookWindowTest, CopyingFromAListThatShowsNoAddressCopiesNothing) {
    openBook();
    QApplication::clipboard()->setText("kept");
    // The same steps meet an empty book, a tab without a match, and at last a tab that shows
    // Walker. That last pass proves that the copy keys do reach the list, so the untouched
    // clipboard before it means something.
    const auto copyAll = [] {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, {20, 60});
        QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(list(), Qt::Key_Insert, Qt::ControlModifier);
    };
    copyAll();
    add({.lastName = "Walker"});
    clickTab("A-B");
    copyAll();
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");

    clickTab("U-W");
    copyAll();
    EXPECT_EQ(QApplication::clipboard()->text(), "Walker");
}

TEST_F(BookWindowTest, EverySortCommandSortsByItsOwnColumnAndByValue) {
    // Each entry gives one address the smallest value of its column. Several would sort wrongly as
    // text or by their first part: 99 hours comes before 100, 9:05 before 10:00, and 31 December
    // 1995 before 15 March 1996 though its day and month are larger.
    const std::pair<QStringList, std::function<void(_ADDRESSES&)>> makeSmallest[] = {
        {{"Last name"}, [](auto& a) { a.lastName = "Äaron"; }},
        {{"First name"}, [](auto& a) { a.firstName = ""; }},
        {{"Organization"}, [](auto& a) { a.organization = "a"; }},
        {{"Home phone"}, [](auto& a) { a.homePhone = "a"; }},
        {{"Business phone"}, [](auto& a) { a.workPhone = "a"; }},
        {{"Fax"}, [](auto& a) { a.faxPhone = "a"; }},
        {{"E-mail"}, [](auto& a) { a.email = "a"; }},
        {{"Home calls", "Date"},
         [](auto& a) {
             a.home.date = {31, 12, 1995};
         }},
        {{"Home calls", "Time"},
         [](auto& a) {
             a.home.time = {9, 5, 0};
         }},
        {{"Home calls", "Duration"},
         [](auto& a) {
             a.home.duration = {99, 0, 0};
         }},
        {{"Home calls", "Total"},
         [](auto& a) {
             a.home.total = {99, 59, 59};
         }},
        {{"Work calls", "Date"},
         [](auto& a) {
             a.work.date = {28, 2, 1996};
         }},
        {{"Work calls", "Time"},
         [](auto& a) {
             a.work.time = {9, 59, 59};
         }},
        {{"Work calls", "Duration"},
         [](auto& a) {
             a.work.duration = {2, 0, 0};
         }},
        {{"Work calls", "Total"}, [](auto& a) { a.work.total = {}; }},
    };
    const CallStatistics calls{{15, 3, 1996}, {10, 0, 0}, {100, 0, 0}, {100, 0, 0}};
    int number = 0;
    for (const auto& [path, change] : makeSmallest) {
        // The extension carries the entry's position in the table, so the first row after a sort
        // tells which address won.
        _ADDRESSES address{noRecord, 1,  "abel", "b",  "", "b", "b", "b", "b", QString::number(number++),
                           "b",      "", calls,  calls};
        change(address);
        add(address);
    }
    openBook();

    constexpr int extensionColumn = 5;
    qint16 sSortField = 0;
    for (const auto& [path, change] : makeSmallest) {
        chooseOn(0, QStringList("Sort by") + path);
        EXPECT_EQ(column(extensionColumn).first(), QString::number(sSortField)) << path.join(' ');
        // The table must keep the order of SortField, since one counter serves both checks. It
        // moves on here, after the row check has used it.
        EXPECT_EQ(readSortField(tkraall::settings()), static_cast<SortField>(sSortField++));
    }
}

TEST_F(BookWindowTest, ItComesBackAsItWasLeftAndTellsTheMainProgramOnce) {
    struct Main : QObject {
        void customEvent(QEvent* event) override { notices += static_cast<AppletStateEvent*>(event)->isOpen; }
        QList<bool> notices;
    } main;
    tkraall::TKRA_SaveMainHWND(&main);

    restoreGeometry(*openBook(), {100, 50, 600, 400});
    // A second start with the window already open must not announce it again: the notices hold one
    // true for opening and one false for F3.
    Dialer_Start();
    EXPECT_EQ(status(), "0 of 0 addresses displayed.");
    chooseOn(0, {"Sort by", "Work calls", "Date"});
    activate(book());
    QTest::keyClick(list(), Qt::Key_F3);
    rig::settle();
    EXPECT_THAT(main.notices, ElementsAre(true, false));

    EXPECT_EQ(storedGeometry(*openBook()), (StoredRect{100, 50, 600, 400}));
    EXPECT_TRUE(item(openMenuOn(0), CMD_SORT_WORK_DATE)->isChecked());
    // Shutting down while maximized still stores the normal rectangle, 100, 50, 600, 400, and not
    // the size of the screen.
    book()->showMaximized();
    tkrabook_shutdown();
    std::array<qint16, 5> placement{};
    GuiProfileReadData(tkraall::settings().section("PMBook"), "PMBook", placement);
    EXPECT_THAT(placement, ElementsAre(100, 50, 600, 400, 0));
    // main lives on this test's stack, so its pointer must be withdrawn before it goes.
    tkraall::TKRA_SaveMainHWND(nullptr);
}

TEST_F(BookWindowTest, TheMenuActsOnTheRowItWasOpenedOnAndOnlyYesDeletes) {
    add({.lastName = "Cole", .firstName = "Cy"});
    add({.lastName = "Ames", .firstName = "Al"});
    add({.lastName = "Bell"});
    openBook();

    QMenu* onNothing = openMenuOn(5);
    for (const Command command : {CMD_EDIT_ADDRESS, CMD_DELETE_ADDRESS, CMD_DIAL})
        EXPECT_FALSE(item(onNothing, command)->isEnabled()) << command;
    onNothing->close();

    // Sorted, the rows are Ames, Bell and Cole, though Cole was stored first. Row 2 must therefore
    // lead to Cole by its record and not by its position in the store.
    chooseOn(2, {"Delete"});
    EXPECT_EQ(rig::answerMessage("No"), "Delete Cy Cole's address?");
    chooseOn(2, {"Delete"});
    QTest::keyClick(openMessageBoxes().first(), Qt::Key_Escape);
    rig::settle();
    {
        const rig::FullDisk full;
        chooseOn(2, {"Delete"});
        rig::answerMessage("Yes");
        EXPECT_TRUE(rig::answerMessage().startsWith("Error writing address."));
    }
    EXPECT_EQ(status(), "3 of 3 addresses displayed.");

    // Up moves from Cole to Bell, and Shift+F10 opens the menu on that row by keyboard. Bell has
    // no first name, hence the two spaces in the question.
    QTest::keyClick(list(), Qt::Key_Up);
    QTest::keyClick(list(), Qt::Key_F10, Qt::ShiftModifier);
    rig::choose({"Delete"});
    EXPECT_EQ(rig::answerMessage("Yes"), "Delete  Bell's address?");
    EXPECT_THAT(column(), ElementsAre("Ames", "Cole"));
    EXPECT_EQ(status(), "2 of 2 addresses displayed.");
    EXPECT_EQ(onDisk().size(), 2);
}

TEST_F(BookWindowTest, ANewAddressIsTypedInFieldByFieldAndSurvivesAFailedSave) {
    openBook();
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    activate(entry());
    EXPECT_FALSE(rig::child(entry(), "add")->isEnabled());
    // The mnemonics of Print... and Add, both disabled, type nothing.
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_D})
        QTest::keyClick(entry()->windowHandle(), key, Qt::AltModifier);
    EXPECT_EQ(field("lastName")->text(), "");
    // Each text goes to whatever has the focus, so a changed tab order fails here. The \r presses
    // Enter in the address box and is stored as \n.
    for (const char* text :
         {"Smith", "Ann", "Dr", "Acme", "h", "f", "w", "x", "e", "12 Main St\rLeeds", "note"}) {
        QTest::keyClicks(entry()->focusWidget(), text);
        QTest::keyClick(entry()->focusWidget(), Qt::Key_Tab);
    }
    for (const rig::WriteFailure failure : rig::writeFailures) {
        const rig::FailingWrites failing(failure, m_folder.path());
        rig::click(entry(), "add");
        EXPECT_TRUE(rig::answerMessage().startsWith("Error writing address.")) << failure;
        EXPECT_EQ(rig::messages(), QStringList()) << failure;
    }
    EXPECT_THAT(column(), IsEmpty());
    EXPECT_THAT(onDisk(), IsEmpty());
    rig::click(entry(), "add");

    EXPECT_THAT(onDisk(),
                ElementsAre(Contact{{0, 1, "Smith", "Ann", "Dr", "Acme", "h", "f", "w", "x", "e", "1"},
                                    {"12 Main St\nLeeds", "note"}}));
    QStringList row;
    for (int number = 0; number < 16; ++number)
        row += column(number);
    const QString date = tkraall::national().fullDate(1995, 1, 1);
    EXPECT_EQ(row.join('|'),
              "Smith|Ann|Acme|h|w|x|f|e" + ('|' + date + "|00:00:00|00:00:00|00:00:00").repeated(2));
}

TEST_F(BookWindowTest, AnEditChangesOnlyWhatWasEdited) {
    // Content that a careless round trip would alter: a no-break space, which
    // QPlainTextEdit::toPlainText gives back as a plain space, a blank line, and a character
    // outside Latin-1. The edit below touches just the last name, and all this must come back
    // unchanged.
    Contact contact{{.lastName = "Ames", .organization = QString(100, 'o')}, {"", "1\u00A0km\n\n山"}};
    contact.address.work.total = {120, 5, 3};
    ASSERT_TRUE(store().Address_Put(contact));
    openBook();

    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(box("address")->toPlainText(), "");
    QTest::keyClicks(field("lastName"), "Nobody");
    rig::click(entry(), "cancel");
    EXPECT_THAT(onDisk(), ElementsAre(contact));

    chooseOn(0, {"Edit..."});
    QTest::keyClicks(field("lastName"), "Young");
    rig::click(entry(), "add");
    contact.address.lastName = "Young";
    // The texts move to a fresh section with each edit, so that a crash cannot tear record and texts apart.
    contact.address.pINI = store().Address_Get(0).pINI;
    EXPECT_THAT(onDisk(), ElementsAre(contact));
    EXPECT_THAT(sectionNames(), ElementsAre(contact.address.pINI));
    EXPECT_THAT(column(), ElementsAre("Young"));
}

TEST_F(BookWindowTest, AFieldTakesNoMoreThanItsRecordHolds) {
    openBook();
    chooseOn(0, {"New address..."});
    QTest::keyClicks(field("title"), "Professor Dr");
    EXPECT_EQ(field("title")->text(), "Professor ");
    for (int count = 0; count < 35; ++count) {
        field("lastName")->insert("山");
        field("firstName")->insert("é");
    }
    // Inserted in one piece, a text that does not fit is refused whole; typed key by key, like the
    // title above, it fills the field up to its limit.
    field("extension")->insert("pasted and too long");
    EXPECT_EQ(field("extension")->text(), "");

    rig::click(entry(), "add");
    EXPECT_EQ(onDisk().value(0).address.lastName, QString(11, u'山'));
    EXPECT_EQ(onDisk().value(0).address.firstName, QString(35, u'é'));
}

} // namespace
} // namespace tkrabook
