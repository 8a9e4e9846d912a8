/*
 * Works the clock and the stopwatch through their windows, with mouse and keyboard, and checks
 * geometry, text, pixels on the screen, stored settings and the notices sent to the main listener.
 * A test writes its settings with prepare(), then starts the timepiece or has the clock load them
 * again. The window helpers look the window up at each call and wait for it, so they also serve
 * after a restart but not for a window that should be gone.
 */
#include "platform/ui/face_panel.h"
#include "platform/ui/placement.h"
#include "scheduler/core/clock/stopwatch_state.h"
#include "scheduler/ui/clock/clock_window.h"
#include "tests/rig/main_listener.h"
#include "tests/scheduler/scheduler_test.h"

#include <QFontDialog>
#include <QScreen>
#include <QTextBrowser>
#include <QThread>

namespace tkrapim {
namespace {

class TimepiecesTest : public SchedulerTest {
protected:
    // The value keeps the type it is passed with, hence qint16{60} for the short settings. A
    // failed ASSERT_TRUE leaves this helper only; the calling test goes on.
    static void prepare(const QString& section, const QString& key, auto value) {
        ProfileChanges changes;
        GuiProfileWriteData(changes, section, key, value);
        ASSERT_TRUE(tkraall::settings().commit(changes));
    }

    // Pure red for the active clock and pure blue for the dimmed one, so that litIn() can tell
    // them apart. Tests that want other PMClock settings to count call this first; the first test
    // below does without, and gets the defaults.
    static void setUpClock() {
        prepare("PMClock", "lForeground", 0xFF0000);
        prepare("PMClock", "lDimmed", 0x0000FF);
    }

    // The cast relies on the title alone.
    static ClockWindow* clock() { return static_cast<ClockWindow*>(rig::waitForWindow("Clock")); }
    static QWidget* stopwatch() { return rig::waitForWindow("Stopwatch"); }
    static QString textOn(const QWidget* window) { return rig::child<FacePanel>(window, "face")->text(); }

    static void chooseFromClockMenu(const QString& item) {
        QTest::mouseClick(clock(), Qt::RightButton);
        rig::choose({item});
    }

    /// Where the clock's face has more of that primary colour than of the others.
    static QRect litIn(int (*primary)(QRgb)) {
        // What is on the screen: QWidget::grab() would paint afresh, and hide a missing repaint.
        rig::settle();
        const QImage image = clock()->screen()->grabWindow(clock()->winId()).toImage();
        // Grows to the bounding box of the matching pixels and stays null if there are none.
        // Comparing with green is enough, since neither colour contains any: pure red passes with
        // 255 against 0 + 40, while a grey of 192 fails against 232.
        QRect lit;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                lit |=
                    primary(image.pixel(x, y)) > qGreen(image.pixel(x, y)) + 40 ? QRect(x, y, 1, 1) : QRect();
        }
        return lit;
    }

