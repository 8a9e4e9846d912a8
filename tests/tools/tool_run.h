#pragma once

#include "tests/rig/installed_program.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

/// An installed console tool, in a session of its own so that the developer's terminal is out of its reach.
class Tool : public rig::ChildProcess {
public:
    /// `terminal` is the path of a pseudo-terminal for it to use, standard input included.
    Tool(const QString& name, const QString& folder, const QByteArray& terminal = {}) {
        setWorkingDirectory(folder);
        setChildProcessModifier([terminal] {
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
            ::setsid();
            if (!terminal.isEmpty())
                ::dup2(::open(terminal.constData(), O_RDWR), STDIN_FILENO);
        });
        launch(rig::installedFile(name));
    }
};

struct ToolRun {
    int exitCode = 0;
    QString output;
    QString console;
};

/// Runs a tool in a pipe, to its end.
inline ToolRun runTool(const QString& name, const QString& folder, const QByteArray& input = {}) {
    Tool tool(name, folder);
    tool.write(input);
    tool.closeWriteChannel();
    const int exitCode = tool.waitForExit();
    return {exitCode, tool.readAllStandardOutput(), tool.readAllStandardError()};
}
