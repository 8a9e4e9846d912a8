/*
 * Drives the calculator's window with simulated keys and clicks, then reads its labels, tape,
 * clipboard, stored settings and printed pages. The fixture starts the services before a test and
 * stops them after it, and open() has to come before the helpers that use m_window. Saving,
 * resizing and closing may finish later than the key that caused them, so the tests wait for these
 * with waitUntil(). The last test needs no window and asks keyFor() directly.
 */
#include "calculator/core/saved_state.h"
#include "calculator/ui/keys.h"
#include "tests/rig/print_server.h"
#include "tests/rig/services_test.h"
#include "tkracalc.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

namespace tkracalc {
namespace {

// Builds the tape text that the calculator would write: "7 +" gets 17 spaces in front and a line
// end. A text longer than 20 characters is left whole.
QString lines(const QStringList& texts) {
    QString tape;
    for (const QString& text : texts)
        tape += text.rightJustified(20) + '\n';
    return tape;
}

class CalculatorTest : public rig::ServicesTest {
protected:
    CalculatorTest() { start(); }
    ~CalculatorTest() override { stop(); }

    // Finds the window anew each time, as the one from before a switchOff() is no longer valid to
    // use. A failed ASSERT in a helper leaves only the helper, not the test.
    void open() {
        TKRA_Calc();
        m_window = rig::waitForWindow("Calculator");
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }

    // The keys go to the window, and Qt passes them to the widget with the focus. The same call
    // therefore works the keypad or writes a remark on the tape.
    void type(const QString& keys) {
        for (const QChar key : keys)
            QTest::keyClick(m_window->windowHandle(), key.toLatin1());
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(m_window->windowHandle(), key, modifiers);
    }

    void switchOff() {
        rig::click(m_window, "Off");
        ASSERT_TRUE(rig::waitUntil([] { return !rig::findWindow("Calculator"); }));
    }

    // Activates the window first, because Alt+A has to reach the calculator. It returns after the
    // click on print, without waiting for the job.
    void startPrinting() {
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
        press(Qt::Key_A, Qt::AltModifier);
        rig::choose({"Print..."});
        rig::click(rig::waitForWindow("Print Tape"), "print");
    }

    QString shown(const QString& name = "display") const {
        return rig::child<QLabel>(m_window, name)->text();
    }
    QPlainTextEdit* tape() const { return rig::child<QPlainTextEdit>(m_window, "tape"); }
    static SavedState stored() { return readSettings<SavedState>(tkraall::settings()); }

    QWidget* m_window = nullptr;
};

TEST_F(CalculatorTest, TheKeyboardPressesTheKeys) {
    open();
    // These are the keys of a numeric keypad without Num Lock: End is 1, Down 2, Page Down 3 and
    // so on, with Delete as the point and Insert as 0. The 5 is not among them, hence 12346.7890.
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right,
                              Qt::Key_Delete, Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Insert})
        press(key);
    EXPECT_EQ(shown(), "12346.7890");
    press(Qt::Key_Escape);
    type("2000");
    press(Qt::Key_Backspace);
    type("*5");
    EXPECT_EQ(shown("indicator"), "x");
    press(Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(shown(), "10");

    // Ctrl+M adds the 10 on display to memory and Alt+M takes the 3 away, which leaves 7. The sum
    // 3+7 then gives 10.
    press(Qt::Key_M, Qt::ControlModifier);
    type("3");
    press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(shown("memoryLamp"), "M");
    type("+m");
    EXPECT_EQ(rig::child<QPushButton>(m_window, "Memory")->text(), "Mc");
    press(Qt::Key_Enter);
    EXPECT_EQ(shown(), "10");

    type("/0=");
    EXPECT_EQ(rig::answerMessage(), "Divide by zero");
    EXPECT_EQ(shown(), "0");
}

TEST_F(CalculatorTest, ALongResultShrinksThenScrollsAndIsCopiedWhole) {
    open();
    const auto* amount = rig::child<QLabel>(m_window, "display");
    const QScrollBar* bar = m_window->findChild<QScrollArea*>()->horizontalScrollBar();
    // Twenty digits must still fit by shrinking: nothing to scroll, and a label no narrower than
    // its text needs.
    type(QString(20, '9'));
    rig::settle();
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_GE(amount->width(), amount->sizeHint().width());

    // Each "*=" squares the amount, so 20 digits become 40 and then 80. The bar at 0 shows the
    // leading digits first.
    type("*=*=");
    EXPECT_TRUE(rig::waitUntil([bar] { return bar->isVisible(); }));
    EXPECT_EQ(bar->value(), 0);
    press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().size(), 80);
}

