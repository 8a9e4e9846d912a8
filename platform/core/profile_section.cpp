/*
 * Keeps the items of a section end to end in one byte buffer, with a list of offsets and sizes
 * beside it. Lookups walk that list and hand out views into the buffer, from which the readers for
 * flags and texts decode. Growing the buffer can move it, so a view must not be used after more
 * items are added.
 */
#include "platform/core/profile_section.h"

#include "platform/core/text_encoding.h"

#include <algorithm>

inline namespace platform {
namespace {

/// Takes one NUL-terminated text off the front. A missing terminator is forgiven.
QByteArrayView takeText(QByteArrayView& bytes) {
    // From "ab", NUL, "c" this takes "ab" and leaves "c". From a bare "ab" the minimum cuts at 2,
    // not 3, and leaves nothing; from nothing it takes an empty text.
    const QByteArrayView text(bytes.begin(), std::find(bytes.begin(), bytes.end(), '\0'));
    bytes = bytes.sliced(std::min(text.size() + 1, bytes.size()));
    return text;
}

} // namespace

std::optional<QByteArrayView> ProfileSection::value(const ProfileKey& key) const {
    const QByteArrayView wanted = key.utf8();
    for (const Item& item : m_items) {
        // Keys must match byte for byte, case included. The value has no separator before it, so
        // it starts where its key ends.
        if (const QByteArrayView candidate = keyOf(item); candidate == wanted)
            return QByteArrayView(candidate.end(), item.valueSize);
    }
    return std::nullopt;
}

void ProfileSection::append(QByteArrayView key, QByteArrayView value) {
    const qsizetype offset = m_bytes.size();
    m_items.push_back({offset, static_cast<int>(key.size()), static_cast<int>(value.size())});
    // One growth and two copies: appending each view in turn costs several times as much, row by row.
    m_bytes.resize(offset + key.size() + value.size());
    char* const bytes = m_bytes.data() + offset;
    std::copy(key.begin(), key.end(), bytes);
    std::copy(value.begin(), value.end(), bytes + key.size());
}

void ProfileSection::takeItemsOf(ProfileSection& other) {
    // Taken before the bytes are appended, as the moved items shift by it: with 10 bytes already
    // here, an item at 4 lands at 14.
    const qsizetype offset = m_bytes.size();
    m_bytes.reserve(offset + other.m_bytes.size());
    m_bytes.append(other.m_bytes);
    m_items.reserve(m_items.size() + other.m_items.size());
    for (const Item& item : other.m_items)
        m_items.push_back({item.offset + offset, item.keySize, item.valueSize});
    // Unlike resize(0), QByteArray::clear() would give the memory back; the vector's clear() keeps
    // its own.
    other.m_bytes.resize(0);
    other.m_items.clear();
}

QStringList GuiProfileListKeys(const ProfileSection& section) {
    QStringList keys;
    for (const ProfileSection::Item& item : section.m_items)
        keys += QString::fromUtf8(section.keyOf(item));
    return keys;
}

bool GuiProfileReadData(const ProfileSection& section, const ProfileKey& key, bool& flag) {
    // Going through a short means that a value of any size but two bytes is refused, and that 2 or
    // -1 also sets the flag.
    qint16 number = 0;
    if (!GuiProfileReadData(section, key, number))
        return false;
    flag = number != 0;
    return true;
}

bool GuiProfileReadStrings(const ProfileSection& section, const ProfileKey& key, QString& text) {
    std::optional<QByteArrayView> bytes = section.value(key);
    if (!bytes)
        return false;
    // The result tells only whether the key exists, so an empty stored text still returns true.
    if (const QByteArrayView stored = takeText(*bytes); !stored.isEmpty())
        text = decodeText(stored);
    return true;
}

bool GuiProfileReadStrings(const ProfileSection& section, const ProfileKey& key, QStringList& texts) {
    std::optional<QByteArrayView> bytes = section.value(key);
    if (!bytes)
        return false;
    // The caller's list sets how many texts are read. With three places and two stored texts, the
    // third take finds no bytes left, and that place keeps its default.
    for (QString& text : texts) {
        const QByteArrayView stored = takeText(*bytes);
        if (stored.isEmpty())
            break;
        text = decodeText(stored);
    }
    return true;
}

} // namespace platform
