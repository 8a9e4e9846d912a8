#pragma once

#include <QMap>
#include <QStringList>

namespace soak {

/// Files and folders of the user's own where the program can reach them but has no business changing them:
/// beside its data folder and in the home folder, where its file dialogs open. Lays them out when made, and
/// tells when any of them has changed or gone. The files are read-only, so that a save which random keys
/// aim at one, as the user may, is refused; only a removal or a rename, which their folders allow, changes
/// them. New files beside them are the user's saves, and are allowed.
class Sentinel {
public:
    /// Lays the files out in each of the folders, which exist.
    explicit Sentinel(const QStringList& folders);

    /// Empty while everything is as it was laid out; else what changed or went first.
    QString check() const;

private:
    QMap<QString, QByteArray> m_files;
    QStringList m_folders;
};

} // namespace soak
