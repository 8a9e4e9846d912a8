/*
 * Runs the serial port against a simulated modem in a temporary folder, where ports are entries
 * such as COM2. Both open and write return an error code, so false means success.
 */
#include "platform/core/serial_port.h"
#include "tests/rig/folders.h"
#include "tests/rig/modem.h"

#include <gmock/gmock.h>

namespace {

class SerialPortTest : public testing::Test {
protected:
    rig::TempFolder m_folder;
    // Needs the folder's path, so m_folder must be declared before it. The port comes last and is
    // thus destroyed first.
    rig::Modem m_modem{m_folder.path()};
    SerialPort m_port;
};

TEST_F(SerialPortTest, BytesArriveUntranslatedEvenWhenThePortIsClosedAtOnce) {
    // The length is given because the text ends in a zero byte. A terminal left in its usual mode
    // would translate some of these characters.
    const QByteArray bytes("a\n\r\t\xF6\0", 6);
    EXPECT_FALSE(m_modem.isPortOpen());
    ASSERT_FALSE(m_port.open(m_folder.path(), 1));
    EXPECT_TRUE(m_modem.isPortOpen());
    EXPECT_FALSE(m_port.write(bytes));
    m_port.close();
    EXPECT_FALSE(m_modem.isPortOpen());
    // Read only after closing, so close must not throw away bytes still on their way.
    EXPECT_EQ(m_modem.waitForCommand(), bytes);
}

TEST_F(SerialPortTest, OnlyATerminalIsAPortAndAFailureSaysWhy) {
    m_folder.write("COM2", "a letter");
    QFile::link(m_folder.path("COM2"), m_folder.path("COM3"));
    QFile::link(m_folder.path("unplugged"), m_folder.path("COM4"));
    QFile::link("/dev/null", m_folder.path("COM5"));
    constexpr auto notATerminal = std::errc::inappropriate_io_control_operation;
    const struct {
        int number;
        QString path;
        std::errc error;
    } cases[] = {
        {-1, "", std::errc::no_such_device},
        {0, "", std::errc::no_such_device},
        {2, m_folder.path("COM2"), notATerminal},
        {3, m_folder.path("COM2"), notATerminal},
        {4, m_folder.path("unplugged"), std::errc::no_such_file_or_directory},
        {5, "/dev/null", notATerminal},
        {999, "/dev/ttyS998", std::errc::no_such_file_or_directory},
    };
    // Links are followed, so port 3 yields the path of COM2. Port 999 has no entry in the folder
    // and falls back to the system's device, numbered one lower.
    for (const auto& [number, path, error] : cases) {
        EXPECT_EQ(SerialPort::pathOf(m_folder.path(), number), path) << number;
        EXPECT_EQ(m_port.open(m_folder.path(), number), error) << number;
        EXPECT_FALSE(m_port.isOpen()) << number;
    }
    // The failed attempts must not have changed the file.
    EXPECT_EQ(m_folder.read("COM2"), "a letter");
}

TEST_F(SerialPortTest, ADeviceThatTakesNothingFailsTheWriteInsteadOfWaiting) {
    m_modem.jam();
    ASSERT_FALSE(m_port.open(m_folder.path(), 1));
    EXPECT_EQ(m_port.write("AT"), std::errc::resource_unavailable_try_again);
    // The port is still open from before, so the loss of the device shows only in the next write.
    m_modem.unplug();
    EXPECT_EQ(m_port.write("AT"), std::errc::io_error);
}

} // namespace
