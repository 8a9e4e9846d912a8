#include "platform/core/file_descriptor.h"
#include "tests/crash/workload.h"
#include "tests/rig/folders.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <thread>

namespace crash {
namespace {

/// TKRA_KILLS=1000 and TKRA_KILL_SEED=... from the environment, for the long run and to repeat one.
int kills() {
    const int asked = qEnvironmentVariableIntValue("TKRA_KILLS");
    return asked > 0 ? asked : 30;
}

unsigned seed() {
    bool given = false;
    const unsigned asked = qEnvironmentVariable("TKRA_KILL_SEED").toUInt(&given);
    return given ? asked : std::random_device()();
}

/// The saver, running until it is killed, and the lines in which it tells of each save that returned.
class RunningSaver {
public:
    RunningSaver(const QString& folder, const std::map<Kind, int>& saves) {
        int ends[2];
        EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        m_reports = FileDescriptor(ends[0]);
        const FileDescriptor writing(ends[1]);

        std::vector<QByteArray> arguments{TKRA_CRASH_SAVER, QFile::encodeName(folder)};
        for (const Kind kind : allKinds)
            arguments.push_back(QByteArray::number(saves.at(kind)));
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, writing.get(), STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ), 0) << argv[0];
        posix_spawn_file_actions_destroy(&actions);
    }

    ~RunningSaver() { kill(); }
    Q_DISABLE_COPY_MOVE(RunningSaver)

    /// The next report, or empty once the saver has gone.
    QByteArray nextLine() {
        for (;;) {
            if (const qsizetype end = m_buffer.indexOf('\n'); end >= 0) {
                QByteArray line = m_buffer.left(end);
                m_buffer.remove(0, end + 1);
                return line;
            }
            char bytes[4096];
            const ssize_t count = ::read(m_reports.get(), bytes, sizeof bytes);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return {};
            m_buffer.append(bytes, count);
        }
    }

    /// Whether it had to be killed, rather than ending by itself.
    bool kill() {
        if (m_pid <= 0)
            return true;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(std::exchange(m_pid, 0), &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t m_pid = 0;
    FileDescriptor m_reports;
    QByteArray m_buffer;
};

/// The lines of `some` that are not among `others`, each as far as it tells one from another.
std::string difference(const QStringList& some, const QStringList& others) {
    std::string lines;
    for (const QString& line : some) {
        if (!others.contains(line))
            lines += "  " + line.left(line.indexOf('\n')).toStdString() + "...\n";
    }
    return lines;
}

class KillTest : public testing::Test {
protected:
    /// Takes "items 17" as a save of that kind that is on the disk.
    void count(const QByteArray& line) {
        const QList<QByteArray> words = line.split(' ');
        ASSERT_EQ(words.size(), 2) << line.constData();
        for (const Kind kind : allKinds) {
            if (words[0] == nameOf(kind).toLatin1()) {
                m_saved[kind] = words[1].toInt();
                return;
            }
        }
        FAIL() << "Unknown report: " << line.constData();
    }

    /// Checks that the files hold every save that returned, and either all or nothing of the one that was
    /// under way. From there the next saver goes on.
    void expectAllThatWasSaved(int round) {
        for (const Kind kind : allKinds) {
            const Observation seen = observed(kind, m_folder.path());
            ASSERT_EQ(seen.failure, "") << nameOf(kind).toStdString() << " after kill " << round;

            Workload saved = Workload::after(kind, m_saved[kind]);
            if (seen.lines == saved.expected())
                continue;
            const QStringList before = saved.expected();
            saved.advance();
            ASSERT_TRUE(seen.lines == saved.expected())
                << nameOf(kind).toStdString() << " after kill " << round << ", with " << m_saved[kind]
                << " saves told, the files hold\n"
                << difference(seen.lines, before)
                << "that neither it nor the next save would have, and lack\n"
                << difference(before, seen.lines);
            m_saved[kind] = saved.saves();
        }
        const QStringList names = m_folder.names();
        ASSERT_TRUE(names.filter(".bad").isEmpty()) << names.join(", ").toStdString();
    }

    rig::TempFolder m_folder;
    std::map<Kind, int> m_saved{{Kind::Notes, 0}, {Kind::Alarms, 0}, {Kind::Items, 0}, {Kind::Addresses, 0}};
};

TEST_F(KillTest, AKillAtAnyMomentLeavesEverySavedNoteAlarmItemAndAddress) {
    const unsigned chosen = seed();
    std::printf("Killing the saver %d times, with TKRA_KILL_SEED=%u\n", kills(), chosen);
    std::fflush(stdout);
    std::mt19937 random(chosen);
    // Most kills fall into a save of one kind or another, some into the opening of the files.
    std::uniform_int_distribution<int> reportsBeforeKill(0, 40);
    std::uniform_int_distribution<int> microsecondsBeforeKill(0, 3000);

    for (int round = 1; round <= kills(); ++round) {
        RunningSaver saver(m_folder.path(), m_saved);
        for (int reports = reportsBeforeKill(random); reports > 0; --reports) {
            const QByteArray line = saver.nextLine();
            ASSERT_FALSE(line.isEmpty()) << "The saver stopped by itself after kill " << round - 1;
            ASSERT_NO_FATAL_FAILURE(count(line));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microsecondsBeforeKill(random)));
        ASSERT_TRUE(saver.kill()) << "The saver stopped by itself after kill " << round - 1;
        for (QByteArray line = saver.nextLine(); !line.isEmpty(); line = saver.nextLine())
            ASSERT_NO_FATAL_FAILURE(count(line));
        ASSERT_NO_FATAL_FAILURE(expectAllThatWasSaved(round));
    }
    int total = 0;
    for (const auto& [kind, saves] : m_saved)
        total += saves;
    std::printf("%d saves in all\n", total);
}

} // namespace
} // namespace crash
