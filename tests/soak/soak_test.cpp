// Works every window of the installed program with seeded random keys and clicks, and fails when the program
// dies, stops answering, or changes a file of the user's that it can reach outside its data folder. ./check
// runs it briefly with fixed seeds; scripts/soak runs it long.

#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"
#include "tests/rig/modem.h"
#include "tests/rig/wait.h"
#include "tests/soak/filled_folder.h"
#include "tests/soak/sentinel.h"
#include "tests/soak/x_hands.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gmock/gmock.h>

#include <deque>
#include <random>

namespace soak {
namespace {

using namespace std::chrono_literals;

/// TKRA_SOAK_STEPS and TKRA_SOAK_SEED from the environment, for a long run and to repeat one.
int stepCount() {
    const int asked = qEnvironmentVariableIntValue("TKRA_SOAK_STEPS");
    return asked > 0 ? asked : 600;
}

unsigned seedOr(unsigned fixed) {
    bool given = false;
    const unsigned asked = qEnvironmentVariable("TKRA_SOAK_SEED").toUInt(&given);
    return given ? asked : fixed;
}

/// Far beyond what the sanitizers and a busy machine need for one event.
constexpr auto answerLimit = 30s;
/// Steps between two pings.
constexpr int pingEvery = 4;
constexpr int stepsShown = 25;

// Keys by their X names. Alt+F4 is left out, which on a note is Exit.
constexpr const char* typedKeys[] = {
    "a", "b", "c", "d",     "e",    "f",     "g",        "h",     "i",      "j",     "k",
    "l", "m", "n", "o",     "p",    "q",     "r",        "s",     "t",      "u",     "v",
    "w", "x", "y", "z",     "0",    "1",     "2",        "3",     "4",      "5",     "6",
    "7", "8", "9", "space", "plus", "minus", "asterisk", "slash", "period", "comma", "equal"};
constexpr const char* movingKeys[] = {"Return", "Escape", "Tab",   "Insert", "Delete", "BackSpace", "Up",
                                      "Down",   "Left",   "Right", "Home",   "End",    "Prior",     "Next"};
constexpr const char* functionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                        "F7", "F8", "F9", "F10", "F11", "F12"};

/// The program's file dialogs by their titles. The scheduler's launch dialog has the title of the file dialog
/// it opens, and gets the same keys, which do it no harm.
constexpr const char* fileDialogTitles[] = {"Import Addresses From...", "Export Addresses To...", "Wave File",
                                            "Launch Program", "Save Note As..."};
/// What a file dialog offers for the files it lists: into the list and along it, and what acts on the item
/// picked there, the context menu among it. Keys drawn from all would seldom come in such an order.
constexpr const char* fileListKeys[] = {"Tab",    "Down", "Up",   "Home",      "End",
                                        "Delete", "F2",   "Menu", "BackSpace", "Return"};

/// Whether this machine lets a process have mounts of its own, by which the soak keeps random input in a
/// file dialog from writing outside the program's folders. Where it does not, the soak does not run at all.
bool canConfineWrites() {
    const rig::TempFolder folder;
    rig::ChildProcess probe;
    probe.confineWritesTo({folder.path()});
    probe.launch("/bin/true");
    return probe.waitForExit() == 0;
}

constexpr auto cannotConfine = "This machine lets no process have mounts of its own, by which the soak keeps "
                               "random input from writing outside the program's folders.";

QString home() {
    return qEnvironmentVariable("HOME");
}

/// The whole program on a desktop of its own, driven by one seed until it fails or the steps are done.
class Soak {
public:
    Soak(bool isFilled, unsigned seed) : m_random(seed), m_seed(seed), m_isFilled(isFilled) {
        if (isFilled)
            fillFolder(m_data.path());
        // Whatever a file dialog is led to, the program writes nowhere but in its own folders.
        m_program.setVariable("TMPDIR", m_scratch.path());
        // Its mounts would hide a fault that destroys what it cannot write, so the user's own papers lie
        // where it may write, and the sentinel watches them.
        m_program.confineWritesTo({m_data.path(), m_scratch.path(), m_beside.path(), home()});
        // Ten times as fast, so that alarms, due items and the clock's ticks come during the run.
        m_program.fakeTime("@2027-03-10 09:58:00 x10");
    }

