#pragma once

#include <QByteArray>
#include <QStringList>

#include <array>
#include <bit>
#include <concepts>
#include <cstring>
#include <optional>
#include <vector>

inline namespace platform {

static_assert(std::endian::native == std::endian::little, "profile numbers are copied as they lie in memory");

/// What a profile stores as raw bytes: a short, a long, a GuiDateTime, or an array of one of them.
template <typename T>
constexpr bool isProfileData = std::same_as<T, qint16> || std::same_as<T, qint32> || std::same_as<T, double>;
template <typename T, std::size_t Count>
constexpr bool isProfileData<std::array<T, Count>> = isProfileData<T>;
template <typename T>
concept ProfileData = isProfileData<T>;

/// A key to look up. It exists so that a literal costs no conversion, however many items are read.
class ProfileKey {
public:
    ProfileKey(const char* key) : m_utf8(QByteArray::fromRawData(key, qstrlen(key))) {}
    ProfileKey(const QString& key) : m_utf8(key.toUtf8()) {}

    QByteArrayView utf8() const { return m_utf8; }

private:
    QByteArray m_utf8;
};

/// The items of one section as they were when it was read. A plain value: it does not follow later writes.
class ProfileSection {
public:
    ProfileSection() = default;
    explicit ProfileSection(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    bool isEmpty() const { return m_items.empty(); }
    /// The item's exact bytes, valid as long as this section is.
    std::optional<QByteArrayView> value(const ProfileKey& key) const;

private:
    friend class Profile;
    friend QStringList GuiProfileListKeys(const ProfileSection& section);

    /// Where a key and the value behind it lie in m_bytes.
    struct Item {
        qsizetype offset;
        int keySize;
        int valueSize;
    };

    void append(QByteArrayView key, QByteArrayView value);
    /// Appends the items of `other` in one allocation each, and leaves `other` empty but with its room, so
    /// that it can be filled again without growing.
    void takeItemsOf(ProfileSection& other);
    QByteArrayView keyOf(const Item& item) const { return {m_bytes.constData() + item.offset, item.keySize}; }

    QString m_name;
    QByteArray m_bytes;
    std::vector<Item> m_items;
};

/// The keys in the order in which they were first written.
QStringList GuiProfileListKeys(const ProfileSection& section);

// The readers leave their last argument alone when the item is missing or has another size,
// so whatever it was set to beforehand is the default.

template <ProfileData T>
bool GuiProfileReadData(const ProfileSection& section, const ProfileKey& key, T& data) {
    const std::optional<QByteArrayView> bytes = section.value(key);
    if (!bytes || bytes->size() != sizeof data)
        return false;
    std::memcpy(&data, bytes->data(), sizeof data);
    return true;
}

/// A flag is a short that is set when it is not 0.
bool GuiProfileReadData(const ProfileSection& section, const ProfileKey& key, bool& flag);

/// An empty stored text leaves `text` alone too.
bool GuiProfileReadStrings(const ProfileSection& section, const ProfileKey& key, QString& text);

/// Fills the places that `texts` has, up to the first empty stored text.
bool GuiProfileReadStrings(const ProfileSection& section, const ProfileKey& key, QStringList& texts);

} // namespace platform
