#include "services/core/clock_settings.h"
#include "tests/services/settings/notebook_test.h"

#include <QLineEdit>

namespace tkraall {
namespace {

using ClockPagesTest = NotebookTest;

TEST_F(ClockPagesTest, SecondsHoldForEveryTimeTextOnceTheyAreSaved) {
    const GuiDateTime moment = GuiMakeDateTime(2005, 3, 7, 9, 7, 3);
    // An interval of 1 is stored without a choice about seconds, and the page shows it as 60.
    // Opening the page leaves the time text alone; closing it drops the seconds.
    prepare("PMClock", "sUpdate", qint16{1});
    turnTo("Clock");
    EXPECT_EQ(number("update"), 60);
    EXPECT_EQ(Time_GetString(moment), "09:07:03");
    close();
    EXPECT_EQ(Time_GetString(moment), "09:07");

    turnTo("Clock");
    click("date");
    type("update", "5");
    // Takes back both the tick and the number, to what the page showed when it was opened.
    click("undo");
    EXPECT_TRUE(isTicked("date"));
    EXPECT_EQ(number("update"), 60);
    click("seconds");
    type("update", "2");
    close();
    EXPECT_EQ(Time_GetString(moment), "09:07:03");
    EXPECT_EQ(stored<qint16>("PMClock", "sUpdate"), 2);
}

TEST_F(ClockPagesTest, TheWheelChangesOnlyTheChosenColour) {
    const auto storedColours = [] {
        // Starting values that match no expected colour, so one that read leaves untouched cannot
        // pass for a stored one.
        ClockColours colours{1, 1, 1};
        colours.read(settings().section(clockSection));
        return colours;
    };
    turnTo("Colours");
    click("background");
    // Without a position the click goes to the middle of the wheel, which gives the arrow keys a
    // fixed place to start from.
    QTest::mouseClick(control("wheel"), Qt::LeftButton);
    for (int step = 0; step < 17; ++step)
        QTest::keyClick(control("wheel"), Qt::Key_Down);
    click("dimmed");
    QTest::keyClick(control("brightness"), Qt::Key_End);
    for (int step = 0; step < 24; ++step)
        QTest::keyClick(control("wheel"), Qt::Key_Left);
    close();
    const ClockColours expected{0x00FF00, 0xFFFFFF, 0x0000FF};
    EXPECT_EQ(storedColours(), expected);

    turnTo("Colours");
    click("dimmed");
    QTest::mouseClick(control("wheel"), Qt::LeftButton);
    // Undo drops the new colour and also moves the choice back to the foreground.
    click("undo");
    EXPECT_TRUE(isTicked("foreground"));
    close();
    EXPECT_EQ(storedColours(), expected);
}

TEST_F(ClockPagesTest, ThePreviewHasTheSizeThatIsStored) {
    turnTo("Size");
    EXPECT_EQ(control("preview")->size(), QSize(300, 30));
    type("width", "900");
    type("height", "45");
    type("elevation", "3");
    // The preview follows the fields while they are typed in, before anything is stored.
    EXPECT_EQ(control("preview")->size(), QSize(900, 45));
    close();
    EXPECT_EQ(stored<qint32>("PMClock", "cx"), 900);
    EXPECT_EQ(stored<qint32>("PMClock", "cy"), 45);
    EXPECT_EQ(stored<qint16>("PMClock", "sElevation"), 3);
}

TEST_F(ClockPagesTest, WithoutTheScriptTheChimesAreLeftAlone) {
    prepare("PMClock", "bChimeHalf", true);
    turnTo("Clock");
    // Seven tabs, because the Chime page is missing without playchim.cmd.
    EXPECT_EQ(rig::child<QTabWidget>(m_page->window(), "tabs")->count(), 7);
    close();
    EXPECT_EQ(stored<qint16>("PMClock", "bChimeHalf"), 1);
    // Closing neither clears the chime that was stored nor writes a default for one that was not.
    EXPECT_EQ(stored<qint16>("PMClock", "bChimeHour"), std::nullopt);
}

TEST_F(ClockPagesTest, AWaveFileIsSavedAtOnceForItsQuarterAlone) {
    m_folder.write("playchim.cmd", "");
    m_folder.write("bell.wav", "");
    turnTo("Chime");
    EXPECT_FALSE(control("save")->isEnabled());
    EXPECT_FALSE(control("toll")->isEnabled());
    type("waveFile", "missing.wav");
    click("save");
    EXPECT_EQ(rig::answerMessage(), "Unable to locate specified wave file. Nothing to save.");

    click("threeQuarters");
    EXPECT_EQ(control<QLineEdit>("waveFile")->text(), "");
    type("waveFile", "bell.wav");
    click("save");
    // Read before the notebook closes, so the button itself has stored the name, and for this
    // quarter only.
    EXPECT_EQ(GuiProfileListKeys(settings().section(clockSection)), QStringList("3QuarterChime"));
    click("hour");
    click("threeQuarters");
    EXPECT_EQ(control<QLineEdit>("waveFile")->text(), "bell.wav");
}

TEST_F(ClockPagesTest, TestHandsThePathOverUntouchedAndWaitsForNothing) {
    // Writes each argument with a bar behind it, then stays alive through a child process whose
    // number it leaves in a file.
    m_folder.write("playchim.cmd", R"(printf '%s|' "$@" >arguments; sleep 1000 & echo $! >pid; wait)");
    // A shell that parsed this name would split it at the spaces and create the file "hacked".
    const QString name = R"(a "b" & $(touch hacked) 'c'.wav)";
    m_folder.write(name, "");
    turnTo("Chime");
    type("waveFile", name);
    click("test");
    // The file exists before the number is in it, so the line end tells that the number is
    // complete.
    ASSERT_TRUE(
        rig::waitUntil([this] { return m_folder.has("pid") && m_folder.read("pid").endsWith('\n'); }));
    // Exactly two arguments: 1 and the full path in one piece.
    EXPECT_EQ(QString(m_folder.read("arguments")), "1|" + m_folder.path(name) + '|');
    EXPECT_FALSE(m_folder.has("hacked"));

    close();
    const QString program = QString("/proc/%1/exe").arg(m_folder.read("pid").trimmed().toInt());
    // The entry in /proc goes when the process ends, so closing must stop the script's child as
    // well.
    EXPECT_TRUE(rig::waitUntil([&program] { return !QFile::exists(program); }));
}

} // namespace
} // namespace tkraall
