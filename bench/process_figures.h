#pragma once

#include "tests/rig/wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

// What the kernel knows of a running program.
namespace bench {

inline double numberInFile(const QString& path, const QString& label) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QRegularExpression("\\n" + label + R"(:\s+(\d+))").match(file.readAll()).captured(1).toDouble();
}

/// Its share of the memory, in kilobytes.
inline double proportionalSetSize(const QProcess& process) {
    return numberInFile(QString("/proc/%1/smaps_rollup").arg(process.processId()), "Pss");
}

/// What it holds of its own: the heap and the like, which a leak fills, without the shared libraries and
/// files. In kilobytes.
inline double anonymousMemory(const QProcess& process) {
    return numberInFile(QString("/proc/%1/smaps_rollup").arg(process.processId()), "Pss_Anon");
}

/// How often its main thread has gone to sleep, and so has been woken.
inline double wakeUps(const QProcess& process) {
    return numberInFile(QString("/proc/%1/status").arg(process.processId()), "voluntary_ctxt_switches");
}

/// Lets the events of this program go on meanwhile.
inline void pause(std::chrono::milliseconds length) {
    const QDeadlineTimer end(length);
    (void)rig::waitUntil([&end] { return end.hasExpired(); }, std::chrono::hours(1));
}

/// The wake-ups within `span`, counted from when it has first been still for half a second.
inline double wakeUpsWhileIdle(const QProcess& process, std::chrono::seconds span) {
    double before = -1;
    for (int tries = 0; tries < 20 && before != wakeUps(process); ++tries) {
        before = wakeUps(process);
        pause(std::chrono::milliseconds(500));
    }
    pause(span);
    return wakeUps(process) - before;
}

} // namespace bench
