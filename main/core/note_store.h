#pragma once

#include "main/core/note.h"
#include "platform/core/profile.h"

#include <QDir>

namespace tkramain {

/// Reads and writes the notes file that the settings name. It never writes over a file that it has not read
/// and understood. When to save, and whom to tell of a failure, is up to its owner.
class NoteStore {
public:
    NoteStore(Profile& settings, const QString& dataFolder);

    /// A missing file holds no notes. A damaged one is set aside and is a failure, but gives what it can.
    /// Where the settings name a file that is something else, the notes are those of rivlet.dat in the data
    /// folder, which the settings name from then on, and that is a failure too, to tell the user.
    Status load(QList<Note>& notes);
    /// Whether the caller has been given the file's notes, and so may save.
    bool isLoaded() const { return m_loadedPath == path(); }
    /// The caller no longer has them.
    void unload() { m_loadedPath.clear(); }

    /// One write, or none if the file holds just these notes already. With no text to keep there is no file.
    Status save(const QList<Note>& notes);

private:
    QString path() const;
    QString ownPath() const;
    Status passOver(const QString& path);
    Status setAside();

    Profile& m_settings;
    QDir m_dataFolder;
    QString m_loadedPath;
    /// What the settings named in vain, in case they cannot be changed.
    QString m_passedOverPath;
    /// What the file holds, as far as is known.
    QByteArray m_stored;
    bool m_isDamaged = false;
};

/// Replaces section PMhwnd, the list of open notes: each one's running number and its window's id.
ProfileChanges registryChanges(const QList<std::pair<int, qint32>>& windowIds);

} // namespace tkramain
