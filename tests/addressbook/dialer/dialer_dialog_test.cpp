/*
 * Dials through a test modem reached as COM1 in the data folder, and checks the dialer's display
 * and buttons, the commands the modem receives and the calls recorded in the files. A number comes
 * from keys, the keypad, a name in the dialer's lists or a row of the book. Dialling it opens the
 * port; timeCall then starts the clock, and a second click stops it and records the call. The
 * modem hands out its commands in turn, so a test takes the dial command before it compares the
 * next one.
 */
#include "addressbook/core/dialer/modem_settings.h"
#include "platform/ui/led_face.h"
#include "tests/addressbook/book_command_test.h"
#include "tests/rig/modem.h"

#include <QLineEdit>
#include <QListWidget>

namespace tkrabook {
namespace {

using testing::HasSubstr;

constexpr auto title = "Phone Dialer";
constexpr auto banner = "PRESS F1 for operator assistance…* to close dialer…";

// Expected bytes on the line: the text, LF, CR and a zero byte, so ATDT42 makes nine. The zero is
// added as a char because a string literal would end at it.
QByteArray command(const QByteArray& text) {
    return text + "\n\r" + '\0';
}

class DialerTest : public BookCommandTest {
protected:
    DialerTest() {
        ProfileChanges changes;
        ModemSettings{.sCOM = 1}.write(changes);
        EXPECT_TRUE(tkraall::settings().commit(changes));
        // Record numbers follow this order: Young 0, Ames 1, de Vriës 2. The book sorts by last
        // name, so its rows are Ames 0, de Vriës 1, Young 2. saved and selectedRecord work with
        // record numbers, chooseOn with rows.
        add({.lastName = "Young", .firstName = "Yo", .workPhone = "555-0003"});
        add({.lastName = "Ames", .firstName = "Ann", .homePhone = "(555) 0001", .workPhone = "555-0002"});
        add({.lastName = "de Vriës 911", .homePhone = "555-0004"});
    }

    static void openDialer() { chooseOn(emptySpace, {"Dial..."}); }
    static QWidget* dialer() { return rig::waitForWindow(title); }
    static QString display() { return rig::child<LedFace>(dialer(), "display")->text(); }
    static QListWidget* names(const QString& list) { return rig::child<QListWidget>(dialer(), list); }

    static void type(const QString& text) {
        for (const QChar character : text)
            QTest::keyClick(dialer()->focusWidget(), character.toLatin1());
    }
    static void press(Qt::Key key) {
        QTest::keyClick(dialer()->focusWidget(), key);
        rig::settle();
    }
    static void select(const QString& list, int row) {
        QTest::mouseClick(names(list)->viewport(), Qt::LeftButton, {},
                          names(list)->visualItemRect(names(list)->item(row)).center());
        names(list)->setFocus();
    }

    static QString enabled() {
        QStringList buttons;
        for (const char* name : {"dial", "timeCall", "pickup", "5"}) {
            if (rig::child(dialer(), name)->isEnabled())
                buttons += name;
        }
        return buttons.join(' ');
    }

    /// Dials, and times the call for at least a second.
    void timeACallTo(const QString& number) {
        type(number);
        press(Qt::Key_Return);
        // Takes the dial command off the modem, so the next wait gets the one that follows, such
        // as ATH0.
        m_modem.waitForCommand();
        rig::click(dialer(), "timeCall");
        rig::waitOrThrow([] { return !display().startsWith("Calling"); }, "the first second");
    }

    _ADDRESSES saved(int record) const { return onDisk().value(record).address; }

