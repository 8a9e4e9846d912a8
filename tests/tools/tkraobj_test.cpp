/*
 * Runs the installed tkraobj with a temporary home and a temporary program folder, and looks at
 * the desktop entry and autostart entry that it leaves. choose() feeds keys through a pipe and
 * closes it, so the tool meets the end of input after them; one test uses a pseudo-terminal
 * instead. outcome() sums up both places in two words, the desktop first, and tells an entry of
 * its own from a link.
 */
#include "platform/core/file_descriptor.h"
#include "tests/rig/folders.h"
#include "tests/rig/wait.h"
#include "tests/tools/tool_run.h"

#include <gmock/gmock.h>
#include <termios.h>

namespace {

class TkraobjTest : public testing::Test {
protected:
    // The tool inherits HOME from this process, so it has to be set before the first run;
    // otherwise the entries would land in the real home folder. tkramain is a link here, and the
    // program itself lies elsewhere.
    TkraobjTest() {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QFile::link(rig::installedFile("tkramain"), m_folder.path("tkramain"));
    }

    ToolRun choose(const QByteArray& key) const { return runTool("tkraobj", m_folder.path(), key); }

    /// What lies on the desktop and in the autostart folder.
    QString outcome() const {
        // QFileInfo::exists() follows links, so a link whose target is gone counts as `none`.
        const auto kind = [](const QFileInfo& file) {
            return !file.exists() ? "none" : file.isSymLink() ? "link" : "entry";
        };
        return QString("%1 %2").arg(kind(QFileInfo(m_onDesktop)), kind(QFileInfo(m_atStartup)));
    }

    // Has to stay above the two paths, which are built from it when the members are initialised in
    // order.
    rig::TempFolder m_home;
    rig::TempFolder m_folder;
    const QString m_onDesktop = m_home.path("Desktop/pmtackoras.desktop");
    const QString m_atStartup = m_home.path(".config/autostart/pmtackoras.desktop");
};

TEST_F(TkraobjTest, EachKeyDoesItsJobOnTopOfTheLast) {
    // Key, files afterwards, and the end of the console text. The steps share one home, so their
    // order matters: `2` turns the link left by Enter into an entry, and `3` turns that back into
    // a link. No input at all means exit, and of `x1` just the `x` is taken, which also means
    // exit.
    const std::array<QString, 3> steps[] = {
        {"", "none none", "Selection: 3\b"},
        {"x1", "none none", "3\bx"},
        {"1", "entry none", "3\b1 Creating desktop entry ....... "},
        {"\n", "entry link", " Creating desktop entry .......  Creating autostart entry ....... OK"},
        {"2", "entry entry", " Creating autostart entry ....... "},
        {"3", "entry link", "OK"},
    };
    for (const auto& [key, files, lastWords] : steps) {
        const ToolRun run = choose(key.toLatin1());
        EXPECT_EQ(run.exitCode, 0) << key;
        EXPECT_EQ(outcome(), files) << key;
        EXPECT_TRUE(run.console.startsWith("PM Tackoras ") && run.console.endsWith(lastWords)) << run.console;
    }
}

TEST_F(TkraobjTest, TheEntryIsValidAndStartsTheProgramInAnyFolder) {
    const rig::Desktop desktop;
    // The names hold characters with a meaning in the Exec line of a desktop entry or in a shell:
    // quotes, a dollar sign, backquotes, a backslash, a percent code and a line break. Unless they
    // are escaped, another path would be started or none.
    for (const QString name : {"my \"own\" $HOME `it's` \\ é ", "100%f a=b $(id)\nmore"}) {
        const QDir folder(m_folder.path(name));
        ASSERT_TRUE(folder.mkpath(folder.path()));
        QFile::link(rig::installedFile("tkramain"), folder.filePath("tkramain"));
        ASSERT_EQ(runTool("tkraobj", folder.path(), "3").exitCode, 0);
        EXPECT_EQ(QProcess::execute("desktop-file-validate", {m_onDesktop}), 0);

        // What it starts ends with the desktop at the latest.
        rig::ChildProcess launcher;
        launcher.setVariable("DISPLAY", desktop.display());
        // Launched through the autostart link, which covers the link and the desktop entry behind
        // it at once.
        launcher.launch("gio", {"launch", m_atStartup});
        ASSERT_EQ(launcher.waitForExit(), 0) << launcher.readAllStandardError().constData();
        desktop.close(desktop.waitForWindow("PM Tackoras"));
        desktop.waitUntilGone("PM Tackoras");
        // The program's file turning up here shows that it was started in this folder.
        EXPECT_TRUE(folder.exists("tkraall.ini")) << name;
    }
    // The icon lies beside the real program, not beside the link in the current folder.
    const QString icon = QFileInfo(rig::installedFile("program.svg")).canonicalFilePath();
    EXPECT_TRUE(m_home.read("Desktop/pmtackoras.desktop").contains("Icon=" + icon.toUtf8() + '\n'));
}

TEST_F(TkraobjTest, AnErrorIsShownAndGivesANonzeroCode) {
    // A plain file in place of the .config folder, so that no autostart folder can be made below
    // it.
    m_home.write(".config", "in the way");
    ToolRun run = choose("3");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.console.contains(" Creating autostart entry ....... ERROR"));