    /// Empty if all went well, else what to tell: the seed, the last steps and what went wrong.
    QString run(int steps) {
        if (!canConfineWrites())
            return cannotConfine;
        try {
            start();
            for (m_step = 1; m_step <= steps; ++m_step) {
                takeStep();
                m_hands.sync();
                // What the dialer sends is taken, so that the line never fills.
                m_modem.received();
                if (const QString failure = check(m_step % pingEvery == 0); !failure.isEmpty())
                    return report(failure);
            }
            if (const QString failure = m_sentinel.check(); !failure.isEmpty())
                return report(failure);
        } catch (const std::exception& failure) {
            // Such as a program that dies as it starts, before its icon is up.
            return report(failure.what());
        }
        std::printf(
            "%d steps with seed %u on %s folder, %d of them in file dialogs, %d restarts after Exit\n", steps,
            m_seed, m_isFilled ? "a filled" : "an empty", m_fileDialogSteps, m_restarts);
        return {};
    }

private:
    void start() {
        m_program.startUp();
        m_icon = m_program.icon().toULong();
    }

    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(m_random); }
    template <typename T, size_t N>
    T pickFrom(const T (&choices)[N]) {
        return choices[pick(N)];
    }

    void note(const QString& text) {
        m_lastSteps.push_back(QString("%1: %2").arg(m_step).arg(text));
        if (m_lastSteps.size() > stepsShown)
            m_lastSteps.pop_front();
    }

    void press(const char* key, const QList<const char*>& modifiers = {}) {
        QStringList names;
        for (const char* modifier : modifiers)
            names += modifier;
        note(QString("%1 in \"%2\"").arg((names << key).join('+'), m_hands.focusedTitle()));
        m_hands.press(key, modifiers);
    }

    /// A file dialog, a question that one asks, or any other window: what has the keyboard.
    enum class Front { fileDialog, fileDialogsQuestion, other };

    /// A window that comes in front of a file dialog while it is still on the screen is its question, such as
    /// whether to delete the file picked.
    Front front() {
        const auto isFileDialog = [](const QString& title) {
            return std::ranges::find(fileDialogTitles, title) != std::end(fileDialogTitles);
        };
        if (isFileDialog(m_hands.focusedTitle()))
            m_front = Front::fileDialog;
        else if (m_front != Front::other && std::ranges::any_of(m_hands.windowsOf(m_program.processId()),
                                                                isFileDialog, &XHands::Window::title))
            m_front = Front::fileDialogsQuestion;
        else
            m_front = Front::other;
        return m_front;
    }

    void takeStep() {
        // Where a file dialog is in front, every other step works its list, so that random input reaches
        // what the dialog does to the files it shows, and every other step answers its questions with Yes.
        switch (front()) {
        case Front::fileDialog:
            ++m_fileDialogSteps;
            if (pick(2) == 0)
                return pick(4) == 0 ? clickInFront() : press(pickFrom(fileListKeys));
            break;
        case Front::fileDialogsQuestion:
            ++m_fileDialogSteps;
            if (pick(2) == 0)
                return press("y");
            break;
        case Front::other:
            break;
        }
        const int kind = pick(100);
        if (kind < 30)
            press(pickFrom(typedKeys));
        else if (kind < 48)
            press(pickFrom(movingKeys));
        else if (kind < 54)
            press(pickFrom(functionKeys));
        else if (kind < 64)
            press(pick(4) == 0 ? pickFrom(movingKeys) : pickFrom(typedKeys), {"Control_L"});
        else if (kind < 71)
            press(pick(5) == 0 ? "F10" : pickFrom(typedKeys), {"Alt_L"});
        else if (kind < 74)
            press(pick(2) == 0 ? pickFrom(movingKeys) : pickFrom(functionKeys), {"Shift_L"});
        else
            clickSomewhere();
    }