    rig::Modem m_modem{m_folder.path()};
};

TEST_F(DialerTest, KeysAndKeypadEnterANumber) {
    QTest::keyClick(list(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(enabled(), "5");
    // Letters become their keypad digits, a 2, D 3, y 9 and P 7; q, Z and the plus sign are
    // dropped; brackets, space and hyphen stay.
    type("1(aD) -qZ+yP0");
    EXPECT_EQ(display(), "1(23) -970");
    EXPECT_EQ(enabled(), "dial 5");
    // The two Backspaces leave 1(23) -9. End, Up and Insert are what a numeric keypad sends for 1,
    // 8 and 0 without Num Lock, and the clicked 7 completes -91807.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_End, Qt::Key_Up, Qt::Key_Insert})
        press(key);
    rig::click(dialer(), "7");
    EXPECT_EQ(display(), "1(23) -91807");
    press(Qt::Key_Escape);
    EXPECT_EQ(display(), banner);
    EXPECT_EQ(enabled(), "5");

    // Over the banner, a sign starts the number as a digit does.
    type("(555) 9");
    EXPECT_EQ(display(), "(555) 9");
    EXPECT_EQ(enabled(), "dial 5");
}

TEST_F(DialerTest, DialAndPickupWriteTheirCommandsAndSelectTheAddress) {
    // Ames has two numbers, so a choice comes first. Clearing the selection afterwards makes the
    // later check on record 1 prove that dialling selects the address.
    chooseOn(0, {"Dial..."});
    QWidget* choice = rig::waitForWindow("Dial...");
    rig::click(choice, "work");
    rig::click(choice, "ok");
    EXPECT_EQ(display(), "555-0002");
    list()->clearSelection();

    press(Qt::Key_Enter);
    EXPECT_EQ(m_modem.waitForCommand(), command("ATDT5550002"));
    EXPECT_EQ(display(), "Calling…Ann Ames");
    EXPECT_EQ(enabled(), "timeCall pickup 5");
    EXPECT_EQ(selectedRecord(), 1);
    EXPECT_TRUE(m_modem.isPortOpen());

    press(Qt::Key_Escape);
    EXPECT_EQ(m_modem.waitForCommand(), command("ATH0"));
    EXPECT_FALSE(m_modem.isPortOpen());
    EXPECT_EQ(enabled(), "dial timeCall 5");
}

TEST_F(DialerTest, DigitsInANameAreNeverDialledAndNoPortIsLeftOpen) {
    chooseOn(static_cast<int>(column().indexOf("de Vriës 911")), {"Dial..."});
    press(Qt::Key_Return);
    EXPECT_EQ(m_modem.waitForCommand(), command("ATDT5550004"));
    press(Qt::Key_Space);
    EXPECT_EQ(m_modem.waitForCommand(), command("ATH0"));
    EXPECT_EQ(display(), "Calling…de Vries 911");

    // The display still shows a name with 911 in it. Return must not dial that: the port stays
    // shut, and the next command the modem gets is the one for 42.
    press(Qt::Key_Return);
    EXPECT_FALSE(m_modem.isPortOpen());
    type("42");
    press(Qt::Key_Return);
    EXPECT_EQ(m_modem.waitForCommand(), command("ATDT42"));
    EXPECT_EQ(display(), "Calling…Unknown");
    EXPECT_EQ(selectedRecord(), noRecord);

    type("*");
    EXPECT_FALSE(rig::findWindow(title));
    EXPECT_FALSE(m_modem.isPortOpen());
    EXPECT_EQ(stored("AddrDialer"), "missing");
}

TEST_F(DialerTest, LettersInANumberDialWhatTheKeypadWouldForThem) {
    add({.lastName = "Flowers", .workPhone = "0800 FLOWERS"});
    openDialer();
    select("workNumbers",
           names("workNumbers")->row(names("workNumbers")->findItems("Flowers, ", {}).value(0)));
    // The first Return takes the number from the list with its letters, the second dials it. On
    // the keypad FLOWERS is 3569377: F 3, L 5, O 6, W 9, E 3, R 7, S 7.
    press(Qt::Key_Return);
    EXPECT_EQ(display(), "0800 FLOWERS");
    press(Qt::Key_Return);
    EXPECT_EQ(m_modem.waitForCommand(), command("ATDT08003569377"));
    EXPECT_EQ(display(), "Calling…Flowers");
    EXPECT_EQ(selectedRecord(), 3);

    // Typed, the letters become digits on the display, and the number is still theirs.
    press(Qt::Key_Escape);
    m_modem.waitForCommand();
    type("0800-flowers");
    EXPECT_EQ(display(), "0800-3569377");
    press(Qt::Key_Return);
    EXPECT_EQ(m_modem.waitForCommand(), command("ATDT08003569377"));
    EXPECT_EQ(display(), "Calling…Flowers");
}

TEST_F(DialerTest, TheListsHoldEveryAddressWhateverTheTabAndKeepTheirKeys) {
    showTab(5);
    openDialer();
    const auto textsOf = [](const QListWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts += list->item(row)->text();
        return texts;
    };
    EXPECT_EQ(textsOf(names("homeNumbers")), QStringList({"Ames, Ann", "de Vriës 911, "}));
    EXPECT_EQ(textsOf(names("workNumbers")), QStringList({"Ames, Ann", "Young, Yo"}));

    select("workNumbers", 0);
    // In a list, y searches for a name and moves on to Young; it does not enter a 9. Return then
    // just takes over the number, without opening the port.
    type("y");
    EXPECT_TRUE(display().startsWith("press f1"));
    press(Qt::Key_Return);
    EXPECT_EQ(display(), "555-0003");
    EXPECT_FALSE(m_modem.isPortOpen());

    select("homeNumbers", 0);
    rig::click(dialer(), "#");
    rig::click(rig::waitForWindow("Dial..."), "ok");
    EXPECT_EQ(display(), "(555) 0001");
    rig::click(dialer(), "dial");
    EXPECT_EQ(display(), "Calling…Ann Ames");
}

TEST_F(DialerTest, EnterChoosesTheNameThatTheKeyboardRestsOnThoughNoneIsSelected) {
    openDialer();
    // Focus by Tab gives the list a current row without selecting it, so Return must go by the
    // current row.
    names("workNumbers")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(names("workNumbers")->currentRow(), 0);
    ASSERT_THAT(names("workNumbers")->selectedItems(), testing::IsEmpty());
    press(Qt::Key_Return);
    EXPECT_EQ(display(), "555-0002");
    EXPECT_EQ(names("workNumbers")->selectedItems().value(0)->text(), "Ames, Ann");
    EXPECT_FALSE(m_modem.isPortOpen());
}

TEST_F(DialerTest, AModemThatFailsIsReportedAndNoCallIsShown) {
    openDialer();
    type("555");
    m_modem.jam();
    press(Qt::Key_Return);
    EXPECT_THAT(rig::answerMessage().toStdString(),
                testing::MatchesRegex("Error writing to device COM1 \\(/dev/pts/[0-9]+\\)\\.\n\n"
                                      "Resource temporarily unavailable\\."));
    EXPECT_FALSE(m_modem.isPortOpen());

    // Each is named with where it leads, and none of them is written to.
    m_modem.unplug();
    const QString file = m_folder.path("letter");
    m_folder.write("letter", "Dear Ann");
    const struct {
        QString target;
        QString message;
    } cases[] = {
        {file, "Error opening serial device COM1 (" + file + ").\n\nIt is not a serial port."},
        {"/dev/null", "Error opening serial device COM1 (/dev/null).\n\nIt is not a serial port."},
        {m_folder.path("unplugged"), "Error opening serial device COM1 (" + m_folder.path("unplugged") +
                                         ").\n\nNo such file or directory."},
    };
    for (const auto& [target, message] : cases) {
        // A link cannot be made over an existing name, so the former one goes first; removing it
        // leaves its target alone. The number stays on the display after each failure, so Return
        // alone dials again.
        QFile::remove(m_folder.path("COM1"));
        ASSERT_TRUE(QFile::link(target, m_folder.path("COM1")));
        press(Qt::Key_Return);
        EXPECT_EQ(rig::answerMessage(), message);
        EXPECT_EQ(display(), "555");
        EXPECT_EQ(enabled(), "dial 5");
    }
    EXPECT_EQ(m_folder.read("letter"), "Dear Ann");
}

TEST_F(DialerTest, ATimedCallGoesOnAfterPickupAndIsRecordedOnceOnItsLine) {
    showTab(5);
    openDialer();
    timeACallTo("5550002");
    EXPECT_EQ(enabled(), "timeCall pickup");
    // While the clock runs, neither key closes the dialer or hangs up. The pickup button does hang
    // up, yet the clock goes on until timeCall is clicked again.
    type("*");
    press(Qt::Key_Escape);
    EXPECT_TRUE(m_modem.isPortOpen());
    rig::click(dialer(), "pickup");
    EXPECT_EQ(m_modem.waitForCommand(), command("ATH0"));
    EXPECT_EQ(enabled(), "timeCall");

    rig::click(dialer(), "timeCall");
    EXPECT_EQ(display(), banner);
    EXPECT_EQ(enabled(), "dial 5");
    // 5550002 matches Ames's work number 555-0002 by its digits, so the call counts for the work
    // line alone. It is the first one there, hence total and duration are equal.
    const _ADDRESSES ames = saved(1);
    EXPECT_GE(ames.work.duration.inSeconds(), 1);
    EXPECT_EQ(ames.work.total, ames.work.duration);
    EXPECT_GT(ames.work.date.year, 1995);
    EXPECT_EQ(ames.home, CallStatistics());
}

TEST_F(DialerTest, ACallIsLoggedOnTheAddressItWasDialledFromAndATypedOneOnTheFirstWithItsDigits) {
    // Shares its digits with Ames's (555) 0001, so the number alone cannot tell the two apart.
    const qint16 zorn = add({.lastName = "Zorn", .firstName = "Zed", .homePhone = "555 0001"}).recordNumber;
    constexpr qint16 ames = 1;
    ASSERT_TRUE(rig::waitUntil([] { return column().contains("Zorn"); }));
    const auto dialFromRow = [] { chooseOn(static_cast<int>(column().indexOf("Zorn")), {"Dial..."}); };
    const auto dialFromList = [] {
        openDialer();
        const QList<QListWidgetItem*> items = names("homeNumbers")->findItems("Zorn, Zed", Qt::MatchExactly);
        select("homeNumbers", names("homeNumbers")->row(items.value(0)));
        press(Qt::Key_Return);
    };
    // Dialled as chosen, the call belongs to Zorn. Typed, it goes to the first address with those
    // digits, Ames, and so does a number changed by hand, even when Backspace and 1 restore the
    // same digits.
    const struct {
        const char* what;
        std::function<void()> choose;
        qint16 called;
    } cases[] = {
        {"from its row", dialFromRow, zorn},
        {"from its name in the dialer", dialFromList, zorn},
        {"typed", [] { openDialer(), type("5550001"); }, ames},
        {"chosen, then changed by hand",
         [dialFromRow] { dialFromRow(), press(Qt::Key_Backspace), type("1"); }, ames},
    };
    for (const auto& [what, choose, called] : cases) {
        const qint16 other = called == ames ? zorn : ames;
        // Totals add up over the cases, so each is compared with its value before the call and not
        // with zero.
        const int calledBefore = saved(called).home.total.inSeconds();
        const int otherBefore = saved(other).home.total.inSeconds();
        choose();
        press(Qt::Key_Return);
        EXPECT_EQ(m_modem.waitForCommand(), command("ATDT5550001")) << what;
        EXPECT_EQ(selectedRecord(), called) << what;
        rig::click(dialer(), "timeCall");
        rig::waitOrThrow([] { return !display().startsWith("Calling"); }, "the first second");
        rig::click(dialer(), "timeCall");
        EXPECT_GT(saved(called).home.total.inSeconds(), calledBefore) << what;
        EXPECT_EQ(saved(other).home.total.inSeconds(), otherBefore) << what;
        type("*");
        ASSERT_TRUE(rig::waitUntil([] { return !rig::findWindow(title); })) << what;
    }
}

TEST_F(DialerTest, ClosingDuringATimedCallAsksWhetherToRecordIt) {
    // No must come first: a Yes would leave a total in record 0, and the check for an unrecorded
    // call compares with zero.
    for (const auto& [answer, isRecorded] : {std::pair{"No", false}, {"Yes", true}}) {
        openDialer();
        timeACallTo("5550003");
        dialer()->close();
        EXPECT_TRUE(rig::answerMessage("Cancel").startsWith("Timer from previous call is still running."));
        EXPECT_EQ(enabled(), "timeCall pickup");
        dialer()->close();
        rig::answerMessage(answer);
        EXPECT_FALSE(rig::findWindow(title));
        EXPECT_FALSE(m_modem.isPortOpen());
        EXPECT_EQ(saved(0).work.total.inSeconds() > 0, isRecorded);
        EXPECT_EQ(stored("AddrDialer").size(), 10);
    }
}

TEST_F(DialerTest, AStrangersNumberIsOfferedAsANewAddress) {
    openDialer();
    timeACallTo("777");
    rig::click(dialer(), "timeCall");
    // No address has 777, so stopping the clock opens an entry window. Cancel adds no address, and
    // the line stays open, as the enabled pickup button shows.
    rig::click(rig::waitForWindow("Address Entry"), "cancel");
    EXPECT_EQ(onDisk().size(), 3);
    EXPECT_EQ(enabled(), "dial pickup 5");

    timeACallTo("777-1");
    dialer()->close();
    rig::answerMessage("Yes");
    QWidget* entry = rig::waitForWindow("Address Entry");
    auto* home = rig::child<QLineEdit>(entry, "homePhone");
    // The number is offered as a home phone. Moving it to the work field must move the call's
    // statistics along with it.
    rig::child<QLineEdit>(entry, "workPhone")->setText(home->text());
    home->clear();
    rig::click(entry, "add");
    EXPECT_FALSE(rig::findWindow(title));
    EXPECT_EQ(saved(3).lastName, "New Number");
    EXPECT_EQ(saved(3).workPhone, "777-1");
    EXPECT_GE(saved(3).work.total.inSeconds(), 1);
    EXPECT_EQ(saved(3).home, CallStatistics());
}

TEST_F(DialerTest, ACallThatCannotBeStoredIsReportedAndChangesNoRow) {
    openDialer();
    timeACallTo("5550003");
    // With the folder read-only the save fails. The address in memory must then stay as it was
    // too, or the book would show a call that the files do not have.
    const rig::ReadOnlyFolder readOnly(m_folder.path());
    rig::click(dialer(), "timeCall");
    EXPECT_THAT(rig::answerMessage().toStdString(), HasSubstr("tkraadd.dat"));
    EXPECT_EQ(store().Address_Get(0).work, CallStatistics());
    EXPECT_EQ(enabled(), "dial pickup 5");
}

TEST_F(DialerTest, ExitUnderTheTimersQuestionClosesThePort) {
    openDialer();
    timeACallTo("5550003");
    // The question is still open when the program shuts down, so shutdown has to close both it and
    // the port.
    dialer()->close();
    tkrabook_shutdown();
    EXPECT_EQ(rig::messages(), QStringList());
    EXPECT_FALSE(m_modem.isPortOpen());
}

} // namespace
} // namespace tkrabook
