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

/// A link whose device has been unplugged still counts: its bytes must not go to some other port.
QString devicePath(const QString& folder, int number) {
    const QFileInfo entry(QDir(folder).filePath(SerialPort::nameOf(number)));
    return entry.exists() || entry.isSymLink() ? entry.filePath() : QString("/dev/ttyS%1").arg(number - 1);
}

bool isCharacterDevice(const QByteArray& path) {
    struct stat facts {};
    return ::stat(path.constData(), &facts) == 0 && S_ISCHR(facts.st_mode);
}

bool makeRaw(int device) {
    termios mode{};
    // A ttyS with no hardware behind it opens, and fails only here.
    if (::tcgetattr(device, &mode) != 0)
        return errno == ENOTTY;
    ::cfmakeraw(&mode);
    // Nothing waits for a carrier or a handshake, and closing the port drops the line.
    mode.c_cflag |= CLOCAL | HUPCL;
    mode.c_cflag &= ~CRTSCTS;
    return ::tcsetattr(device, TCSANOW, &mode) == 0;
}

bool hasUnsentBytes(int device) {
    int count = 0;
    return ::ioctl(device, TIOCOUTQ, &count) == 0 && count > 0;
}

} // namespace

QString SerialPort::nameOf(int number) {
    return QString("COM%1").arg(number);
}

bool SerialPort::open(const QString& folder, int number) {
    close();
    const QByteArray path = QFile::encodeName(devicePath(folder, number));
    if (number < 1 || !isCharacterDevice(path))
        return false;
    FileDescriptor device(::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!device.isOpen() || !makeRaw(device.get()))
        return false;
    m_device = std::move(device);
    return true;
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
