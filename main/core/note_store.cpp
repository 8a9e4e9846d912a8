/*
 * Chooses the notes file, reads it into memory and writes it back. load() sets m_loadedPath,
 * m_stored and m_isDamaged, and save() relies on all three: it refuses while nothing is loaded,
 * moves a damaged file away first, and skips a write that would change nothing. path() asks the
 * settings afresh at each call, so a changed datFile makes isLoaded() false until load() has run
 * again.
 */
#include "main/core/note_store.h"

#include "main/core/first_start.h"
#include "main/core/notes_file.h"
#include "platform/core/files.h"

#include <QFileInfo>

namespace tkramain {

namespace {

/// A stored name can lead anywhere, and the notes are not to replace a file of another kind. One that cannot
/// be read just now is left alone anyway.
bool isSomethingElse(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // A folder, for one, exists but can hold no notes.
    if (!info.isFile())
        return true;
    QFile file(path);
    // A file shorter than the header, even an empty one, counts as something else too.
    return file.open(QIODevice::ReadOnly) && !beginsLikeNotes(file.read(notesHeaderSize));
}

} // namespace

NoteStore::NoteStore(Profile& settings, const QString& dataFolder)
    : m_settings(settings), m_dataFolder(dataFolder) {}

QString NoteStore::path() const {
    // Settings that cannot be read just now must not send the notes to another file.
    QString datFile = m_loadedPath.isEmpty() ? defaultNotesFile : m_loadedPath;
    GuiProfileReadStrings(m_settings.section(mainSection), "datFile", datFile);
    const QString named = QDir::cleanPath(m_dataFolder.absoluteFilePath(datFile));
    return named == m_passedOverPath ? ownPath() : named;
}

QString NoteStore::ownPath() const {
    return QDir::cleanPath(m_dataFolder.absoluteFilePath(defaultNotesFile));
}

Status NoteStore::load(QList<Note>& notes) {
    Status passedOver;
    // The file in the data folder is exempt, as there is no other to fall back on: it goes to the
    // decoder whatever it begins with.
    if (const QString named = path(); named != ownPath() && isSomethingElse(named))
        passedOver = passOver(named);
    // Joins two outcomes into one: a good load still reports the file passed over, and a failed
    // one reports both.
    const auto alsoTelling = [&passedOver](const Status& status) {
        if (passedOver)
            return status;
        return status ? passedOver : status.headed(passedOver.message());
    };

    // Asked again, since passOver() changes the answer.
    const QString file = path();
    const bool exists = QFile::exists(file);
    m_stored.clear();
    if (exists) {
        // Returning before m_loadedPath is set keeps save() from writing over a file that could
        // not be read.
        if (Status read = readFile(file, m_stored); !read)
            return alsoTelling(read);
    }
    const DecodedNotes decoded = decodeNotes(m_stored);
    notes = decoded.notes;
    m_loadedPath = file;
    // A missing file decodes as not whole, having no header, but that is no damage.
    m_isDamaged = exists && !decoded.isWhole;
    return alsoTelling(m_isDamaged ? setAside() : Status::success(file));
}

Status NoteStore::passOver(const QString& path) {
    m_passedOverPath = path;
    ProfileChanges changes;
    GuiProfileWriteStrings(changes, mainSection, "datFile", ownPath());
    // If the settings cannot take the new name, the user is told again at the next start.
    static_cast<void>(m_settings.commit(changes));
    return Status::cannotRead(
        path, QString("It is not a notes file, and has been left as it is. The notes are kept in %1")
                  .arg(ownPath()));
}

Status NoteStore::setAside() {
    Status status = setAsideDamaged(m_loadedPath);
    // If the file is still there, the next save() tries again to move it.
    m_isDamaged = QFile::exists(m_loadedPath);
    return status;
}

Status NoteStore::save(const QList<Note>& notes) {
    if (!isLoaded())
        return Status::cannotWrite(path(), "It could not be read, and may hold other notes");
    if (m_isDamaged) {
        // What counts is whether the file is still in the way, not what the status says.
        if (Status status = setAside(); m_isDamaged)
            return status;
    }
    // This holds for an empty list as well.
    if (std::ranges::all_of(notes, &QString::isEmpty, &Note::text))
        return removeFile(m_loadedPath);

    const std::optional<QByteArray> bytes = encodeNotes(notes);
    if (!bytes)
        return Status::cannotWrite(m_loadedPath, "A note is too long");
    // The file may have been deleted since, and then the same bytes have to be written again.
    if (*bytes == m_stored && QFile::exists(m_loadedPath))
        return Status::success(m_loadedPath);
    Status status = replaceFile(m_loadedPath, *bytes, FileAccess::OwnerOnly);
    // After a failure the contents are unknown. Empty bytes never equal encoded ones, which have a
    // header at least, so the next save() writes.
    m_stored = status ? *bytes : QByteArray();
    return status;
}

ProfileChanges registryChanges(const QList<std::pair<int, qint32>>& windowIds) {
    constexpr auto section = "PMhwnd";
    ProfileChanges changes;
    GuiProfileDeleteApp(changes, section);
    for (const auto& [number, windowId] : windowIds)
        GuiProfileWriteData(changes, section, QString::number(number), windowId);
    return changes;
}

} // namespace tkramain
