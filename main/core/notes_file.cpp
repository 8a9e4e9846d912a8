/*
 * Turns notes into the bytes of the notes file and back. A header of five characters is followed
 * by records up to the end of the file, each a fixed head with its text and font behind it.
 * takeRecord() moves the view on only past a complete record, so what is left over tells
 * decodeNotes() whether the file was whole. encodeNotes() writes the same layout, and the two must
 * change together.
 */
#include "main/core/notes_file.h"

#include "platform/core/font_name.h"
#include "platform/core/text_encoding.h"
#include "services/core/versions.h"

#include <QtEndian>

namespace tkramain {
namespace {

/// What comes before a record's text and font.
struct RecordHead {
    qint32_le x, y, cx, cy;
    qint32_le background, foreground;
    qint16_le textSize, fontSize;
};
// Six fields of 4 bytes and two of 2 make 28. The struct is copied as it stands, so padding would
// shift everything after it.
static_assert(sizeof(RecordHead) == 28);

/// Takes one record off the front, unless it is cut off or its lengths make no sense.
std::optional<Note> takeRecord(QByteArrayView& bytes) {
    RecordHead head;
    if (bytes.size() < qsizetype{sizeof head})
        return std::nullopt;
    // Copied rather than cast, because texts of odd length leave later heads at unaligned
    // addresses.
    std::memcpy(&head, bytes.data(), sizeof head);
    const QByteArrayView rest = bytes.sliced(sizeof head);
    const qsizetype textSize = head.textSize;
    const qsizetype fontSize = head.fontSize;
    // The lengths are signed, so a stored 0xFFFF reads as -1 and is refused. With lengths 10 and
    // 7, at least 17 bytes must follow the head.
    if (textSize < 0 || fontSize < 0 || textSize + fontSize > rest.size())
        return std::nullopt;

    bytes = rest.sliced(textSize + fontSize);
    // A record without a font name is shown, and saved again, in the default font.
    const QString font = decodeText(rest.sliced(textSize, fontSize));
    return Note{decodeText(rest.first(textSize)),
                font.isEmpty() ? QString(defaultFontName) : font,
                {head.x, head.y, head.cx, head.cy},
                head.background,
                head.foreground};
}

} // namespace

bool beginsLikeNotes(QByteArrayView start) {
    const auto isAsciiDigit = [](char each) { return each >= '0' && each <= '9'; };
    const auto isAsciiLetterOrDigit = [&](char each) {
        return isAsciiDigit(each) || (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z');
    };
    // The size is tested first, so that no index goes past a short start.
    return start.size() >= notesHeaderSize && isAsciiDigit(start[0]) && start[1] == '.' &&
           std::all_of(start.begin() + 2, start.begin() + notesHeaderSize, isAsciiLetterOrDigit);
}

DecodedNotes decodeNotes(QByteArrayView bytes) {
    DecodedNotes decoded;
    if (bytes.size() < notesHeaderSize)
        return decoded;
    bytes = bytes.sliced(notesHeaderSize);
    // Each turn uses up at least the 28 bytes of a head, so the loop ends even on records without
    // text.
    while (std::optional<Note> note = takeRecord(bytes)) {
        if (!note->text.isEmpty())
            decoded.notes.append(*std::move(note));
    }
    decoded.isWhole = bytes.isEmpty();
    return decoded;
}

std::optional<QByteArray> encodeNotes(const QList<Note>& notes) {
    // Padded or cut to exactly five bytes, as the decoder skips that many.
    QByteArray bytes =
        tkraall::TKRA_GetInfo("version", "main").toLatin1().leftJustified(notesHeaderSize, ' ', true);
    for (const Note& note : notes) {
        if (note.text.isEmpty())
            continue;
        const QByteArray text = encodeText(note.text);
        const QByteArray font = encodeText(note.font.isEmpty() ? QString(defaultFontName) : note.font);
        // The sizes are those of the encoded bytes, not of the characters. At 32768 the short
        // would turn negative, and takeRecord() would refuse the record.
        if (text.size() > maxNoteBytes || font.size() > maxNoteBytes)
            return std::nullopt;
        const RecordHead head{qint32_le(note.place.x),    qint32_le(note.place.y),
                              qint32_le(note.place.cx),   qint32_le(note.place.cy),
                              qint32_le(note.background), qint32_le(note.foreground),
                              qint16_le(text.size()),     qint16_le(font.size())};
        bytes.append(reinterpret_cast<const char*>(&head), sizeof head).append(text).append(font);
    }
    return bytes;
}

} // namespace tkramain
