/*
 * Reads the input as import text, then exports each contact and imports it again, which must give
 * one line and the same text fields.
 */
#include "addressbook/core/address_record.h"
#include "addressbook/core/transfer_text.h"
#include "tests/fuzz/fuzzer.h"

#include <numeric>

using namespace tkrabook;

void tryInput(QByteArrayView input) {
    ImportPositions positions{};
    std::iota(positions.begin(), positions.end(), 1);
    for (const QStringList& line : readImportText(input).lines) {
        Contact contact = importedContact(line, positions);
        // Going through a record first cuts the texts to what a record holds, so the comparison
        // starts from an address as it would be stored.
        contact.address = decodeRecord(encodeRecord(contact.address));

        const QList<QStringList> exported = readImportText(exportedLine(contact)).lines;
        require(exported.size() == 1, "an exported address is one line");
        const _ADDRESSES again = importedContact(exported.first(), positions).address;
        for (const TextField& field : textFields)
            require(again.*field.text == contact.address.*field.text, "an export gives back every field");
    }
}
