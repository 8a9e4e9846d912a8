/*
 * Clears the session's variables from the environment, points what replaces them into a temporary
 * home, and then gives up the right to override file permissions.
 */
#include "tests/rig/sandbox.h"

#include <QDir>
#include <QProcessEnvironment>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace rig {
namespace {

/// Without this a read-only folder would not stop root, and CI runs as root.
void obeyFilePermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 spreads the capabilities over two 32-bit words, so the kernel fills two elements.
    // CAP_DAC_OVERRIDE lies in the first.
    __user_cap_data_struct capabilities[2]{};
    if (::syscall(SYS_capget, &header, capabilities) != 0)
        return;
    capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header, capabilities);
}

} // namespace

Sandbox::Sandbox() {
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
        // These are prefixes, so LANG takes LANGUAGE with it. The clearing has to come first,
        // since XDG_RUNTIME_DIR, LANG and QT_QPA_PLATFORM, set below, match them too.
        const QStringList foreign = {"XDG_",     "QT_",      "LC_",     "LANG",  "DISPLAY",
                                     "WAYLAND_", "SESSION_", "PRINTER", "LPDEST"};
        if (std::ranges::any_of(foreign, [&name](const QString& prefix) { return name.startsWith(prefix); }))
            qunsetenv(qPrintable(name));
    }
    const QByteArray home = QFile::encodeName(m_home.path());
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", home);
    qputenv("LANG", "C.UTF-8");
    qputenv("PULSE_SERVER", "unix:" + home + "/no-sound");
    qputenv("CUPS_SERVER", home + "/no-printers");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TKRA_RIG_FOLDER "/offscreen.json");

    obeyFilePermissions();
    // A write beyond the file size limit then fails with an error instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace rig
