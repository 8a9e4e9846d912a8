#include "addressbook/core/address_store.h"

#include "addressbook/core/address_record.h"
#include "platform/core/files.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace tkrabook {
namespace {

constexpr auto writeFailure = "Error writing address.";

} // namespace

AddressStore::AddressStore(const QString& dataFolder)
    : m_dataPath(QDir::cleanPath(dataFolder + "/tkraadd.dat")),
      m_profilePath(QDir::cleanPath(dataFolder + "/tkraadd.ini")) {}

Status AddressStore::OpenDataFile() {
    if (isOpen())
        return {};
    const Status read = readRecords();
    if (read.isLasting())
        return read.headed("Error opening address book data file.");

    auto profile = std::make_unique<Profile>(m_profilePath);
    Status opening = profile->opening();
    if (opening.isLasting()) {
        CloseDataFile();
        return opening.headed("Error opening address book data initialization file.");
    }
    m_profile = std::move(profile);
    emit changed();
    if (read)
        return opening;
    return opening ? read : read.headed(opening.message());
}

void AddressStore::CloseDataFile() {
    m_profile.reset();
    m_image = {};
    m_records = {};
}

/// A file that is not an address file, such as a letter that took the name or a link to one, is set aside
/// untouched, and so is one far larger than the book can be, which every save would rewrite whole.
Status AddressStore::readRecords() {
    m_image = {};
    m_records = {};
    if (!QFileInfo::exists(m_dataPath) && !QFileInfo(m_dataPath).isSymLink())
        return replaceFile(m_dataPath, {}, FileAccess::OwnerOnly);
    Status news;
    if (isOrdinaryFileOrNew(m_dataPath) && QFileInfo(m_dataPath).size() > slotCount * recordSize) {
        news = setAsideDamaged(m_dataPath);
    } else {
        if (Status read = readFile(m_dataPath, m_image); !read)
            return read;
        if (!isAddressFile(m_image)) {
            m_image = {};
            news = setAsideDamaged(m_dataPath);
        }
    }
    if (!news) {
        if (news.isLasting())
            return news;
        if (Status made = replaceFile(m_dataPath, {}, FileAccess::OwnerOnly); !made)
            return made;
        return news;
    }

    m_records.resize(std::min(m_image.size() / recordSize, slotCount));
    for (qsizetype number = 0; number < m_records.size(); ++number)
        loadRecord(number);
    return {};
}

_ADDRESSES AddressStore::Address_Get(qint16 recordNumber) const {
    return m_records.value(recordNumber, {.valid = 0});
}

QList<_ADDRESSES> AddressStore::addresses() const {
    QList<_ADDRESSES> addresses = m_records;
    addresses.removeIf([](const _ADDRESSES& record) { return record.valid != 1; });
    return addresses;
}

Status AddressStore::readTextsOf(const _ADDRESSES& address, AddressTexts& texts) {
    Status status = OpenDataFile();
    if (status)
        texts = readTexts(m_profile->section(address.pINI, &status));
    return status;
}

Status AddressStore::readContacts(const QList<_ADDRESSES>& addresses, QList<Contact>& contacts) {
    Status status = OpenDataFile();
    if (!status)
        return status;
    QHash<QString, AddressTexts> texts;
    for (const ProfileSection& section : m_profile->sections(&status))
        texts.insert(section.name(), readTexts(section));

    contacts.clear();
    for (const _ADDRESSES& address : addresses)
        contacts += {address, texts.value(address.pINI)};
    return status;
}

Status AddressStore::Address_Put(const _ADDRESSES& address) {
    if (Status opened = OpenDataFile(); !opened)
        return opened;
    const _ADDRESSES stored = Address_Get(address.recordNumber);
    if (stored.valid != 1)
        return Status::cannotWrite(m_dataPath, "The address is no longer in the book").headed(writeFailure);
    // A copy that was taken before an edit names the section that the edit replaced.
    _ADDRESSES record = address;
    record.pINI = stored.pINI;
    return write({record}).headed(writeFailure);
}

Status AddressStore::Address_Put(Contact& contact) {
    Contact placed = contact;
    Status stored = store({&placed, 1});
    if (stored)
        contact = placed;
    return stored;
}

Status AddressStore::add(std::span<const Contact> contacts) {
    std::vector<Contact> placed(contacts.begin(), contacts.end());
    for (Contact& contact : placed)
        contact.address.recordNumber = noRecord;
    return store(placed);
}

Status AddressStore::remove(qint16 recordNumber) {
    if (Status opened = OpenDataFile(); !opened)
        return opened;
    _ADDRESSES address = Address_Get(recordNumber);
    address.valid = 0;
    // Once its slot is free the address has gone, whether or not its section can be removed as well.
    Status freed = Address_Put(address);
    if (freed)
        forgetSections({address.pINI});
    return freed;
}

