#include "tests/rig/child_process.h"

#include "tests/rig/wait.h"

#include <linux/capability.h>
#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace rig {

ChildProcess::ChildProcess() {
    setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    setChildProcessModifier([this] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (m_obeysPermissions)
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    });
}

ChildProcess::~ChildProcess() {
    terminate();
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
    if (processId() > 0)
        ::kill(static_cast<pid_t>(processId()), number);
}

int ChildProcess::waitForExit() {
    const bool hasEnded = waitUntil([this] { return !isRunning(); });
    return hasEnded && exitStatus() == NormalExit ? exitCode() : -1;
}

} // namespace rig
