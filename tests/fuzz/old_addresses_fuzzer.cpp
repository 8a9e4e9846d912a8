/*
 * Reads the input as an old address file and checks the contacts' number, their origins and
 * whether cut text is reported.
 */
#include "addressbook/core/address_record.h"
#include "addressbook/core/old_address_file.h"
#include "tests/fuzz/fuzzer.h"

#include <QSet>

using namespace tkrabook;

void tryInput(QByteArrayView input) {
    const OldAddressFile file = readOldAddressFile(input);
    require(file.contacts.size() <= input.size(), "no address is made up");
    QSet<QString> origins;
    for (const Contact& contact : file.contacts) {
        origins.insert(contact.texts.szOrigin);
        require(!file.fitsUncut || fitsRecord(contact.address), "a cut is noticed");
    }
    // A set drops duplicates, so equal sizes mean that each origin occurs once.
    require(origins.size() == file.contacts.size(), "no address is taken for another");
}