Status AddressStore::forgetOrigins() {
    Status status = OpenDataFile();
    if (!status)
        return status;
    ProfileChanges changes;
    for (const ProfileSection& section : m_profile->sections(&status))
        deleteOrigin(changes, section);
    return status ? m_profile->commit(changes) : status;
}

Status AddressStore::findFreeSections(std::optional<SectionNames>& names) const {
    Status status;
    QSet<QString> taken;
    for (const ProfileSection& section : m_profile->sections(&status)) {
        if (isInUse(section))
            taken += section.name();
    }
    // A record keeps its claim even if its section was lost, or a new address would lend it its texts.
    for (const _ADDRESSES& record : m_records) {
        if (record.valid != 0)
            taken += record.pINI;
    }
    names.emplace(std::move(taken));
    return status;
}

/// Gives a new section to each, and a slot to those that lack one.
Status AddressStore::place(std::span<Contact> contacts) const {
    std::optional<SectionNames> names;
    qsizetype slot = 0;
    for (Contact& contact : contacts) {
        _ADDRESSES& address = contact.address;
        const bool isNew = address.recordNumber < 0;
        if (Status found = names ? Status() : findFreeSections(names); !found)
            return found;
        while (isNew && slot < m_records.size() && m_records[slot].valid != 0)
            ++slot;
        address.pINI = names->Address_GetNextpINI();
        if (slot == slotCount || address.pINI.isEmpty())
            return Status::cannotWrite(m_dataPath, bookIsFull);
        if (isNew)
            address.recordNumber = static_cast<qint16>(slot++);
    }
    return {};
}

Status AddressStore::store(std::span<Contact> contacts) {
    if (Status opened = OpenDataFile(); !opened)
        return opened;
    if (const Status placed = place(contacts); !placed)
        return placed.headed(writeFailure);

    QList<_ADDRESSES> records;
    ProfileChanges sections;
    ProfileChanges undo;
    QStringList replaced;
    for (const auto& [address, texts] : contacts) {
        records += address;
        writeTexts(sections, address.pINI, texts);
        GuiProfileDeleteApp(undo, address.pINI);
        if (const _ADDRESSES before = Address_Get(address.recordNumber); before.valid != 0)
            replaced += before.pINI;
    }

    bool sectionsWritten = false;
    const Status written = write(records, [&] {
        Status committed = m_profile->commit(sections);
        sectionsWritten = static_cast<bool>(committed);
        return committed;
    });
    if (!written && sectionsWritten)
        std::ignore = m_profile->commit(undo); // the first failure is the one to tell of
    if (written)
        forgetSections(replaced);
    return written.headed(writeFailure);
}

/// Removes those of the sections that no record names any longer. One that stays is only a section that
/// nobody reads, such as a crash can leave, so a failure here is not the user's concern.
void AddressStore::forgetSections(const QStringList& names) {
    ProfileChanges changes;
    for (const QString& name : names) {
        const auto namesIt = [&name](const _ADDRESSES& record) {
            return record.valid != 0 && record.pINI == name;
        };
        if (!name.isEmpty() && std::ranges::none_of(m_records, namesIt))
            GuiProfileDeleteApp(changes, name);
    }
    if (!changes.empty())
        std::ignore = m_profile->commit(changes);
}

/// The whole file is replaced, since a record that is written in place can be torn by a crash or a full disk.
Status AddressStore::write(const QList<_ADDRESSES>& records, const std::function<Status()>& writeSections) {
    QByteArray image = m_image;
    for (const _ADDRESSES& record : records) {
        const qsizetype offset = record.recordNumber * recordSize;
        image.append(std::max<qsizetype>(offset + recordSize - image.size(), 0), ' ');
        std::ranges::copy(encodeRecord(record), image.begin() + offset);
    }
    Status written = replaceFile(m_dataPath, image, FileAccess::OwnerOnly, writeSections);
    if (!written)
        return written;

    m_image = image;
    for (const _ADDRESSES& record : records) {
        if (record.recordNumber >= m_records.size())
            m_records.resize(record.recordNumber + 1, {.valid = 0});
        loadRecord(record.recordNumber);
    }
    emit changed();
    return written;
}

/// Memory holds what the file does, and so a text that was too long is shown as it was cut.
void AddressStore::loadRecord(qsizetype number) {
    m_records[number] = decodeRecord(QByteArrayView(m_image).sliced(number * recordSize, recordSize));
    m_records[number].recordNumber = static_cast<qint16>(number);
}

} // namespace tkrabook
