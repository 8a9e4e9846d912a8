/*
 * Types sums into the calculator, reads the results back through the clipboard, and checks that a
 * second start resumes the tape, the place and the last result of the first.
 */
#include "tests/desktop/program_test.h"

#include <csignal>

namespace {

class DesktopCalculatorTest : public ProgramTest {
protected:
    rig::WindowId focusCalculator() {
        m_program.chooseFromMenu("c");
        rig::WindowId window = m_desktop.waitForWindow("Calculator");
        m_desktop.waitForFocus(window);
        return window;
    }

    bool copies(const QString& amount) {
        m_desktop.press("ctrl+Insert");
        return rig::waitUntil([&] {
            // xclip fails while nothing owns the clipboard; with "|| true" the shell still ends
            // with 0, and the poll goes on.
            return m_desktop.run("sh", {"-c", "xclip -o -selection clipboard || true"}) == amount;
        });
    }
};

TEST_F(DesktopCalculatorTest, CalculatesCopiesAndIsResumedAsItWasLeft) {
    m_program.setVariable("LC_ALL", "de_DE.UTF-8");
    m_program.startUp();
    const rig::WindowId window = focusCalculator();
    const int narrow = m_desktop.geometry(window).width();
    m_desktop.type("t1,5*1100=+");
    EXPECT_TRUE(copies("1650"));
    m_desktop.run("xdotool", {"windowmove", window, "300", "200"});
    // The frame may shift the window past 300, so the exact place is read afterwards.
    ASSERT_TRUE(rig::waitUntil([&] { return m_desktop.geometry(window).x() >= 300; }));
    const QRect place = m_desktop.geometry(window);
    EXPECT_EQ(place.width(), 2 * narrow);
    m_desktop.type("7");
    EXPECT_TRUE(copies("7"));

    m_program.sendSignal(SIGTERM);
    EXPECT_EQ(m_program.waitForExit(), 0);
    QString tape;
    GuiProfileReadStrings(settings().section("PMCalc"), "szCalcTape", tape);
    EXPECT_EQ(tape.simplified(), "1,5 x 1100 = 1650 +");

    m_program.startUp();
    m_desktop.waitForWindow("Calculator");
    EXPECT_EQ(m_desktop.geometry(focusCalculator()), place);
    // The 7 typed before the exit is no result, so the 1650 comes back.
    EXPECT_TRUE(copies("1650"));
    // After f the last two digits are decimals: 12,50 + 0,01 = 12,51. The profile keeps it with a
    // point, whatever the locale.
    m_desktop.type("f1250+1=");
    EXPECT_TRUE(copies("12,51"));
    m_desktop.press("F3");
    m_desktop.waitUntilGone("Calculator");
    EXPECT_EQ(m_program.exitByMenu(), 0);
    bool isResumed = true;
    GuiProfileReadData(settings().section("Rivlet"), "tkracalc", isResumed);
    EXPECT_FALSE(isResumed);
    QString last;
    GuiProfileReadStrings(settings().section("PMCalc"), "szCalcLast", last);
    EXPECT_EQ(last, "12.51");
}

} // namespace
