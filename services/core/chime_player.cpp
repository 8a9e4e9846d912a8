#include "services/core/chime_player.h"

#include <unistd.h>

#include <csignal>

namespace tkraall {
namespace {

constexpr auto scriptName = "playchim.cmd";

} // namespace

ChimePlayer::ChimePlayer(const QString& dataFolder) : m_dataFolder(dataFolder) {
    m_script.setWorkingDirectory(dataFolder);
    m_script.setStandardInputFile(QProcess::nullDevice());
    m_script.setStandardOutputFile(QProcess::nullDevice());
    m_script.setStandardErrorFile(QProcess::nullDevice());
    // In a group of its own, so that the player that it starts can be ended with it.
    m_script.setChildProcessModifier([] { setpgid(0, 0); });
}

ChimePlayer::~ChimePlayer() {
    stop();
}

bool ChimePlayer::hasScript(const QString& dataFolder) {
    return QDir(dataFolder).exists(scriptName);
}

bool ChimePlayer::hasWaveFile(const QString& path) const {
    return QFileInfo(m_dataFolder, path).isFile();
}

void ChimePlayer::play(int strikes, const QString& waveFile) {
    stop();
    const QFileInfo script(m_dataFolder, scriptName);
    QStringList command = {script.absoluteFilePath(), QString::number(strikes),
                           m_dataFolder.absoluteFilePath(waveFile)};
    // A folder that has come back from a backup may have lost its permissions.
    if (!script.isExecutable())
        command.prepend("/bin/sh");
    m_script.start(command.first(), command.mid(1));
}

void ChimePlayer::stop() {
    if (m_script.state() == QProcess::NotRunning || !m_script.waitForStarted())
        return;
    kill(-static_cast<pid_t>(m_script.processId()), SIGKILL);
    m_script.waitForFinished();
}

} // namespace tkraall