    /// Into a menu when one is open, now and then on the icon, whose menu opens everything else.
    void clickSomewhere() {
        const QList<XHands::Window> windows = m_hands.windowsOf(m_program.processId());
        if (windows.isEmpty())
            return note("no window to click");
        QList<XHands::Window> popups;
        std::ranges::copy_if(windows, std::back_inserter(popups), &XHands::Window::isPopup);
        const auto icon = std::ranges::find(windows, m_icon, &XHands::Window::id);
        XHands::Window target = windows[pick(static_cast<int>(windows.size()))];
        int button = pick(4) == 0 ? 3 : 1;
        if (!popups.isEmpty() && pick(2) == 0) {
            target = popups[pick(static_cast<int>(popups.size()))];
        } else if (icon != windows.end() && pick(6) == 0) {
            target = *icon;
            button = 3;
        }
        clickIn(target, button);
    }

    /// In the window that has the keyboard, or in its menu when one is open: on an item of a file dialog's
    /// list, say, or its context menu.
    void clickInFront() {
        const QList<XHands::Window> windows = m_hands.windowsOf(m_program.processId());
        const QString title = m_hands.focusedTitle();
        auto target = std::ranges::find(windows, true, &XHands::Window::isPopup);
        if (target == windows.end())
            target = std::ranges::find(windows, title, &XHands::Window::title);
        if (target == windows.end())
            return note("no window in front to click");
        clickIn(*target, pick(4) == 0 ? 3 : 1);
    }

    void clickIn(const XHands::Window& target, int button) {
        // Now and then on the title bar, whose buttons close and maximise.
        const bool onTitleBar = !target.titleBar.isEmpty() && pick(8) == 0;
        const QRect& place = onTitleBar ? target.titleBar : target.place;
        // The title bar's buttons lie at its right end.
        const int x = onTitleBar && pick(2) == 0 ? place.width() - 1 - pick(std::min(place.width(), 60))
                                                 : pick(std::max(place.width(), 1));
        const QPoint point(place.x() + x, place.y() + pick(std::max(place.height(), 1)));
        const int count = button == 1 && pick(5) == 0 ? 2 : 1;
        note(QString("%1 %2 at %3,%4 %5 %6%7")
                 .arg(count == 2 ? "double" : "click", button == 1 ? "left" : "right")
                 .arg(point.x() - place.x())
                 .arg(point.y() - place.y())
                 .arg(onTitleBar ? "on the title bar of" : "in")
                 .arg(target.id == m_icon ? QString("the icon") : QString("\"%1\"").arg(target.title))
                 .arg(target.isPopup ? " (a menu)" : ""));
        m_hands.click(point, button, count);
    }

    /// Alive after every step; an event loop that answers a ping when asked. A program that ends with 0 has
    /// been told to, and starts again.
    QString check(bool pings) {
        if (m_program.waitForFinished(0) || !m_program.isRunning())
            return restartOrFailure();
        if (!pings)
            return {};
        if (const QString failure = m_sentinel.check(); !failure.isEmpty())
            return failure;
        // A window may go before it has read its ping, so each try asks again, the icon first.
        const QDeadlineTimer deadline(answerLimit);
        for (;;) {
            const QList<XHands::Window> windows = m_hands.windowsOf(m_program.processId());
            auto pinged = std::ranges::find(windows, m_icon, &XHands::Window::id);
            if (pinged == windows.end())
                pinged = std::ranges::find(windows, false, &XHands::Window::isPopup);
            if (pinged != windows.end() && m_hands.answersPing(pinged->id, 1s))
                return {};
            if (m_program.waitForFinished(0) || !m_program.isRunning())
                return restartOrFailure();
            if (deadline.hasExpired())
                return QString("its event loop has not answered for %1 seconds\n%2")
                    .arg(answerLimit.count())
                    .arg(backtrace());
            QThread::msleep(20);
        }
    }

    QString restartOrFailure() {
        if (m_program.exitStatus() == QProcess::CrashExit)
            return "it crashed";
        if (m_program.exitCode() != 0)
            return QString("it ended with %1").arg(m_program.exitCode());
        note("it ended with 0, and starts again");
        ++m_restarts;
        start();
        return {};
    }

