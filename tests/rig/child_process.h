#pragma once

#include <QProcess>

#include <vector>

namespace rig {

/// A process that ends with this object, and with the test program should that crash.
class ChildProcess : public QProcess {
public:
    ChildProcess();
    ~ChildProcess() override;

    void setVariable(const QString& name, const QString& value);
    /// Makes it subject to file permissions even when it runs as root.
    void obeyFilePermissions() { m_obeysPermissions = true; }
    /// Lets it write in these folders alone, and in no other file of the machine: it sees the rest read-only.
    /// For programs that are given random input, which may name any file. Devices stay as they are.
    void confineWritesTo(const QStringList& folders);
    /// Throws if the program cannot be started.
    void launch(const QString& program, const QStringList& arguments = {});

    bool isRunning() const { return state() != NotRunning; }
    void sendSignal(int number) const;
    /// Waits for the end: the exit code, or -1 after a crash or if it goes on running.
    int waitForExit();

private:
    bool m_obeysPermissions = false;
    /// Made before the fork, since the child may not allocate.
    std::vector<QByteArray> m_writableFolders;
};

} // namespace rig
