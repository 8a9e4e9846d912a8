/*
 * Turns any bytes into an address and back into a record, and compares what the two readings give.
 */
#include "addressbook/core/address_record.h"
#include "tests/fuzz/fuzzer.h"

using namespace tkrabook;

void tryInput(QByteArrayView input) {
    const _ADDRESSES address = decodeRecord(input);
    const QByteArray record = encodeRecord(address);
    require(record.size() == recordSize, "a record has its length");
    const _ADDRESSES again = decodeRecord(record);
    for (const TextField& field : textFields)
        require(again.*field.text == address.*field.text, "saving cuts no text that was read");
    // The whole address is compared only where fitsRecord() holds, since a record cuts longer
    // text.
    require(!fitsRecord(address) || again == address, "what fits is kept as it is");
}
