/*
 * Keeps notes in the settings until their minute comes, each under a key made of that minute, with
 * suffixed keys beside it for time, font, place and colours. takeDue() hands out what is due and
 * lists its key in m_handedOut without deleting anything; once the notes are safe elsewhere,
 * forgetTaken() deletes the listed keys. That set lives in memory only, so a new store hands out
 * again whatever was not forgotten.
 */
#include "main/core/alarm_store.h"

#include "platform/core/files.h"

#include <QDir>
#include <QFileInfo>

namespace tkramain {
namespace {

constexpr auto sectionName = "PMAlarms";
constexpr auto timeSuffix = "_TS";
constexpr auto fontSuffix = "_szFont";

/// The suffix of each number's key, and where the number is in a note.
std::array<std::pair<const char*, qint32*>, 6> numbersOf(Note& note) {
    // The pointers lead into the caller's note, which must outlive them. Reading, storing and
    // deleting share this list, so a number added here is handled by all three.
    return {{{"_x", &note.place.x},
             {"_y", &note.place.y},
             {"_cx", &note.place.cx},
             {"_cy", &note.place.cy},
             {"_lBack", &note.background},
             {"_lFore", &note.foreground}}};
}

// 7 March 2005, 14:30 gives "200503071430". The day goes in as given, so 31 February has a key
// apart from 3 March.
QString baseKey(const AlarmMinute& when) {
    return QString::asprintf("%04d%02d%02d%02d%02d", when.year, when.month, when.day, when.hour, when.minute);
}

Note readNote(const ProfileSection& section, const QString& key) {
    Note note;
    GuiProfileReadStrings(section, key, note.text);
    GuiProfileReadStrings(section, key + fontSuffix, note.font);
    for (const auto& [suffix, number] : numbersOf(note))
        GuiProfileReadData(section, key + suffix, *number);
    return note;
}

/// In "note.bad", or the first of "note.2.bad", "note.3.bad" ... that is free.
Status keepWholeText(const QString& folder, const QString& text, QString& keptAs) {
    const QString base = QDir(folder).filePath("note");
    keptAs = base + ".bad";
    for (int number = 2; isNameTaken(keptAs); ++number)
        keptAs = base + QString(".%1.bad").arg(number);
    return replaceFile(keptAs, exportedText(text), FileAccess::OwnerOnly);
}

} // namespace

Status AlarmStore::isTaken(const AlarmMinute& when, bool& taken) const {
    Status status;
    const QString key = baseKey(when);
    // A stored note without text leaves its minute free.
    taken = !readNote(m_settings.section(sectionName, &status), key).text.isEmpty();
    return status;
}

Status AlarmStore::Alarm_Store(const Note& note, const AlarmMinute& when) {
    const QString key = baseKey(when);
    Note stored = note;
    ProfileChanges changes;
    // A NUL would end the text for its reader.
    GuiProfileWriteStrings(changes, sectionName, key, stored.text.remove(QChar::Null));
    GuiProfileWriteData(changes, sectionName, key + timeSuffix,
                        GuiMakeDateTime(when.year, when.month, when.day, when.hour, when.minute));
    GuiProfileWriteStrings(changes, sectionName, key + fontSuffix,
                           note.font.isEmpty() ? QString(defaultFontName) : note.font);
    for (const auto& [suffix, number] : numbersOf(stored))
        GuiProfileWriteData(changes, sectionName, key + suffix, *number);

    Status status = m_settings.commit(changes);
    // The minute now holds a new note. Were its key still listed, takeDue() would skip it and
    // forgetTaken() would delete it.
    if (status)
        m_handedOut.remove(key);
    return status;
}

Status AlarmStore::takeDue(GuiDateTime now, QList<Note>& due, QList<CutNote>& cut) {
    Status status;
    const ProfileSection section = m_settings.section(sectionName, &status);
    Status keeping;
    for (const QString& key : GuiProfileListKeys(section)) {
        // A base key is made of digits, so an underscore marks a suffixed key.
        if (key.contains('_') || m_handedOut.contains(key))
            continue;
        GuiDateTime minute = 0;
        GuiProfileReadData(section, key + timeSuffix, minute);
        if (!(minute <= wholeMinute(now)))
            continue; // not yet, or never: a minute that is not a number
        Note note = readNote(section, key);
        const bool isTooLong = !fitsInNote(note.text);
        QString keptAs;
        if (isTooLong) {
            const QString folder = QFileInfo(m_settings.path()).absolutePath();
            // The file comes before the cut: if writing it fails, the key is not listed, and the
            // next call tries this note again.
            if (Status kept = keepWholeText(folder, note.text, keptAs); !kept) {
                keeping =
                    kept.headed("A parked note is too long for the notes file. It stays parked until its "
                                "whole text can be kept in a file of its own.");
                continue;
            }
        }
        // Needed for short texts too, since it also replaces a font name that is too long.
        note = cutToFit(std::move(note));
        if (isTooLong)
            cut.append({note, keptAs});
        due.append(note);
        m_handedOut.insert(key);
    }
    // That the settings can be read does not end a trouble with writing them, so no file is named.
    return status ? keeping : status;
}

Status AlarmStore::forgetTaken() {
    if (m_handedOut.isEmpty())
        return {};
    Note anyNote;
    ProfileChanges changes;
    for (const QString& key : std::as_const(m_handedOut)) {
        for (const char* suffix : {"", fontSuffix, timeSuffix})
            GuiProfileDeleteKey(changes, sectionName, key + suffix);
        for (const auto& [suffix, number] : numbersOf(anyNote))
            GuiProfileDeleteKey(changes, sectionName, key + suffix);
    }
    Status status = m_settings.commit(changes);
    // After a failure the keys stay listed, so their notes are not handed out again and the next
    // call retries the deletion.
    if (status)
        m_handedOut.clear();
    return status;
}

} // namespace tkramain
