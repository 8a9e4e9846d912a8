/*
 * Works the modem setup and call statistics dialogs with keys and clicks, then compares the stored
 * settings or the address file with what was entered. In both dialogs an OK that fails must leave
 * the window open with its entries, so that a second OK can succeed. Cancel must leave the stored
 * values as they were.
 */
#include "tests/addressbook/book_command_test.h"
#include "tests/rig/modem.h"

#include <QLineEdit>
#include <QSpinBox>

namespace tkrabook {
namespace {

using ModemSetupTest = BookCommandTest;
using StatisticsTest = BookCommandTest;

// Empties the box before typing, so an empty text leaves it blank instead of keeping the old
// value. Boxes that show names, such as months, are filled in the same way.
void enter(const QWidget* dialog, const QString& name, const QString& text) {
    auto* box = rig::child<QSpinBox>(dialog, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

TEST_F(ModemSetupTest, OkStoresTheChoiceAndStaysUntilThePortOpens) {
    // COM1 exists, but as an ordinary file, so opening it as a serial port has to fail. The rig's
    // modem is on COM3.
    m_folder.write("COM1", "");
    const rig::Modem modem(m_folder.path(), "COM3");
    chooseOn(emptySpace, {"Modem setup..."});
    QWidget* dialog = rig::waitForWindow("Modem Setup");
    rig::click(dialog, "ok");
    EXPECT_EQ(rig::answerMessage(), "Error opening serial device COM1 (" + m_folder.path("COM1") +
                                        ").\n\nIt is not a serial port.");
    // The choice is stored although the port did not open. The lengths are given because the
    // values contain NUL bytes, at which a plain literal would end.
    EXPECT_EQ(stored("szModemInit"), QByteArray(" \0", 2));
    EXPECT_EQ(stored("sATDP"), QByteArray("\0\0", 2));

    enter(dialog, "port", "3");
    rig::click(dialog, "pulse");
    QTest::keyClicks(rig::child(dialog, "predial"), "atx4dt");
    rig::click(dialog, "ok");
    EXPECT_FALSE(rig::findWindow("Modem Setup"));
    EXPECT_FALSE(modem.isPortOpen());
    EXPECT_EQ(stored("sATDP"), QByteArray("\1\0", 2));

    chooseOn(emptySpace, {"Modem setup..."});
    dialog = rig::waitForWindow("Modem Setup");
    // The typed atx4dt comes back without the AT and DT that the dialer adds itself.
    EXPECT_EQ(rig::child<QLineEdit>(dialog, "predial")->text(), "X4");
    EXPECT_TRUE(rig::child<QAbstractButton>(dialog, "pulse")->isChecked());
    EXPECT_EQ(rig::child<QSpinBox>(dialog, "port")->value(), 3);
    enter(dialog, "port", "2");
    rig::click(dialog, "cancel");
    EXPECT_EQ(stored("sCOM"), QByteArray("\3\0", 2));
}

TEST_F(StatisticsTest, OkStoresWhatWasChangedAndKeepsTheRest) {
    // The twelve numbers of a line all differ, so two boxes that were mixed up would show in the
    // comparison.
    const CallStatistics home{{2, 3, 2004}, {5, 6, 7}, {8, 9, 10}, {111, 12, 13}};
    const CallStatistics work{{14, 5, 2016}, {17, 18, 19}, {20, 21, 22}, {23, 24, 25}};
    _ADDRESSES expected =
        add({.lastName = "Ames", .firstName = "Ann", .home = home, .work = work}, {"1 High St", "notes"});
    chooseOn(0, {"Call statistics..."});
    QWidget* dialog = rig::waitForWindow("Call Statistics - Ann Ames");
    EXPECT_EQ(rig::child<QSpinBox>(dialog, "home date month")->text(), "Mar");
    enter(dialog, "work date month", "Dec");
    enter(dialog, "home total hours", "999");
    // Seconds left blank are stored as 0, which is why the expected total is 999:12:00.
    enter(dialog, "home total seconds", "");
    {
        const rig::ReadOnlyFolder readOnly(m_folder.path());
        rig::click(dialog, "ok");
        rig::answerMessage();
        // A failed write must not change the address in memory either.
        EXPECT_EQ(store().Address_Get(0), expected);
    }
    rig::click(dialog, "ok");
    expected.work.date.month = 12;
    expected.home.total = {999, 12, 0};
    EXPECT_EQ(onDisk(), QList<Contact>({{expected, {"1 High St", "notes"}}}));
}

TEST_F(StatisticsTest, CancelStoresNothing) {
    const _ADDRESSES before = add({.lastName = "Ames"});
    chooseOn(0, {"Call statistics..."});
    QWidget* dialog = rig::waitForWindow("Call Statistics - Ames");
    enter(dialog, "home total hours", "5");
    rig::click(dialog, "cancel");
    EXPECT_EQ(onDisk().first().address, before);
}

} // namespace
} // namespace tkrabook