    run = choose("2");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.endsWith("ERROR: unable to create desktop entry."));

    // Removes the link alone; the installed program stays for other tests.
    QFile::remove(m_folder.path("tkramain"));
    run = choose("1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.endsWith("ERROR:  " + m_folder.path("tkramain") + " not found\n\n"));
}

TEST_F(TkraobjTest, AFullDiskOrAReadOnlyFolderLeavesTheOldEntryUntilThereIsRoom) {
    const QByteArray mine = "[Desktop Entry]\nType=Application\nName=Mine\nExec=true\n";
    ASSERT_TRUE(QDir(m_home.path()).mkpath("Desktop"));
    m_home.write("Desktop/pmtackoras.desktop", mine);

    for (const rig::WriteFailure failure : rig::writeFailures) {
        const rig::FailingWrites failing(failure, m_home.path("Desktop"));
        const ToolRun run = choose("1");
        EXPECT_EQ(run.exitCode, 1) << failure;
        EXPECT_TRUE(run.output.endsWith("ERROR: unable to create desktop entry.")) << run.output;
        EXPECT_EQ(m_home.read("Desktop/pmtackoras.desktop"), mine) << failure;
        // Hidden files are listed too, since a temporary file left by a failed write could be one.
        EXPECT_EQ(
            QDir(m_home.path("Desktop")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList("pmtackoras.desktop"))
            << failure;
    }
    EXPECT_EQ(choose("1").exitCode, 0);
    EXPECT_TRUE(m_home.read("Desktop/pmtackoras.desktop").contains("Name=PM Tackoras\n"));
}

TEST_F(TkraobjTest, OnATerminalItClearsTheScreenAndNeedsNoEnter) {
    // O_NOCTTY keeps the terminal from becoming the one that controls the test process, and
    // O_NONBLOCK keeps the read below from hanging if nothing was written.
    const FileDescriptor terminal(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK));
    ASSERT_EQ(::unlockpt(terminal.get()), 0);
    // ICANON set means that the terminal holds input back until Enter is pressed.
    const auto awaitsLines = [&terminal] {
        termios mode{};
        return ::tcgetattr(terminal.get(), &mode) == 0 && (mode.c_lflag & ICANON) != 0;
    };
    Tool tool("tkraobj", m_folder.path(), ::ptsname(terminal.get()));
    // The key is sent once the tool has left line mode, as the `1` comes without an Enter.
    ASSERT_TRUE(rig::waitUntil([&] { return !awaitsLines(); }));
    ASSERT_EQ(::write(terminal.get(), "1", 1), 1);
    EXPECT_EQ(tool.waitForExit(), 0);
    // The tool has to put line mode back, or the shell after it would be left with a changed
    // terminal.
    EXPECT_TRUE(awaitsLines());
    EXPECT_EQ(outcome(), "entry none");

    QByteArray screen(4096, '\0');
    ASSERT_GT(::read(terminal.get(), screen.data(), screen.size()), 0);
    // The cursor goes home, then the screen is cleared. With a terminal at hand the text goes
    // there, and standard error stays empty.
    EXPECT_TRUE(screen.startsWith("\033[H\033[2JPM Tackoras "));
    EXPECT_EQ(tool.readAllStandardError(), "");
}

} // namespace