TEST_F(CalculatorTest, TheTapeRecordsWhileItIsOutAndSparesStampsAndRemarks) {
    open();
    const int narrow = m_window->width();
    // The "1 +" is entered while the tape is in, so it must not appear on it.
    type("1+t");
    EXPECT_TRUE(rig::waitUntil([&] { return m_window->width() == 2 * narrow; }));
    type("2+-");
    press(Qt::Key_S, Qt::ControlModifier);
    // The stamp now stands last, so this operator may not amend "2 -" above it. It adds a line
    // with the subtotal 1+2 = 3.
    type("*");
    press(Qt::Key_Tab);
    // The remark ends like a line of the calculator's own, yet the "/" must leave it alone and
    // start a new line. Only the "+" after that amends, turning "3 ÷" into "3 +".
    type("for 12 +");
    press(Qt::Key_Tab);
    type("/+t4=");
    EXPECT_TRUE(rig::waitUntil([&] { return m_window->width() == narrow; }));
    EXPECT_THAT(tape()->toPlainText().toStdString(),
                testing::MatchesRegex(" {17}2 -\n[0-9]+.. ..., [0-9]{4} \\([0-9:]+.m\\)\n {17}3 x\n"
                                      "for 12 \\+\n {17}3 \\+\n"));
    EXPECT_EQ(shown(), "7");
}

TEST_F(CalculatorTest, InALargeFontTheTapeComesOutNoFurtherThanTheScreen) {
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 3);
    QApplication::setFont(large);
    open();
    const int narrow = m_window->width();
    const QRect available = m_window->screen()->availableGeometry();
    // At the right edge there is no room to grow, so the window has to move left for the tape to
    // come out.
    m_window->move(available.right() - narrow, m_window->y());
    type("t");
    ASSERT_TRUE(rig::waitUntil([&] { return m_window->width() > narrow; }));
    EXPECT_LT(m_window->width(), 2 * narrow);
    EXPECT_TRUE(available.contains(m_window->frameGeometry()));
    EXPECT_TRUE(tape()->isVisible());
}

TEST_F(CalculatorTest, AKeyClickedWhileTheTapeHasTheFocusTakesTheKeyboardBack) {
    open();
    type("t");
    tape()->setFocus();
    type("a");
    // The click has to move the focus as well as enter the 7; otherwise the "+" would be written
    // into the tape as text.
    rig::click(m_window, "7");
    type("+");
    EXPECT_EQ(tape()->toPlainText(), "a\n" + lines({"7 +"}));
    EXPECT_EQ(shown("indicator"), "+");
}

TEST_F(CalculatorTest, AMenuThatIsClosedGivesTheKeyboardBackToTheKeypad) {
    open();
    type("1");
    for (const Qt::Key menu : {Qt::Key_K, Qt::Key_A}) {
        press(menu, Qt::AltModifier);
        // This Escape may close only the menu. If it reached the keypad, it would clear the 1 and
        // the display would end as 2, not 12.
        QTest::keyClick(rig::waitForMenu(), Qt::Key_Escape);
        ASSERT_TRUE(rig::waitUntil([] { return !QApplication::activePopupWidget(); }));
    }
    type("2");
    EXPECT_EQ(shown(), "12");
    press(Qt::Key_Escape);
    EXPECT_EQ(shown(), "0");
}

