#include "addressbook/core/transfer_text.h"

#include "platform/core/csv.h"
#include "platform/core/text_encoding.h"

namespace tkrabook {
namespace {

constexpr int addressLineCount = 5;
constexpr std::size_t firstAddressLine = textFields.size();
constexpr std::size_t notesField = firstAddressLine + addressLineCount;
static_assert(notesField + 1 == transferFields.size());

QString plainText(QByteArrayView bytes) {
    constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    constexpr char endOfFileMark = 0x1A;
    if (bytes.startsWith(byteOrderMark))
        bytes = bytes.sliced(byteOrderMark.size());
    if (bytes.endsWith(endOfFileMark))
        bytes.chop(1);
    QString text = decodeOutsideText(bytes).remove(QChar(0));
    // In a file without a single line feed, the carriage returns are the line ends.
    return text.contains('\n') ? text.remove('\r') : text.replace('\r', '\n');
}

QString withoutQuotes(QStringView piece, char separator) {
    if (piece.size() >= 2 && piece[0] == separator && piece[1] == '"')
        piece = piece.sliced(2);
    if (piece.size() >= 2 && piece.last() == separator && piece[piece.size() - 2] == '"')
        piece.chop(2);
    if (piece.startsWith('"'))
        piece = piece.sliced(1);
    if (piece.endsWith('"'))
        piece.chop(1);
    return piece.toString();
}

/// Neighbouring pieces share the separator between them.
QStringList splitLine(QStringView line, char separator) {
    const QString between = QString("\"%1\"").arg(QChar(separator));
    QStringList fields;
    for (qsizetype found = line.indexOf(between); found >= 0; found = line.indexOf(between)) {
        fields += withoutQuotes(line.first(found + 2), separator);
        line = line.sliced(found + 1);
    }
    return fields << withoutQuotes(line, separator);
}

/// The first line that is not empty, up to a line end outside quotes, so that a field may hold line breaks.
/// Up to the first line end if a quote stays open.
QStringView firstRecord(QStringView text) {
    while (text.startsWith('\n'))
        text = text.sliced(1);
    bool isQuoted = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == '"')
            isQuoted = !isQuoted;
        else if (text[index] == '\n' && !isQuoted)
            return text.first(index);
    }
    const qsizetype lineEnd = isQuoted ? text.indexOf('\n') : -1;
    return lineEnd >= 0 ? text.first(lineEnd) : text;
}

/// The one of the separators that spreadsheets and mail programs offer that the record holds most often
/// outside quotes; on a tie the earlier one. Where the comma is the decimal point, as in Germany,
/// spreadsheets separate by semicolons, and leave a comma in a field unquoted.
char separatorOf(QStringView record) {
    constexpr std::array separators = {',', ';', '\t'};
    std::array<int, separators.size()> counts{};
    bool isQuoted = false;
    for (const QChar character : record) {
        if (character == '"')
            isQuoted = !isQuoted;
        for (std::size_t index = 0; index < separators.size(); ++index)
            counts[index] += !isQuoted && character == separators[index] ? 1 : 0;
    }
    return separators[std::ranges::max_element(counts) - counts.begin()];
}

} // namespace

int ImportText::Import_GetFieldCount() const {
    const int count = lines.value(0).size();
    return count > 1 ? count : 0;
}

ImportText readImportText(QByteArrayView bytes) {
    const QString text = plainText(bytes);
    const QStringView first = firstRecord(text);
    ImportText result{.separator = separatorOf(first)};
    if (std::optional<QList<QStringList>> rows = parseCsv(text.toUtf8(), result.separator)) {
        result.sample = first.toString();
        result.lines = std::move(*rows);
        return result;
    }
    const QList<QStringView> lines = QStringView(text).split('\n', Qt::SkipEmptyParts);
    result.sample = lines.value(0).toString();
    for (const QStringView line : lines)
        result.lines += splitLine(line, result.separator);
    return result;
}

Contact importedContact(const QStringList& line, const ImportPositions& positions) {
    const auto field = [&](std::size_t index) { return line.value(positions[index] - 1); };

    Contact contact;
    for (std::size_t index = 0; index < textFields.size(); ++index)
        contact.address.*textFields[index].text = field(index).replace('\n', ' ');

    QStringList address;
    for (std::size_t index = firstAddressLine; index < notesField; ++index) {
        if (positions[index] > 0)
            address += field(index);
    }
    // Files give every line a field, used or not, and an envelope would show the unused ones as a gap.
    while (!address.isEmpty() && address.last().trimmed().isEmpty())
        address.removeLast();
    contact.texts = {address.join('\n'), field(notesField)};
    return contact;
}

int findDuplicate(const ImportPositions& positions) {
    for (auto position = positions.begin(); position != positions.end(); ++position) {
        const auto repeat = std::find(position + 1, positions.end(), *position);
        if (*position > 0 && repeat != positions.end())
            return static_cast<int>(repeat - positions.begin());
    }
    return -1;
}

QByteArray exportedLine(const Contact& contact) {
    QStringList fields;
    for (const TextField& field : textFields)
        fields += contact.address.*field.text;

    QStringList address = contact.texts.szAddress.split('\n');
    for (QString& line : address)
        line = line.trimmed();
    for (int line = 0; line < addressLineCount - 1; ++line)
        fields += address.value(line);
    // A field in quotes keeps its line breaks, as spreadsheets write and read them.
    fields += address.mid(addressLineCount - 1).join('\n');
    fields += withoutOuterBlanks(QString(contact.texts.szNotes).replace("\r\n", "\n").replace('\r', '\n'));
    return csvLine(fields);
}

} // namespace tkrabook
