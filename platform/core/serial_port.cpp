#include "platform/core/serial_port.h"

#include <QDeadlineTimer>
#include <QDir>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>

#include <cerrno>
#include <thread>

inline namespace platform {
namespace {

using namespace std::chrono_literals;

/// Enough for a short command at 300 baud.
constexpr auto longestDrain = 250ms;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code makeRaw(int device) {
    termios mode{};
    // A device that is no terminal, such as /dev/null, fails here, and so does a ttyS with no hardware.
    if (::tcgetattr(device, &mode) != 0)
        return lastError();
    ::cfmakeraw(&mode);
    // Nothing waits for a carrier or a handshake, and closing the port drops the line.
    mode.c_cflag |= CLOCAL | HUPCL;
    mode.c_cflag &= ~CRTSCTS;
    return ::tcsetattr(device, TCSANOW, &mode) == 0 ? std::error_code() : lastError();
}

bool hasUnsentBytes(int device) {
    int count = 0;
    return ::ioctl(device, TIOCOUTQ, &count) == 0 && count > 0;
}

} // namespace

QString SerialPort::nameOf(int number) {
    return QString("COM%1").arg(number);
}

QString SerialPort::pathOf(const QString& folder, int number) {
    if (number < 1)
        return {};
    // A link whose device has been unplugged still counts: its bytes must not go to some other port.
    const QFileInfo entry(QDir::cleanPath(QDir(folder).filePath(nameOf(number))));
    if (entry.isSymLink())
        return entry.symLinkTarget();
    return entry.exists() ? entry.filePath() : QString("/dev/ttyS%1").arg(number - 1);
}

std::error_code SerialPort::open(const QString& folder, int number) {
    close();
    const QString path = pathOf(folder, number);
    if (path.isEmpty())
        return std::make_error_code(std::errc::no_such_device);
    // A plain file is not even opened, so that it stays as it is.
    const QByteArray name = QFile::encodeName(path);
    struct stat facts {};
    if (::stat(name.constData(), &facts) != 0)
        return lastError();
    if (!S_ISCHR(facts.st_mode))
        return std::make_error_code(std::errc::inappropriate_io_control_operation);
    FileDescriptor device(::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!device.isOpen())
        return lastError();
    if (const std::error_code error = makeRaw(device.get()))
        return error;
    m_device = std::move(device);
    return {};
}

std::error_code SerialPort::write(QByteArrayView bytes) {
    // Nobody reads the device's answers, so they are kept from piling up.
    ::tcflush(m_device.get(), TCIFLUSH);
    const ssize_t written = ::write(m_device.get(), bytes.data(), bytes.size());
    if (written == bytes.size())
        return {};
    return {written < 0 ? errno : EAGAIN, std::generic_category()};
}

void SerialPort::close() {
    if (!isOpen())
        return;
    // Left to itself, the kernel would wait half a minute for a device that takes nothing.
    const QDeadlineTimer deadline(longestDrain);
    while (hasUnsentBytes(m_device.get()) && !deadline.hasExpired())
        std::this_thread::sleep_for(2ms);
    if (hasUnsentBytes(m_device.get()))
        ::tcflush(m_device.get(), TCOFLUSH);
    m_device = FileDescriptor();
}

} // namespace platform
