/*
 * Builds "AT" command lines, writes them to a serial port and turns each error code into a
 * sentence for the user, with an empty string for success. Modem_Open() has to come first, because
 * dial() and hangUp() write without opening the port, and after hangUp() it must be called again.
 */
#include "addressbook/core/dialer/modem.h"

#include "platform/core/text_encoding.h"

namespace tkrabook {
namespace {

// The length is given because the NUL is one of the bytes to send; without it the view would end
// before the NUL.
constexpr QByteArrayView commandEnd("\n\r\0", 3);

} // namespace

Modem::Modem(QString dataFolder, ModemSettings settings)
    : m_dataFolder(std::move(dataFolder)), m_settings(std::move(settings)) {}

QString Modem::Modem_Open() {
    if (m_port.isOpen())
        return {};
    const std::error_code error = m_port.open(m_dataFolder, m_settings.sCOM);
    if (!error)
        return {};
    // The system's own words for it would be "Inappropriate ioctl for device".
    const QString reason = error == std::errc::inappropriate_io_control_operation
                               ? QString("It is not a serial port.")
                               : qt_error_string(error.value()) + '.';
    return QString("Error opening serial device %1.\n\n%2").arg(device(), reason);
}

// With szModemInit "X4", tones and the number "555-1234", the line sent is "ATX4DT5551234".
QString Modem::dial(const QString& number) {
    return send(encodeText(m_settings.szModemInit) + (m_settings.sATDP ? "DP" : "DT") +
                dialledDigits(number).toLatin1());
}

QString Modem::hangUp() {
    QString failure = send("H0");
    close();
    return failure;
}

QString Modem::send(const QByteArray& command) {
    const std::error_code error = m_port.write("AT" + command + commandEnd.toByteArray());
    if (!error)
        return {};
    return QString("Error writing to device %1.\n\n%2.").arg(device(), qt_error_string(error.value()));
}

QString Modem::device() const {
    const QString name = SerialPort::nameOf(m_settings.sCOM);
    const QString path = SerialPort::pathOf(m_dataFolder, m_settings.sCOM);
    return path.isEmpty() ? name : QString("%1 (%2)").arg(name, path);
}

} // namespace tkrabook
