/*
 * Checks how OpenObject starts programs and opens files, folders and desktop entries, by having it
 * launch a real script. The script writes its working folder and its arguments to the file "said",
 * which the tests read back and compare. An sObject of 1 asks for an object to be opened as the
 * desktop would, 0 for a program to be run. The result is 0 on success and 1 on failure, with a
 * message box that the second argument can hold back.
 */
#include "tests/rig/services_test.h"

#include <QDir>

namespace {

class LauncherTest : public rig::ServicesTest {
protected:
    /// A program that writes its folder and its arguments into "said", one to a line.
    LauncherTest() {
        writeProgram("my tool",
                     "#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$@\" > '" + m_other.path("said").toUtf8() + "'\n");
    }

    void writeProgram(const QString& name, const QByteArray& contents) const {
        m_other.write(name, contents);
        QFile::setPermissions(m_other.path(name), QFile::ReadOwner | QFile::ExeOwner);
    }

    QByteArray entry(const QByteArray& arguments) const {
        // The path has a blank in it, so it is quoted; the arguments stay outside the quotes.
        return "[Desktop Entry]\nType=Application\nName=Tool\nExec=\"" + m_other.path("my tool").toUtf8() +
               "\" " + arguments + '\n';
    }

    QStringList said() const {
        // The shell creates the file before printf fills it, so its existence is not enough; the
        // closing newline shows that the output is complete.
        rig::waitOrThrow([this] { return m_other.read("said").endsWith('\n'); }, "the program's output");
        const QString text = m_other.read("said");
        // Removed so that the next call waits for the next start instead of reading this output
        // again.
        QFile::remove(m_other.path("said"));
        // The last newline is cut off first, or the split would add an empty line at the end.
        return text.chopped(1).split('\n');
    }

    int open(const QString& name) const {
        return tkraall::OpenObject({.szProgNote = m_other.path(name), .sObject = 1}, false);
    }

    rig::TempFolder m_other;
};

TEST_F(LauncherTest, AProgramStartsInItsFolderWithNoShellBetween) {
    const QString ourFolder = QDir::currentPath();
    // Only double quotes group, as the help says, so an apostrophe stays as it is.
    _SCHEDULED item{.szProgNote = m_other.path("my tool"),
                    .szProgParm = R"(a  "b c" $HOME;id * >x 'two words' it's """Hi""")"};
    EXPECT_EQ(tkraall::OpenObject(item, false), 0);
    // The first line is the working folder, the program's own. Two blanks make no empty argument,
    // the shell's special characters arrive untouched, and three double quotes in a row give one
    // literal quote.
    EXPECT_EQ(said(), (QStringList{m_other.path(), "a", "b c", "$HOME;id", "*", ">x", "'two", "words'",
                                   "it's", R"("Hi")"}));
    item.szProgParm = " ";
    EXPECT_EQ(tkraall::OpenObject(item, false), 0);
    EXPECT_EQ(said(), QStringList{m_other.path()});
    // The change of folder must reach the started program alone, not this process.
    EXPECT_EQ(QDir::currentPath(), ourFolder);
}

TEST_F(LauncherTest, ObjectsOpenAsTheDesktopWouldOpenThem) {
    // Points the lookup of applications and of their defaults at the test's folder, so the files
    // written below decide what opens text and folders.
    qputenv("XDG_DATA_HOME", m_other.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_other.path().toUtf8());
    const QDir home = QDir::home();
    ASSERT_TRUE(QDir(m_other.path()).mkpath("applications") && home.mkpath("Desktop"));
    m_other.write("applications/tool.desktop", entry("%f"));
    m_other.write("mimeapps.list",
                  "[Default Applications]\ntext/plain=tool.desktop\ninode/directory=tool.desktop\n");
    m_other.write("letter.txt", "Dear Ann");
    // Executable, yet text by its name: it must be opened with the tool, not run.
    writeProgram("from a stick.txt", "Dear Bob");
    m_other.write("entry.desktop", entry("from-entry"));

    // The last line tells the ways apart: a document's path comes in through %f, a desktop entry
    // passes its own argument, and a program run directly has no arguments, which leaves its
    // folder.
    for (const auto& [name, lastLine] :
         {std::pair<QString, QString>{"letter.txt", m_other.path("letter.txt")},
          {"from a stick.txt", m_other.path("from a stick.txt")},
          {"entry.desktop", "from-entry"},
          {"my tool", m_other.path()}}) {
        ASSERT_EQ(open(name), 0) << name;
        EXPECT_EQ(said().last(), lastLine);
    }
    ASSERT_EQ(tkraall::OpenObject({.szProgNote = "<WP_DESKTOP>", .sObject = 1}, false), 0);
    EXPECT_EQ(said().last(), home.filePath("Desktop"));
}

TEST_F(LauncherTest, FailuresSayWhyAndAreToldUnlessItIsToBeQuiet) {
    qputenv("XDG_DATA_HOME", m_other.path().toUtf8());
    qputenv("XDG_DATA_DIRS", m_other.path("none").toUtf8());
    // The length is given because the first byte is zero and would otherwise end the data at once.
    const QByteArray junk("\0\1\2\3", 4);
    m_other.write("data", junk);
    // The same bytes as "data" but executable, so the start gets past the permission check and
    // fails on the format.
    writeProgram("broken", junk);
    m_other.write("bad.desktop", "nonsense");
    const struct {
        const char* name;
        qint16 sObject;
        QString message;
        QString reason;
    } cases[] = {
        {"gone", 1, "Requested object is no longer valid. Nothing to launch.", "No such file or directory"},
        {"data", 1, "Error opening requested object. Nothing to launch.",
         "No application is registered as handling this file"},
        {"broken", 1, "Unable to launch requested object.", "Exec format error"},
        {"bad.desktop", 1, "The selected object could not be launched.", "Not a valid desktop entry"},
        {"gone", 0, "Error starting the program.\nReturn code: 2", "No such file or directory"},
        {"data", 0, "Error starting the program.\nReturn code: 13", "Permission denied"},
        {"gone/tool", 0, "Error changing to directory " + m_other.path("gone"), "No such file or directory"},
        {"data/tool", 0, "Error changing to directory " + m_other.path("data"), "Not a directory"},
    };
    // Each case runs twice. The quiet run hands back the reason and the second run shows it, so
    // the box must hold the case's message followed by that same reason.
    for (const auto& c : cases) {
        const _SCHEDULED item{.szProgNote = m_other.path(c.name), .sObject = c.sObject};
        QString reason;
        EXPECT_EQ(tkraall::OpenObject(item, true, nullptr, &reason), 1) << c.name;
        // A program's folder that cannot be entered is always told.
        if (QString(c.name).endsWith("/tool"))
            rig::answerMessage();
        EXPECT_EQ(rig::messages(), QStringList{});
        EXPECT_EQ(reason, c.reason) << c.name;

        EXPECT_EQ(tkraall::OpenObject(item, false), 1) << c.name;
        EXPECT_EQ(rig::answerMessage(), c.message + "\n\n" + reason);
    }
}

} // namespace
