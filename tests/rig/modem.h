#pragma once

#include "platform/core/file_descriptor.h"
#include "tests/rig/qt_values.h"

namespace rig {

/// The far end of a serial line: a pseudo-terminal, linked into a data folder under a port's name.
class Modem {
public:
    explicit Modem(const QString& dataFolder, const QString& port = "COM1");

    /// Waits for the next command, and returns it up to and with the NUL that ends it.
    QByteArray waitForCommand();
    /// What has arrived and has not been taken yet.
    QByteArray received();

    /// Whether any process has the port open.
    bool isPortOpen() const;

    /// From now on the port opens, but takes no bytes.
    void jam();
    /// The device vanishes, and leaves its link behind.
    void unplug() { m_master = FileDescriptor(); }

private:
    FileDescriptor openPort() const;

    FileDescriptor m_master;
    QByteArray m_received;
};

} // namespace rig
