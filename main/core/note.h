#pragma once

#include "platform/core/stored_rect.h"
#include "services/core/note_defaults.h"

#include <QString>

namespace tkramain {

/// All that is kept of a note, in the notes file or under an alarm.
struct Note {
    QString text;
    /// A stored name, such as "10.Helv".
    QString font;
    StoredRect place;
    /// 0x00RRGGBB. Two equal colours stand for black on pale yellow.
    qint32 background = 0;
    qint32 foreground = 0;

    bool operator==(const Note&) const = default;
};

/// The notes file counts a text's bytes in a short.
inline constexpr qsizetype maxNoteBytes = 32767;
bool fitsInNote(QStringView text);
/// What the notes file can hold of a note that came from elsewhere: the text is cut between characters, near
/// enough to the limit, and a font name too long to be one gives way to the usual font.
Note cutToFit(Note note);
/// How much of the start of `inserted` fits into a note between `before` and `after`: as much as the limit
/// allows, cut between characters.
qsizetype lengthThatFits(QStringView before, QStringView inserted, QStringView after);

// ---- What is made of its text

/// The first 25 characters of the first line, without tabs; `untitled` if that leaves none.
QString Note_GetTitle(const QString& text, const QString& untitled);
/// What stands for the note in the Show Note list.
QString listEntry(const QString& text);
/// The contents of a text file: UTF-8, with CR LF between the lines.
QByteArray exportedText(const QString& text);

// ---- Where it goes

/// A note with no size gets the usual one, and the middle of the screen if it has no position either.
StoredRect openingPlace(const StoredRect& wanted, QSize screen);
/// Where a note goes that is made from another.
StoredRect placeBeside(const StoredRect& other);
/// Steps down and to the right from the first place, and starts over well before the foot of the screen.
QList<StoredRect> cascadeFrom(const StoredRect& first, qsizetype count);

} // namespace tkramain
