#pragma once

#include "addressbook/core/dialer/modem_settings.h"
#include "addressbook/core/dialer/telephone_keys.h"
#include "platform/core/serial_port.h"

namespace tkrabook {

/// Sends the modem its two commands, and reads nothing back. The port is closed when this goes, if not
/// before. Each operation returns what the user must be told, which is nothing when all went well: a
/// failure names the port, where it leads, and the reason.
class Modem {
public:
    Modem(QString dataFolder, ModemSettings settings);

    /// A port that is open stays so, since closing it would drop the line.
    [[nodiscard]] QString Modem_Open();
    /// Only what the keypad would dial for the number is sent, so no number can add a command of its own.
    [[nodiscard]] QString dial(const QString& number);
    /// Closes the port too, whether or not the modem could be told.
    [[nodiscard]] QString hangUp();
    void close() { m_port.close(); }

private:
    QString send(const QByteArray& command);
    /// Its name and where it leads, such as "COM2 (/dev/ttyS1)".
    QString device() const;

    QString m_dataFolder;
    ModemSettings m_settings;
    SerialPort m_port;
};

} // namespace tkrabook
