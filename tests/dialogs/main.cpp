// The dialogs' tests, on a private X server of the size that the command line gives, with a window manager,
// and the program's windows scaled as asked: dialogs_tests --screen=1024x600 --scale=1 [GoogleTest's options]
//
// The server is started before Qt, which takes its display when it starts, and so without Qt's processes.

#include "tests/rig/sandbox.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

/// The value of --name=value among the arguments, or the fallback.
QByteArray option(int argc, char* argv[], const char* name, const char* fallback) {
    const QByteArray prefix = QByteArray("--") + name + '=';
    for (int index = 1; index < argc; ++index) {
        if (std::strncmp(argv[index], prefix.constData(), prefix.size()) == 0)
            return argv[index] + prefix.size();
    }
    return fallback;
}

/// A program that ends with this one at the latest.
class Child {
public:
    explicit Child(const QList<QByteArray>& arguments, int keptOpen = -1) {
        m_pid = ::fork();
        if (m_pid < 0)
            throw std::runtime_error("cannot start " + arguments.first().toStdString());
        if (m_pid > 0)
            return;
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (int descriptor = 3; descriptor < 1024; ++descriptor) {
            if (descriptor != keptOpen)
                ::close(descriptor);
        }
        std::vector<char*> argv;
        for (const QByteArray& argument : arguments)
            argv.push_back(const_cast<char*>(argument.constData()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ~Child() {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    Q_DISABLE_COPY_MOVE(Child)

private:
    pid_t m_pid = -1;
};

/// Xvfb and openbox, ready for windows.
class Screen {
public:
    explicit Screen(const QByteArray& size) {
        int pipe[2];
        if (::pipe(pipe) != 0)
            throw std::runtime_error("cannot make a pipe");
        m_server.emplace(QList<QByteArray>{"Xvfb", "-displayfd", QByteArray::number(pipe[1]), "-nolisten",
                                           "tcp", "-noreset", "-dpi", "96", "-screen", "0", size + "x24"},
                         pipe[1]);
        ::close(pipe[1]);
        QByteArray display = ":";
        char character = 0;
        while (::read(pipe[0], &character, 1) == 1 && character != '\n')
            display += character;
        ::close(pipe[0]);
        if (display == ":")
            throw std::runtime_error("the X server did not start");
        qputenv("DISPLAY", display);

        // Openbox says it is there before it takes windows; it runs its start-up command once it does.
        const QByteArray ready = QFile::encodeName(m_folder.filePath("ready"));
        m_windowManager.emplace(QList<QByteArray>{"openbox", "--sm-disable", "--startup", "touch " + ready});
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!QFile::exists(ready)) {
            if (std::chrono::steady_clock::now() > limit)
                throw std::runtime_error("the window manager did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    QTemporaryDir m_folder;
    std::optional<Child> m_server;
    std::optional<Child> m_windowManager;
};

int run(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    const rig::Sandbox sandbox;
    if (testing::GTEST_FLAG(list_tests)) {
        const QApplication application(argc, argv);
        return RUN_ALL_TESTS();
    }
    const Screen screen(option(argc, argv, "screen", "1024x600"));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", option(argc, argv, "scale", "1"));

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        return run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "dialogs_tests: %s\n", failure.what());
        return 1;
    }
}
