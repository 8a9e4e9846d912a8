/*
 * Converts addresses to and from the fixed-width records of the data file. forEachField() alone
 * knows the layout, and encodeRecord(), fitsRecord() and decodeRecord() each pass it a visitor
 * that handles one field at a time. The overloads of encodeField(), fitsField() and decodeField()
 * then choose between text and number. isAddressFile() works on the raw bytes instead, with
 * offsets that must agree with that layout.
 */
#include "addressbook/core/address_record.h"

#include "platform/core/text_encoding.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tkrabook {
namespace {

constexpr int sectionWidth = 3;

/// The layout of a record, for reading and writing alike: shows `visit` each field and its width in turn.
template <typename Address, typename Visitor>
void forEachField(Address& address, Visitor visit) {
    // The widths add up to recordSize: 315 for the texts, 3 for the section name, 29 for each of
    // the two statistics and 1 for `valid`, 377 in all. Another order or width would misread files
    // already stored.
    for (const TextField& field : textFields)
        visit(address.*field.text, field.width);
    visit(address.pINI, sectionWidth);
    for (auto* calls : {&address.home, &address.work}) {
        visit(calls->date.day, 2);
        visit(calls->date.month, 2);
        visit(calls->date.year, 4);
        for (auto* time : {&calls->time, &calls->duration, &calls->total}) {
            visit(time->hours, 3);
            visit(time->minutes, 2);
            visit(time->seconds, 2);
        }
    }
    visit(address.valid, 1);
}

QByteArray encodeField(const QString& text, int width) {
    return encodeTextField(withoutOuterBlanks(text), width);
}

int nearestThatFits(qint16 number, int width) {
    // A minus sign takes up one place, so width 2 holds -9 to 99, and width 1 turns -5 into 0.
    constexpr int largest[] = {0, 9, 99, 999, 9999};
    return std::clamp<int>(number, -largest[width - 1], largest[width]);
}

QByteArray encodeField(qint16 number, int width) {
    return QByteArray::number(nearestThatFits(number, width));
}

bool fitsField(const QString& text, int width) {
    return encodeText(withoutOuterBlanks(text)).size() <= width;
}

bool fitsField(qint16 number, int width) {
    return nearestThatFits(number, width) == number;
}

std::string_view contentsOf(std::string_view field) {
    // Whatever follows a NUL is ignored, and blanks are trimmed only from what is before it.
    field = field.substr(0, field.find('\0'));
    const std::size_t begin = field.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return {};
    return field.substr(begin, field.find_last_not_of(' ') + 1 - begin);
}

void decodeField(std::string_view contents, QString& text) {
    if (!contents.empty())
        text = decodeText(QByteArrayView(contents.data(), std::ssize(contents)));
}

void decodeField(std::string_view contents, qint16& number) {
    // from_chars() accepts no plus sign. "+12" is read as 12, while "+-5" keeps its plus and gives
    // 0.
    if (contents.starts_with('+') && !contents.starts_with("+-"))
        contents.remove_prefix(1);
    // from_chars() leaves the number alone when it fails, so a blank field gives 0 and not the
    // struct's default. A blank `valid` thus means a free slot.
    number = 0;
    std::from_chars(contents.data(), contents.data() + contents.size(), number);
}

/// Where the section name and the numbers begin in a record.
constexpr qsizetype sectionOffset = 315;
constexpr qsizetype numbersOffset = sectionOffset + sectionWidth;

bool isSectionByte(char byte) {
    // isalnum() is undefined for negative values, which a plain char above 127 can have.
    return std::isalnum(static_cast<unsigned char>(byte)) || byte == ' ' || byte == '\0';
}

bool isNumberByte(char byte) {
    return (byte >= '0' && byte <= '9') || byte == ' ' || byte == '-' || byte == '+' || byte == '\0';
}

} // namespace

bool isAddressFile(QByteArrayView bytes) {
    if (bytes.size() > slotCount * recordSize)
        return false;
    for (qsizetype start = 0; start < bytes.size(); start += recordSize) {
        const QByteArrayView record = bytes.sliced(start, std::min(recordSize, bytes.size() - start));
        for (qsizetype offset = sectionOffset; offset < record.size(); ++offset) {
            const char byte = record[offset];
            if (offset < numbersOffset ? !isSectionByte(byte) : !isNumberByte(byte))
                return false;
        }
    }
    return true;
}

QByteArray encodeRecord(const _ADDRESSES& address) {
    QByteArray bytes(recordSize, ' ');
    char* place = bytes.data();
    forEachField(address, [&place](const auto& value, int width) {
        std::ranges::copy(encodeField(value, width), place);
        // Moves on by the full width, so that the blanks behind a shorter value stay.
        place += width;
    });
    return bytes;
}

bool fitsRecord(const _ADDRESSES& address) {
    bool fits = true;
    forEachField(address, [&fits](const auto& value, int width) { fits = fits && fitsField(value, width); });
    return fits;
}

_ADDRESSES decodeRecord(QByteArrayView bytes) {
    std::string_view rest(bytes.data(), bytes.size());
    _ADDRESSES address;
    forEachField(address, [&rest](auto& value, int width) {
        const std::string_view field = rest.substr(0, width);
        // At the end of a short record the field is shorter or empty, and removing just its size
        // stays within the bytes.
        rest.remove_prefix(field.size());
        decodeField(contentsOf(field), value);
    });
    return address;
}

} // namespace tkrabook