TEST_F(CalculatorTest, AnOperatorChangeAltersOnlyTheLineThatTheCalculatorWroteLast) {
    ProfileChanges changes;
    SavedState{.szCalcTape = lines({"9 x"})}.write(changes);
    ASSERT_TRUE(tkraall::settings().commit(changes));
    open();
    // The "+" is not recorded, so the stored "9 x" is still the last line when "-" comes. It looks
    // like a line to amend, but this run did not write it.
    type("9+t-");
    EXPECT_EQ(tape()->toPlainText(), lines({"9 x", "9 -"})) << "the tape was folded in for the +";
    type("*");
    EXPECT_EQ(tape()->toPlainText(), lines({"9 x", "9 x"}));

    press(Qt::Key_R, Qt::ControlModifier);
    type("-");
    EXPECT_EQ(tape()->toPlainText(), lines({"9 x", "9 -"})) << "after Recall";

    // The remark is typed and deleted again, so the text is as before, but the edit alone must
    // stop the next operator from amending the line.
    press(Qt::Key_Tab);
    type("x");
    press(Qt::Key_Backspace);
    press(Qt::Key_Tab);
    type("+");
    EXPECT_EQ(tape()->toPlainText(), lines({"9 x", "9 -", "9 +"})) << "after an edit";
}

TEST_F(CalculatorTest, RecallBringsBackTheLastClosingThoughWorkIsSavedMeanwhile) {
    open();
    type("t6/");
    switchOff();
    // The tape is stored with ÷ as byte 0xF6, its place in code pages 437 and 850, and with a
    // closing zero byte. The explicit length 5 keeps that zero in the comparison.
    EXPECT_EQ(tkraall::settings().section("PMCalc").value("szCalcTape")->toByteArray(),
              QByteArray(17, ' ') + QByteArray("6 \xF6\n\0", 5));

    open();
    tape()->setFocus();
    tape()->selectAll();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), lines({"6 ÷"}));
    // Moving the cursor drops the selection, and without one Ctrl+C clears the tape instead of
    // copying.
    press(Qt::Key_Right);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(tape()->toPlainText(), "");
    type("new");
    // Waits until the new text is in the settings, to prove that this saving does not replace the
    // tape that Recall brings back.
    EXPECT_TRUE(rig::waitUntil([] { return stored().szCalcTape == "new"; }));
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(tape()->toPlainText(), lines({"6 ÷"}));
}

TEST_F(CalculatorTest, UndoInTheTapeTakesBackAClearOrARecall) {
    open();
    type("t6/2=");
    const QString worked = tape()->toPlainText();
    // Three lines, "6 ÷", "2 =" and "3", and the empty block after the last line end.
    ASSERT_EQ(tape()->document()->blockCount(), 4) << worked;

    press(Qt::Key_C, Qt::ControlModifier); // meant as a copy
    ASSERT_EQ(tape()->toPlainText(), "");
    tape()->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tape()->toPlainText(), worked);

    press(Qt::Key_R, Qt::ControlModifier); // the tape of the last closing: none yet
    ASSERT_EQ(tape()->toPlainText(), "");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tape()->toPlainText(), worked);
    EXPECT_TRUE(rig::waitUntil([&worked] { return stored().szCalcTape == worked; }));
}

TEST_F(CalculatorTest, KeepsItsStateEvenWhileItCannotBeSaved) {
    open();
    type("7.25");
    rig::click(m_window, "Memory plus");
    // Each failure meets work that has not been saved yet.
    const std::tuple<rig::WriteFailure, const char*, const char*> steps[] = {
        {rig::WriteFailure::FullDisk, "f1250+", "12.50"},
        {rig::WriteFailure::ReadOnlyFolder, "2125+", "21.25"},
    };
    for (const auto& [failure, keys, amount] : steps) {
        if (!rig::findWindow("Calculator"))
            open();
        type(keys);
        const QByteArray before = m_folder.read("tkraall.ini");
        {
            const rig::FailingWrites failing(failure, m_folder.path());
            switchOff();
            EXPECT_TRUE(rig::answerMessage().contains("tkraall.ini")) << failure;
            // The file could not be written, so the amount shown here can only come from what the
            // program still holds in memory.
            open();
            EXPECT_EQ(shown(), amount) << failure;
            switchOff();
            EXPECT_EQ(m_folder.read("tkraall.ini"), before) << failure;
        }
        // Writing works again, and this closing must save what was held back, without a message.
        open();
        switchOff();
        EXPECT_EQ(rig::messages(), QStringList()) << failure;
        EXPECT_NE(m_folder.read("tkraall.ini"), before) << failure;
    }
    // Ends the calculator and restarts the services, so that what follows has to be read back from
    // the file.
    tkracalc_shutdown();
    stop();
    start();
    open();
    EXPECT_EQ(shown(), "21.25");
    EXPECT_EQ(rig::child<QPushButton>(m_window, "Decimal")->text(), "00");
    type("m");
    EXPECT_EQ(shown(), "7.25");
    EXPECT_EQ(stored().szTapeFont, "10.Helv");
}