    rig::MainListener m_main;
};

TEST_F(TimepiecesTest, AClockThatIsNotSetUpGoesByItsDefaultsAndTicks) {
    prepare("PMClock", "bShowTime", false);
    prepare("PMClock", "bChimeHour", true);
    prepare("PMClock", "sUpdate", qint16{60});
    prepare("PMClock", "cx", -5);
    prepare("PMClock", "x", 400);
    prepare("PMClock", "y", 400);
    Clock_Start();
    // The second start must not open a second clock: the listener hears of one opening only.
    Clock_Start();
    EXPECT_EQ(clock()->geometry(), QRect(0, 0, 300, 30));
    EXPECT_FALSE(clock()->setup().chimes.chimesAt[tkraall::FULL_HOUR]);
    // The 60 written above is ignored. With a step of one second the text changes well within the
    // limit of the wait below.
    EXPECT_EQ(clock()->setup().display.sUpdate, 1);
    const QString first = textOn(clock());
    EXPECT_TRUE(rig::waitUntil([&] { return textOn(clock()) != first; }));

    chooseFromClockMenu("Close");
    // Loading settings must not bring a closed clock back. findWindow() is used because clock()
    // would wait for one and throw.
    Clock_LoadSettings(false);
    EXPECT_FALSE(rig::findWindow("Clock"));
    EXPECT_EQ(m_main.take(), QStringList({"applet 0 opened", "applet 0 closed"}));
}

TEST_F(TimepiecesTest, NewSettingsSizeTheClockWhereItStands) {
    setUpClock();
    Clock_Start();
    prepare("PMClock", "cx", 400);
    prepare("PMClock", "cy", 2'000'000);
    prepare("PMClock", "sUpdate", qint16{0});
    Clock_LoadSettings(false);
    // The height is cut to 50, and a step of 0 becomes 1.
    EXPECT_EQ(clock()->geometry(), QRect(0, 0, 400, 50));
    EXPECT_EQ(clock()->setup().display.sUpdate, 1);

    clock()->move(100, 200);
    prepare("PMClock", "cy", 20);
    Clock_LoadSettings(false);
    // The bottom edge stays where it was: 200 + 50 = 250, and 250 - 20 puts the top at 230.
    EXPECT_EQ(clock()->geometry(), QRect(100, 230, 400, 20));
    tkrapim_shutdown();
    Clock_Start();
    // The place outlasts a shutdown.
    EXPECT_EQ(clock()->geometry(), QRect(100, 230, 400, 20));
}

TEST_F(TimepiecesTest, TheWholeTextFitsBothFacesAtEverySize) {
    setUpClock();
    ProfileChanges changes;
    // Far too large for any of the sizes below, so the text face has to shrink it to fit.
    GuiProfileWriteStrings(changes, "PMClock", "szNonDigitalFont", QString("9999.Helv"));
    ASSERT_TRUE(tkraall::settings().commit(changes));
    Clock_Start();
    // Only an active clock is drawn in the red that litIn(qRed) looks for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(clock()));
    for (const bool bDigital : {true, false}) {
        for (const QSize size :
             {QSize(50, 10), QSize(50, 50), QSize(300, 30), QSize(1280, 10), QSize(1280, 50)}) {
            prepare("PMClock", "bDigital", bDigital);
            prepare("PMClock", "cx", size.width());
            prepare("PMClock", "cy", size.height());
            Clock_LoadSettings(false);
            const QRect lit = litIn(qRed);
            // Some twenty characters, and not a few huge ones that have been cut off.
            EXPECT_GT(lit.width(), 6 * lit.height()) << bDigital << ' ' << QDebug::toString(size);
            // The text is centred to within half the clock's height: at 300 x 30 its middle lies
            // at 150, give or take 15.
            EXPECT_NEAR(lit.center().x(), size.width() / 2.0, size.height() / 2.0);
        }
    }
}

TEST_F(TimepiecesTest, TheClockIsDimmedWhileAnotherWindowIsActive) {
    setUpClock();
    // With the date alone no tick repaints the face by the way.
    prepare("PMClock", "bShowTime", false);
    Clock_Start();
    for (const bool bDigital : {true, false}) {
        prepare("PMClock", "bDigital", bDigital);
        Clock_LoadSettings(false);
        // Each face must show one colour and nothing of the other. On the second pass the
        // stopwatch is already open, so the clock has to come back to its active colour before it
        // is dimmed again.
        EXPECT_TRUE(rig::waitUntil([] { return litIn(qRed).isValid() && litIn(qBlue).isNull(); }));
        StopWatch_Start();
        EXPECT_TRUE(rig::waitUntil([] { return litIn(qRed).isNull() && litIn(qBlue).isValid(); }));
    }
}

TEST_F(TimepiecesTest, F1AndTheMenuExplainEachTimepiece) {
    const auto helpShown = [] {
        const QWidget* viewer = rig::waitForWindow("PM Tackoras Help");
        // The first line of the page is its heading.
        return rig::child<QTextBrowser>(viewer, "page")->toPlainText().section('\n', 0, 0);
    };
    Clock_Start();
    QTest::keyClick(clock(), Qt::Key_F1);
    EXPECT_EQ(helpShown(), "The clock");
    StopWatch_Start();
    // The key goes to the button, so help must also work from a control inside the window.
    QTest::keyClick(rig::child(stopwatch(), "startStop"), Qt::Key_F1);
    EXPECT_EQ(helpShown(), "The stopwatch");
    // The viewer last showed the stopwatch, so the menu has to turn the page back.
    chooseFromClockMenu("Help");
    EXPECT_EQ(helpShown(), "The clock");
}

TEST_F(TimepiecesTest, AFontChosenOnTheTextFaceIsStoredAtOnce) {
    setUpClock();
    prepare("PMClock", "bDigital", false);
    Clock_Start();
    chooseFromClockMenu("Font...");
    auto* fonts = qobject_cast<QFontDialog*>(rig::waitForWindow("Font"));
    fonts->setCurrentFont(QFont("DejaVu Serif", 14, QFont::Bold));
    QTest::keyClick(fonts, Qt::Key_Return);
    // Read with no reload or closing in between. The form is size, dot, family and style.
    EXPECT_EQ(readSettings<ClockSetup>(tkraall::settings()).shape.szNonDigitalFont, "14.DejaVu Serif Bold");
}

TEST_F(TimepiecesTest, AMissingWaveFileIsToldOnceUntilTheSettingsAreLoadedAgain) {
    setUpClock();
    prepare("PMClock", "bChimeHalf", true);
    Clock_Start();
    // Sent by hand, so that the test need not wait for a real half hour.
    emit clock()->ticked(at("2024-01-31 09:30"));
    EXPECT_EQ(rig::answerMessage(), "Error locating chime wave file. Disabling option.");
    emit clock()->ticked(at("2024-01-31 10:30"));
    EXPECT_EQ(rig::messages(), QStringList());
    // The option was disabled in the running clock only. The stored bChimeHalf is still true, so
    // loading it brings the message back.
    Clock_LoadSettings(false);
    emit clock()->ticked(at("2024-01-31 11:30"));
    EXPECT_EQ(rig::messages().size(), 1);
}

TEST_F(TimepiecesTest, TheStopwatchLosesNoSecondsOnABusyMachine) {
    prepare("PMWatch", "sSWHour", qint16{99});
    prepare("PMWatch", "sSWMinute", qint16{59});
    prepare("PMWatch", "sSWSecond", qint16{58});
    StopWatch_Start();
    EXPECT_EQ(textOn(stopwatch()), "99:59:58");
    rig::click(stopwatch(), "startStop");
    // Blocks the event loop, so no timer can fire for two seconds. The count has to catch up from
    // the time that has passed: 99:59:58 and 2 seconds make 100:00:00.
    QThread::msleep(2100);
    rig::child<QAbstractButton>(stopwatch(), "startStop")->click();

    EXPECT_TRUE(textOn(stopwatch()).startsWith("100:00:")) << textOn(stopwatch());
    EXPECT_EQ(readSettings<StopwatchState>(tkraall::settings()).count.text(), textOn(stopwatch()));
}

TEST_F(TimepiecesTest, TheStopwatchComesBackStoppedWithItsCountAndPlace) {
    StopWatch_Start();
    // The first time, the stopwatch opens in the middle of the 1280 x 1024 screen, give or take
    // rounding.
    EXPECT_LE((stopwatch()->geometry().center() - QPoint(640, 512)).manhattanLength(), 4);
    stopwatch()->move(100, 200);
    rig::click(stopwatch(), "startStop");
    ASSERT_TRUE(rig::waitUntil([] { return textOn(stopwatch()) != "00:00:00"; }));
    // A right click on the button closes the stopwatch while it is running, yet it must come back
    // stopped.
    QTest::mouseClick(rig::child(stopwatch(), "startStop"), Qt::RightButton);
    rig::settle();
    EXPECT_EQ(m_main.take(), QStringList({"applet 4 opened", "applet 4 closed"}));

    StopWatch_Start();
    auto* button = rig::child<QAbstractButton>(stopwatch(), "startStop");
    EXPECT_EQ(stopwatch()->pos(), QPoint(100, 200));
    EXPECT_NE(textOn(stopwatch()), "00:00:00");
    EXPECT_FALSE(button->isChecked());

    // Sent to the native window, so that Qt itself passes the clicks on to the button. The double
    // click must leave the count at zero and the watch stopped.
    QTest::mouseDClick(stopwatch()->windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    EXPECT_EQ(textOn(stopwatch()), "00:00:00");
    EXPECT_FALSE(button->isChecked());
}

TEST_F(TimepiecesTest, TheKeyboardAloneStartsStopsAndResetsTheStopwatch) {
    // The first round resets a stored count, the second one that has run up from zero.
    prepare("PMWatch", "sSWSecond", qint16{30});
    StopWatch_Start();
    auto* button = rig::child<QAbstractButton>(stopwatch(), "startStop");
    for (const Qt::Key reset : {Qt::Key_Delete, Qt::Key_Backspace}) {
        QTest::keyClick(button, Qt::Key_Space);
        ASSERT_TRUE(button->isChecked());
        ASSERT_TRUE(rig::waitUntil([] { return textOn(stopwatch()) != "00:00:00"; }));
        QTest::keyClick(button, reset);
        EXPECT_EQ(textOn(stopwatch()), "00:00:00");
        EXPECT_FALSE(button->isChecked());
        // The reset is stored as well as shown.
        EXPECT_EQ(readSettings<StopwatchState>(tkraall::settings()).count.text(), "00:00:00");
    }
}

} // namespace
} // namespace tkrapim
