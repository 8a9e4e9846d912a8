#include "main/core/note.h"

#include "platform/core/text_encoding.h"

namespace tkramain {
namespace {

constexpr qsizetype titleLength = 25;
constexpr int step = 20;

QString firstLine(const QString& text) {
    const auto end = std::ranges::find_if(text, [](QChar each) { return each == '\n' || each == '\r'; });
    return text.first(end - text.begin());
}

} // namespace

bool fitsInNote(QStringView text) {
    // No QChar takes more than three bytes, so most texts need not be encoded at each key press.
    return text.size() <= maxNoteBytes / 3 || encodeText(text).size() <= maxNoteBytes;
}

Note cutToFit(Note note) {
    if (!fitsInNote(note.font))
        note.font = defaultFontName;
    // Encoding the text again for each character that is dropped would take minutes. No character takes more
    // than three bytes, so dropping a third of the excess at each step is never too much, and soon enough.
    qsizetype length = std::min(note.text.size(), maxNoteBytes);
    for (;;) {
        if (length < note.text.size() && note.text[length].isLowSurrogate())
            --length;
        const qsizetype excess = encodeText(QStringView(note.text).first(length)).size() - maxNoteBytes;
        if (excess <= 0)
            break;
        length -= (excess + 2) / 3;
    }
    note.text.truncate(length);
    return note;
}

qsizetype lengthThatFits(QStringView before, QStringView inserted, QStringView after) {
    // Every character takes a byte at least.
    const qsizetype most = std::min(inserted.size(), maxNoteBytes);
    const auto between = [inserted](qsizetype length) {
        return length > 0 && length < inserted.size() && inserted[length].isLowSurrogate() ? length - 1
                                                                                           : length;
    };
    // The whole text may change its encoding on the way, so that this is not strictly monotonic; what it
    // finds fits all the same.
    const auto fits = [&](qsizetype length) {
        QString text;
        text.reserve(before.size() + length + after.size());
        text.append(before).append(inserted.first(between(length))).append(after);
        return fitsInNote(text);
    };
    if (fits(most))
        return between(most);
    if (!fits(0))
        return 0;
    qsizetype fitting = 0;
    qsizetype tooLong = most;
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    return between(fitting);
}

QString Note_GetTitle(const QString& text, const QString& untitled) {
    const std::u32string characters = firstLine(text).remove('\t').toStdU32String();
    return characters.empty() ? untitled : QString::fromStdU32String(characters.substr(0, titleLength));
}

QString listEntry(const QString& text) {
    return text.isEmpty() ? "<empty note>" : firstLine(text).replace('\t', "    ");
}

QByteArray exportedText(const QString& text) {
    return text.toUtf8().replace("\r\n", "\n").replace('\n', "\r\n");
}

StoredRect openingPlace(const StoredRect& wanted, QSize screen) {
    if (wanted.cx != 0 || wanted.cy != 0)
        return wanted;
    const auto [cx, cy] = std::pair(tkraall::usualNoteSize.width(), tkraall::usualNoteSize.height());
    if (wanted.x == 0 && wanted.y == 0)
        return {(screen.width() - cx) / 2, (screen.height() - cy) / 2, cx, cy};
    return {wanted.x, wanted.y, cx, cy};
}

StoredRect placeBeside(const StoredRect& other) {
    return {other.x + step, other.y - step, other.cx, other.cy};
}

QList<StoredRect> cascadeFrom(const StoredRect& first, qsizetype count) {
    QList<StoredRect> places;
    for (StoredRect place = first; places.size() < count;) {
        places.append(place);
        place = placeBeside(place);
        if (place.y < place.cy)
            place = {first.x + step / 2, first.y - step / 2, first.cx, first.cy};
    }
    return places;
}

} // namespace tkramain
