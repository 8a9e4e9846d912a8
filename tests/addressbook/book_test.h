#pragma once

#include "addressbook/ui/library.h"
#include "tests/rig/services_test.h"
#include "tkrabook.h"

namespace tkrabook {

/// The address book's library, running in an empty data folder.
class BookTest : public rig::ServicesTest {
protected:
    BookTest() { start(); }
    ~BookTest() override { stop(); }

    /// The library's own store, opened.
    static AddressStore& store() {
        EXPECT_TRUE(library().store.OpenDataFile());
        return library().store;
    }

    /// Stores a new address, and returns it with its record number and section.
    static _ADDRESSES add(const _ADDRESSES& address, const AddressTexts& texts = {}) {
        Contact contact{address, texts};
        EXPECT_TRUE(store().Address_Put(contact));
        return contact.address;
    }

    /// What the next start would find in the files.
    QList<Contact> onDisk() const {
        AddressStore reader(m_folder.path());
        QList<Contact> contacts;
        EXPECT_TRUE(reader.OpenDataFile());
        EXPECT_TRUE(reader.readContacts(reader.addresses(), contacts));
        return contacts;
    }

    /// The sections of tkraadd.ini, oldest first.
    QStringList sectionNames() const {
        QStringList names;
        for (const ProfileSection& section : Profile(m_folder.path("tkraadd.ini")).sections())
            names += section.name();
        return names;
    }
};

} // namespace tkrabook
