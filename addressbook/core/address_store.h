#pragma once

#include "addressbook/core/address.h"
#include "addressbook/core/address_sections.h"
#include "platform/core/profile.h"

#include <QObject>

#include <optional>
#include <span>

namespace tkrabook {

/// Keeps tkraadd.dat and tkraadd.ini in step, and all records in memory while it is open. A change is on the
/// disk when its call returns, or has not happened at all; a crash can leave a section that no record names,
/// but never a record without its section. It tells the user nothing.
///
/// The texts of an address that is stored go to a fresh section, which the record comes to name in the same
/// step as its other fields, when tkraadd.dat is replaced; the section it had is removed afterwards. So after
/// a crash an edited address is as it was or as it was meant to be, never its record of one and its texts of
/// the other.
///
/// For the main thread: a worker is given copies. Whatever returns a Status opens the store if need be.
/// The reason of a failure to store a new address when every slot or every section name has been taken.
inline constexpr auto bookIsFull = "The address book is full";

class AddressStore : public QObject {
    Q_OBJECT

public:
    explicit AddressStore(const QString& dataFolder);

    /// Makes the files if they are missing. A damaged tkraadd.ini is a failure that leaves the store open.
    Status OpenDataFile();
    void CloseDataFile();
    bool isOpen() const { return m_profile != nullptr; }

    /// Where the file has no such record, the number is noRecord and `valid` is 0.
    _ADDRESSES Address_Get(qint16 recordNumber) const;
    /// All addresses, without the free slots, in the order of their record numbers.
    QList<_ADDRESSES> addresses() const;

    Status readTextsOf(const _ADDRESSES& address, AddressTexts& texts);
    /// The addresses with their texts, in the same order. One query serves them all.
    Status readContacts(const QList<_ADDRESSES>& addresses, QList<Contact>& contacts);

    /// Rewrites the record of a stored address, and leaves its texts alone: it keeps the section that the
    /// stored record names.
    Status Address_Put(const _ADDRESSES& address);
    /// Stores a record and its texts. A new address is given the first free slot and section, and on success
    /// `contact` has their number and name.
    Status Address_Put(Contact& contact);
    /// Stores many new addresses, all or none, with one write to each file.
    Status add(std::span<const Contact> contacts);
    /// Frees its slot, and then its section if that is its own.
    Status remove(qint16 recordNumber);
    /// Takes szOrigin out of every section.
    Status forgetOrigins();

signals:
    /// Addresses have been read, added, changed or removed.
    void changed();

private:
    Status readRecords();
    void loadRecord(qsizetype number);
    Status findFreeSections(std::optional<SectionNames>& names) const;
    Status place(std::span<Contact> contacts) const;
    Status store(std::span<Contact> contacts);
    void forgetSections(const QStringList& names);
    Status write(const QList<_ADDRESSES>& records, const std::function<Status()>& writeSections = {});

    QString m_dataPath;
    QString m_profilePath;
    /// tkraadd.dat as it is on the disk, so that a save leaves the bytes of all other records as they are.
    QByteArray m_image;
    /// By record number, with the free slots.
    QList<_ADDRESSES> m_records;
    std::unique_ptr<Profile> m_profile;
};

} // namespace tkrabook
