#include "platform/core/console.h"

#include <QFile>

#include <fcntl.h>
#include <termios.h>

#include <cctype>

inline namespace platform {
namespace {

/// Unbuffered, so that texts keep their order when both channels end on one screen.
void writeTo(int descriptor, const QString& text) {
    QFile channel;
    if (channel.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered))
        channel.write(text.toLocal8Bit());
}

} // namespace

Console::Console() : m_terminal(::open("/dev/tty", O_WRONLY | O_CLOEXEC)) {}

int Console::screen() const {
    return m_terminal.isOpen() ? m_terminal.get() : STDERR_FILENO;
}

void Console::clearScreen() const {
    if (::isatty(screen()))
        show("\033[H\033[2J");
}

void Console::show(const QString& text) const {
    writeTo(screen(), text);
}

void Console::print(const QString& text) const {
    writeTo(STDOUT_FILENO, text);
}

void Console::complain(const QString& text) const {
    writeTo(STDERR_FILENO, text + '\n');
}

std::optional<char> Console::readKey() const {
    termios usual{};
    const bool isTerminal = ::tcgetattr(STDIN_FILENO, &usual) == 0;
    if (isTerminal) {
        // Ctrl+C is a key like any other here, as a signal would leave the terminal in this mode.
        termios raw = usual;
        raw.c_lflag &= ~tcflag_t{ICANON | ECHO | ISIG};
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    char key = 0;
    const bool hasKey = ::read(STDIN_FILENO, &key, 1) == 1;
    // The rest of a key that sends several bytes is not left for the shell.
    if (isTerminal)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &usual);

    if (!hasKey)
        return std::nullopt;
    if (std::isprint(static_cast<unsigned char>(key)))
        show(QChar::fromLatin1(key));
    return key;
}

} // namespace platform
