#pragma once

#include "platform/core/file_descriptor.h"

#include <QString>

#include <system_error>

inline namespace platform {

/// A serial port that is only written to: raw bytes, at the speed that the port has been set to.
/// A device that is switched off or takes no data makes a call fail; it never holds the caller up.
class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort() { close(); }
    Q_DISABLE_COPY_MOVE(SerialPort)

    /// "COM1" for 1.
    static QString nameOf(int number);

    /// Where the port leads: what a link of its name in `folder` points to, which is how a USB modem gets a
    /// number, or whatever else the folder holds under that name. Where it has nothing of that name, COM1 is
    /// /dev/ttyS0, and so on. Empty for a number below 1.
    static QString pathOf(const QString& folder, int number);

    /// Opens pathOf(). Only a terminal is taken: a file, or a device such as /dev/null that swallows
    /// anything, fails with std::errc::inappropriate_io_control_operation, the system's "not a terminal".
    [[nodiscard]] std::error_code open(const QString& folder, int number);
    bool isOpen() const { return m_device.isOpen(); }

    /// Hands the bytes over in one write. Anything less than all of them is an error.
    [[nodiscard]] std::error_code write(QByteArrayView bytes);

    /// Gives what has been written a moment to leave first.
    void close();

private:
    FileDescriptor m_device;
};

} // namespace platform