    /// What each of its threads was doing.
    QString backtrace() const {
        rig::ChildProcess debugger;
        debugger.launch(
            "gdb", {"-p", QString::number(m_program.processId()), "-batch", "-ex", "thread apply all bt 40"});
        debugger.waitForFinished(120'000);
        return QString::fromLocal8Bit(debugger.readAllStandardOutput());
    }

    QString report(const QString& failure) const {
        QString text = QString("At step %1 of the soak with seed %2 on %3 folder, %4.\n"
                               "Repeat it with: scripts/soak %1 %2\nThe last steps:\n")
                           .arg(m_step)
                           .arg(m_seed)
                           .arg(m_isFilled ? "a filled" : "an empty")
                           .arg(failure);
        for (const QString& step : m_lastSteps)
            text += "  " + step + '\n';
        return text;
    }

    std::mt19937 m_random;
    unsigned m_seed;
    bool m_isFilled;
    int m_step = 0;
    int m_restarts = 0;
    int m_fileDialogSteps = 0;
    Front m_front = Front::other;
    std::deque<QString> m_lastSteps;

    rig::TempFolder m_data;
    rig::TempFolder m_scratch;
    /// A folder of the user's beside the data folder, where the dialogs' Up leads.
    rig::TempFolder m_beside;
    Sentinel m_sentinel{{m_beside.path(), home()}};
    rig::Modem m_modem{m_data.path()};
    rig::Desktop m_desktop{{1280, 1024}, rig::WindowManager::openbox, TKRA_SOAK_FOLDER "/openbox.xml"};
    XHands m_hands{m_desktop.display()};
    rig::InstalledProgram m_program{m_desktop, m_data.path()};
    unsigned long m_icon = 0;
};

struct Run {
    const char* name;
    bool isFilled;
    unsigned seed;

    friend void PrintTo(const Run& run, std::ostream* stream) { *stream << run.name; }
};

class SoakTest : public testing::TestWithParam<Run> {};

TEST_P(SoakTest, RandomInputNeitherKillsNorFreezesIt) {
    if (!canConfineWrites())
        GTEST_SKIP() << cannotConfine;
    Soak soak(GetParam().isFilled, seedOr(GetParam().seed));
    const QString failure = soak.run(stepCount());
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, SoakTest,
                         testing::Values(Run{"EmptyFolder", false, 1}, Run{"FilledFolder", true, 2}),
                         [](const testing::TestParamInfo<Run>& run) { return run.param.name; });

// What keeps random input in a file dialog from writing anywhere else.
TEST(ConfinedWritesTest, AChildWritesInItsFoldersAlone) {
    if (!canConfineWrites())
        GTEST_SKIP() << cannotConfine;
    const rig::TempFolder inside;
    const rig::TempFolder outside;
    rig::ChildProcess child;
    child.confineWritesTo({inside.path()});
    child.launch(
        "sh", {"-c", QString("touch '%1' && ! touch '%2'").arg(inside.path("made"), outside.path("made"))});
    EXPECT_EQ(child.waitForExit(), 0);
    EXPECT_TRUE(inside.has("made"));
    EXPECT_FALSE(outside.has("made"));
}

// What tells the soak that a file of the user's was destroyed.
TEST(SentinelTest, SeesEveryFileThatChangedOrWent) {
    const std::pair<const char*, bool> cases[] = {
        {"rm -r Papers", false},
        {"mv Papers/2026 Papers/2025", false},
        {"rm Papers/2026/receipts/fuel.txt", false},
        {"chmod u+w addresses.csv && echo more >> addresses.csv", false},
        {"chmod u+w 'letter to the bank.txt' && : > 'letter to the bank.txt'", false},
        {"mkdir Papers/new && echo saved > Papers/new/note.txt && echo saved > saved.txt", true},
    };
    for (const auto& [command, isAllowed] : cases) {
        const rig::TempFolder folder;
        const Sentinel sentinel({folder.path()});
        EXPECT_EQ(sentinel.check(), "");
        rig::ChildProcess child;
        child.setWorkingDirectory(folder.path());
        child.launch("sh", {"-c", command});
        ASSERT_EQ(child.waitForExit(), 0) << command;
        EXPECT_EQ(sentinel.check().isEmpty(), isAllowed) << command << ": " << sentinel.check().toStdString();
    }
}

} // namespace
} // namespace soak
