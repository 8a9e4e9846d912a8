/*
 * Drives the clock, the stopwatch and the settings notebook on a real desktop and compares window
 * geometry, stored settings and recorded sound with what the input must give. Geometry is polled,
 * because the window manager carries out a move some time after the input. The last test needs no
 * input for the strikes: it prepares the profile and a faked time, and a sound server hears the
 * result.
 */
#include "tests/desktop/program_test.h"
#include "tests/rig/sound_server.h"

#include <QDataStream>

#include <cmath>
#include <csignal>
#include <numbers>

namespace {

constexpr auto settingsTitle = "PM Tackoras - Settings";
constexpr int bellHertz = 880;

/// A wave file with a short tone between two silences.
QByteArray bell() {
    // 48000 * 3 / 10 gives 14400 samples, or 0.3 seconds.
    constexpr int rate = 48000;
    constexpr int samples = rate * 3 / 10;
    QByteArray bytes;
    QDataStream wave(&bytes, QIODevice::WriteOnly);
    wave.setByteOrder(QDataStream::LittleEndian);
    // writeRawData() is used for the tags because operator<< would put a length before the text.
    wave.writeRawData("RIFF", 4);
    // The 36 bytes are "WAVE" (4), the format chunk (8 + 16) and the head of the data chunk (8).
    // With two bytes a sample the size is 36 + 28800 = 28836.
    wave << qint32{36 + 2 * samples};
    wave.writeRawData("WAVEfmt ", 8);
    wave << qint32{16} << qint16{1} << qint16{1} << qint32{rate} << qint32{2 * rate} << qint16{2}
         << qint16{16};
    wave.writeRawData("data", 4);
    wave << qint32{2 * samples};
    for (int index = 0; index < samples; ++index) {
        // The integer division cuts the samples into thirds: 0 to 4799 give 0, 4800 to 9599 give 1
        // and sound, the rest give 2. The silence at both ends keeps strikes that follow one
        // another apart, so that they can be counted.
        const double loudness = index * 3 / samples == 1 ? 12000 : 0;
        wave << static_cast<qint16>(loudness * std::sin(2 * std::numbers::pi * bellHertz * index / rate));
    }
    return bytes;
}

class DeskClockTest : public ProgramTest {
protected:
    rig::WindowId open(const QString& mnemonic, const QString& title) {
        m_program.chooseFromMenu(mnemonic);
        rig::WindowId window = m_desktop.waitForWindow(title);
        m_desktop.waitForFocus(window);
        return window;
    }

    void expectGeometry(const rig::WindowId& window, const QRect& wanted) const {
        EXPECT_TRUE(rig::waitUntil([&] { return m_desktop.geometry(window) == wanted; }));
    }
};

TEST_F(DeskClockTest, TheClockFollowsTheNotebookAndBothTimepiecesAreResumed) {
    m_program.startUp();
    const rig::WindowId clock = open("l", "Clock");
    m_desktop.drag({100, 15}, {300, 215});
    expectGeometry(clock, {200, 200, 300, 30});
    // Ctrl is held by a separate call, so it stays down for the whole drag. Without the keyup
    // below, the later keys would arrive as Ctrl combinations.
    m_desktop.run("xdotool", {"keydown", "ctrl"});
    m_desktop.drag({300, 215}, {350, 215}, 3);
    m_desktop.run("xdotool", {"keyup", "ctrl"});
    expectGeometry(clock, {250, 200, 300, 30});

    const rig::WindowId stopwatch = open("w", "Stopwatch");
    const QRect dragged = m_desktop.geometry(stopwatch).translated(300, 300);
    m_desktop.drag(m_desktop.geometry(stopwatch).center(), dragged.center());
    expectGeometry(stopwatch, dragged);

    open("t", settingsTitle);
    m_desktop.press("Down Down alt+f ctrl+Tab ctrl+Tab alt+w ctrl+a 4 2 0 Tab 4 0 alt+F4");
    // The clock grows upwards: its lower edge stays at 200 + 30 = 190 + 40 = 230.
    expectGeometry(clock, {250, 190, 420, 40});
    EXPECT_TRUE(rig::waitUntil([&] { return m_desktop.property(clock, "_NET_WM_STATE").contains("ABOVE"); }));

    EXPECT_EQ(m_program.exitByMenu(), 0);
    m_program.startUp();
    // Neither window is chosen from the menu this time; both must come up by themselves.
    expectGeometry(m_desktop.waitForWindow("Clock"), {250, 190, 420, 40});
    expectGeometry(m_desktop.waitForWindow("Stopwatch"), dragged);
}

TEST_F(DeskClockTest, EveryKindOfExitSavesTheOpenNotebookBeforeTheClockCloses) {
    // The widths differ so that a value left by the round before cannot pass for a saved one.
    // Stopping the display server comes last, as the rounds before it still need the display.
    const std::pair<qint32, std::function<void()>> exits[] = {
        {411, [this] { m_program.chooseFromMenu("x"); }},
        {422, [this] { m_program.sendSignal(SIGTERM); }},
        {433, [this] { m_desktop.stopServer(); }},
    };
    for (const auto& [width, end] : exits) {
        m_program.startUp();
        open("l", "Clock");
        open("t", settingsTitle);
        m_desktop.press("Down Down Down Down alt+w");
        m_desktop.type(QString::number(width));
        // The dialog shows that the keys before it have been read.
        m_desktop.press("alt+f");
        m_desktop.waitForWindow("Font");
        end();
        EXPECT_EQ(m_program.waitForExit(), 0);

        qint32 cx = 0;
        GuiProfileReadData(settings().section("PMClock"), "cx", cx);
        EXPECT_EQ(cx, width);
    }
}

TEST_F(DeskClockTest, AClockThatTicksOnceAMinuteStrikesTheHour) {
    rig::SoundServer server;
    // A shell would act on the quotes, the spaces, the & and $HOME, so the chime is heard only if
    // the name is passed on intact.
    const QString waveFile = R"(the "big" bell & $HOME.wav)";
    m_folder.write(waveFile, bell());
    ASSERT_TRUE(QFile::copy(rig::installedFile("playchim.cmd"), m_folder.path("playchim.cmd")));
    EXPECT_TRUE(QFileInfo(m_folder.path("playchim.cmd")).isExecutable());
    ProfileChanges changes;
    GuiProfileWriteData(changes, "Rivlet", "ts", qint16{1});
    GuiProfileWriteData(changes, "Rivlet", "tkraclok", true);
    GuiProfileWriteData(changes, "PMClock", "lForeground", 0x00FF00);
    GuiProfileWriteData(changes, "PMClock", "sUpdate", qint16{60});
    GuiProfileWriteData(changes, "PMClock", "bChimeHour", true);
    GuiProfileWriteData(changes, "PMClock", "bCountHour", true);
    GuiProfileWriteStrings(changes, "PMClock", "HourChime", waveFile);
    ASSERT_TRUE(settings().commit(changes));

    m_program.setVariable("PULSE_SERVER", qEnvironmentVariable("PULSE_SERVER"));
    // The hour is 15 seconds away, and 15:00 counts as three strikes.
    m_program.fakeTime("@2024-01-31 14:59:45");
    m_program.startUp();
    server.waitForTones(3);
    EXPECT_EQ(m_program.exitByMenu(), 0);
    const QList<Tone> strikes = server.heard();
    ASSERT_EQ(strikes.size(), 3);
    // 860 to 900 hertz shows that the tone is the one from bell().
    for (const Tone& strike : strikes)
        EXPECT_NEAR(strike.hertz, bellHertz, 20);
}

} // namespace
