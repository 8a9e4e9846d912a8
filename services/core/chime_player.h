#pragma once

#include <QDir>
#include <QProcess>

namespace tkraall {

/// Plays wave files through the script playchim.cmd in the data folder, without waiting for it.
/// How the script fares is its own affair. Destroying the player ends the sound at once.
class ChimePlayer {
public:
    explicit ChimePlayer(const QString& dataFolder);
    ~ChimePlayer();
    Q_DISABLE_COPY_MOVE(ChimePlayer)

    static bool hasScript(const QString& dataFolder);
    /// A path that is not full is taken from the data folder.
    bool hasWaveFile(const QString& path) const;

    /// Takes the place of a chime that is still sounding.
    void play(int strikes, const QString& waveFile);

private:
    void stop();

    QDir m_dataFolder;
    QProcess m_script;
};

} // namespace tkraall
