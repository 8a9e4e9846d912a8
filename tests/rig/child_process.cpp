/*
 * Starts and ends helper processes for the tests, and can restrict them before their program runs.
 * The restrictions are set as members first and applied in the child between fork and exec, so
 * they have to be chosen before launch. Confining makes the whole file system read-only for the
 * child except for the given folders.
 */
#include "tests/rig/child_process.h"

#include "tests/rig/wait.h"

#include <QFileInfo>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace rig {
namespace {

bool writeFile(const char* path, const char* text, size_t size) {
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    // The kernel takes an id map in a single write only, so a partial write counts as failure.
    const bool isWritten = file >= 0 && ::write(file, text, size) == static_cast<ssize_t>(size);
    if (file >= 0)
        ::close(file);
    return isWritten;
}

bool setReadOnly(const char* path, bool readOnly) {
    mount_attr attributes{};
    (readOnly ? attributes.attr_set : attributes.attr_clr) = MOUNT_ATTR_RDONLY;
    // Applies to the mounts beneath the path as well.
    return ::mount_setattr(AT_FDCWD, path, AT_RECURSIVE, &attributes, sizeof attributes) == 0;
}

/// Root makes a mount namespace of its own; anyone else, or root where that is refused, first becomes root of
/// a user namespace of their own, which may.
bool enterOwnMounts() {
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0)
        return true;
    char uidMap[32];
    char gidMap[32];
    // For user 1000 this gives "0 1000 1": one id, which is 0 inside and 1000 outside. It is read
    // before unshare, after which the unmapped id would look different.
    const int uidSize = std::snprintf(uidMap, sizeof uidMap, "0 %u 1", ::geteuid());
    const int gidSize = std::snprintf(gidMap, sizeof gidMap, "0 %u 1", ::getegid());
    // Without privileges the kernel accepts a group map only after setgroups has been denied, so
    // the order matters.
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeFile("/proc/self/setgroups", "deny", 4) &&
           writeFile("/proc/self/uid_map", uidMap, uidSize) &&
           writeFile("/proc/self/gid_map", gidMap, gidSize);
}

/// In the child, between fork and exec: only system calls.
bool confineWrites(const std::vector<QByteArray>& writable) {
    // Private mounts keep the changes below from spreading to the rest of the system.
    if (!enterOwnMounts() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    // Binding a folder onto itself makes it a mount of its own, which can then be writable while
    // everything around it is read-only.
    for (const QByteArray& folder : writable) {
        if (::mount(folder.constData(), folder.constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
            return false;
    }
    if (!setReadOnly("/", true))
        return false;
    for (const QByteArray& folder : writable) {
        if (!setReadOnly(folder.constData(), false))
            return false;
    }
    return true;
}

} // namespace

ChildProcess::ChildProcess() {
    setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    setChildProcessModifier([this] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A child that cannot be confined must not run at all.
        if (!m_writableFolders.empty() && !confineWrites(m_writableFolders))
            ::_exit(127);
        // Without this capability even root is held to the permissions of files in the program
        // that is started.
        if (m_obeysPermissions)
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    });
}

void ChildProcess::confineWritesTo(const QStringList& folders) {
    m_writableFolders.clear();
    // A folder that does not exist gives an empty path; its mount fails and the child exits with
    // 127.
    for (const QString& folder : folders)
        m_writableFolders.push_back(QFile::encodeName(QFileInfo(folder).canonicalFilePath()));
}

ChildProcess::~ChildProcess() {
    terminate();
    // Asks politely first and kills the process only if it is still there after 10 seconds.
    if (isRunning() && !waitForFinished(10'000)) {
        kill();
        waitForFinished();
    }
}

void ChildProcess::setVariable(const QString& name, const QString& value) {
    QProcessEnvironment environment = processEnvironment();
    environment.insert(name, value);
    setProcessEnvironment(environment);
}

void ChildProcess::launch(const QString& program, const QStringList& arguments) {
    start(program, arguments);
    if (!waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString());
}

void ChildProcess::sendSignal(int number) const {
    // The id is 0 when nothing runs, and kill with 0 would signal the test's own process group.
    if (processId() > 0)
        ::kill(static_cast<pid_t>(processId()), number);
}

int ChildProcess::waitForExit() {
    const bool hasEnded = waitUntil([this] { return !isRunning(); });
    // A crash and a process that does not end in time both give -1.
    return hasEnded && exitStatus() == NormalExit ? exitCode() : -1;
}

} // namespace rig
