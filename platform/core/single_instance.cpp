/*
 * Decides whether this process is the first for a folder, by a lock on the folder or, failing
 * that, by holding a socket address derived from it. A later process sends one byte to that
 * address and stops there; the first one listens and emits startedAgain().
 */
#include "platform/core/single_instance.h"

#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>

inline namespace platform {
namespace {

/// An abstract socket address, the same by whichever path the folder was reached.
sockaddr_un addressFor(const FileDescriptor& folder) {
    struct stat identity {};
    ::fstat(folder.get(), &identity);
    const QByteArray name = QString("tackoras-%1-%2").arg(identity.st_dev).arg(identity.st_ino).toLatin1();
    sockaddr_un address{AF_UNIX};
    // The leading zero byte makes the address abstract, so no socket file is left behind. Binding
    // and sending both pass the full structure size, because trailing zeros count as part of such
    // a name.
    qstrncpy(address.sun_path + 1, name.constData(), sizeof address.sun_path - 1);
    return address;
}

} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : m_folder(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      m_socket(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    const sockaddr_un address = addressFor(m_folder);
    const auto* asGeneric = reinterpret_cast<const sockaddr*>(&address);
    const auto takeAddress = [&] { return ::bind(m_socket.get(), asGeneric, sizeof address) == 0; };

    // EWOULDBLOCK means that another holder has the lock. It is tested before takeAddress(), whose
    // bind() may overwrite errno.
    if (::flock(m_folder.get(), LOCK_EX | LOCK_NB) == 0)
        takeAddress();
    else // Where folders cannot be locked, as on NFS, holding the address stands in for the lock.
        m_isFirst = errno != EWOULDBLOCK && (takeAddress() || errno != EADDRINUSE);

    if (!m_isFirst) {
        ::sendto(m_socket.get(), "!", 1, 0, asGeneric, sizeof address);
        return;
    }
    auto* notifier = new QSocketNotifier(m_socket.get(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char knock = 0;
        if (::recv(m_socket.get(), &knock, 1, 0) >= 0)
            emit startedAgain();
    });
}

} // namespace platform
