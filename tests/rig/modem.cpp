/*
 * Plays a modem on the master side of a pseudo-terminal, while the program under test opens the
 * other side through a link in its data folder. Bytes that arrive are gathered in a buffer, from
 * which commands are taken one at a time. The master does not block, so reading stops when nothing
 * is waiting.
 */
#include "tests/rig/modem.h"

#include "tests/rig/wait.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace rig {

Modem::Modem(const QString& dataFolder, const QString& port)
    : m_master(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
    // The checks run in this order because the other side can be opened only once it is granted
    // and unlocked. The link fails if the name is taken.
    if (!m_master.isOpen() || ::grantpt(m_master.get()) != 0 || ::unlockpt(m_master.get()) != 0 ||
        !QFile::link(::ptsname(m_master.get()), QDir(dataFolder).filePath(port)))
        throw std::runtime_error("no pseudo-terminal for the modem");
    // A pseudo-terminal says that it is closed only after it has once been open.
    openPort();
}

FileDescriptor Modem::openPort() const {
    return FileDescriptor(::open(::ptsname(m_master.get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
}

QByteArray Modem::received() {
    std::array<char, 256> buffer{};
    for (ssize_t count = 0; (count = ::read(m_master.get(), buffer.data(), buffer.size())) > 0;)
        m_received.append(buffer.data(), count);
    return m_received;
}

QByteArray Modem::waitForCommand() {
    waitOrThrow([this] { return received().contains('\0'); }, "a command to the modem");
    // With "AB\0CD" in the buffer this returns the three bytes "AB\0", and "CD" stays for the next
    // call.
    QByteArray command = m_received.left(m_received.indexOf('\0') + 1);
    m_received.remove(0, command.size());
    return command;
}

bool Modem::isPortOpen() const {
    // No events are asked for, but poll() reports a hang-up regardless. While the port is open
    // there is none, and the result is 0.
    pollfd line{m_master.get(), 0, 0};
    return ::poll(&line, 1, 0) == 0;
}

// The stop belongs to the terminal and not to the descriptor, so it outlasts the temporary one
// used here.
void Modem::jam() {
    ::tcflow(openPort().get(), TCOOFF);
}

} // namespace rig
