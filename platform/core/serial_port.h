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

    /// Opens what a link of the port's name in `folder` leads to, which is how a USB modem gets a number.
    /// Where the folder has nothing of that name, COM1 is /dev/ttyS0, and so on.
    [[nodiscard]] bool open(const QString& folder, int number);
    bool isOpen() const { return m_device.isOpen(); }

    /// Hands the bytes over in one write. Anything less than all of them is an error.
    [[nodiscard]] std::error_code write(QByteArrayView bytes);

    /// Gives what has been written a moment to leave first.
    void close();

private:
    FileDescriptor m_device;
};

} // namespace platform