TEST_F(CalculatorTest, AmountsLineUpInAProportionalFontOnTheScreenAndOnPaper) {
    const rig::PrintServer server;
    const QString longAmount(30, '7');
    ProfileChanges changes;
    SavedState{.sCalcTape = true,
               .szTapeFont = "12.Tms Rmn",
               .szCalcTape =
                   lines({"15 +", "1234567.25 ÷", "-0.5  ", "-12345.33333333333 =", longAmount + " ="}) +
                   "Rent\n" + lines({"1 +"}).repeated(70)}
        .write(changes);
    ASSERT_TRUE(tkraall::settings().commit(changes));
    open();

    const auto amountEnd = [this](int line) {
        QTextCursor cursor(tape()->document()->findBlockByNumber(line));
        // Position 18 is the end of the amount in a 20-character line; a space and the operator
        // follow. The long amount is not padded, so it is not measured.
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 18);
        return tape()->cursorRect(cursor).x();
    };
    tape()->moveCursor(QTextCursor::Start);
    EXPECT_NEAR(amountEnd(0), amountEnd(1), 1);
    EXPECT_NEAR(amountEnd(0), amountEnd(2), 1);
    EXPECT_NEAR(amountEnd(0), amountEnd(3), 1);

    startPrinting();
    const rig::PrintedJob job = server.waitForJob();
    EXPECT_EQ(job.lines().first(6), QStringList({"15 +", "1234567.25 ÷", "-0.5",
                                                 "-12345.33333333333 =", longAmount + " =", "Rent"}));
    // Five amounts, the remark and 70 more lines make 76.
    EXPECT_EQ(job.lines().size(), 76);
    EXPECT_EQ(job.pages.size(), 2);
    EXPECT_NEAR(job.word("15").box.right(), job.word("1234567.25").box.right(), 0.2);
    EXPECT_NEAR(job.word("15").box.right(), job.word("-0.5").box.right(), 0.2);
    EXPECT_NEAR(job.word("15").box.right(), job.word("-12345.33333333333").box.right(), 0.2);
    EXPECT_TRUE(rig::waitUntil([] { return !rig::findWindow("Print Tape"); }));

    // This job is not waited for: shutting down must take the print dialog away too.
    startPrinting();
    tkracalc_shutdown();
    EXPECT_FALSE(rig::findWindow("Print Tape"));
}

TEST_F(CalculatorTest, F1InTheCalculatorOrItsPrintDialogShowsTheCalculatorsHelp) {
    const rig::PrintServer server;
    ProfileChanges changes;
    SavedState{.sCalcTape = true}.write(changes);
    ASSERT_TRUE(tkraall::settings().commit(changes));
    open();
    for (const bool inPrintDialog : {false, true}) {
        QWidget* window = m_window;
        if (inPrintDialog) {
            m_window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
            press(Qt::Key_A, Qt::AltModifier);
            rig::choose({"Print..."});
            window = rig::waitForWindow("Print Tape");
        }
        // F1 goes to the widget with the focus, as from a real keyboard, or to the window if none
        // has it.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
        QWidget* viewer = rig::waitForWindow("PM Tackoras Help");
        EXPECT_EQ(rig::child<QTextBrowser>(viewer, "page")->toPlainText().section('\n', 0, 0), "Calculator")
            << inPrintDialog;
        viewer->close();
        rig::settle();
    }
}

// The point works whatever the national separator is, but a comma counts only where it is that
// separator; elsewhere it is no key at all.
TEST(CalculatorKeys, TheNationalSeparatorIsTheDecimalKey) {
    const QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, {}, ",");
    const QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, {}, ".");
    EXPECT_EQ(keyFor(comma, ","), Key::Decimal);
    EXPECT_EQ(keyFor(point, ","), Key::Decimal);
    EXPECT_EQ(keyFor(comma, "."), std::nullopt);
}

} // namespace
} // namespace tkracalc
