/*
 * Decodes a little-endian binary address book: a 16-bit count, then records of eleven texts and
 * the call statistics of two lines. A Reader walks the bytes once from front to back, so the order
 * of the reads is the file format. Its flags are looked at after each record, which lets
 * readRecord() do without error checks. Damage ends the reading but keeps the records before it.
 */
#include "addressbook/core/old_address_file.h"

#include "addressbook/core/address_record.h"
#include "platform/core/text_encoding.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace tkrabook {
namespace {

/// Takes values off the front of the bytes. Once they have run out it gives zeros and empty texts.
class Reader {
public:
    // The bytes are not copied, so they must outlive the reader.
    explicit Reader(QByteArrayView bytes) : m_rest(bytes) {}

    bool hasRunOut() const { return m_hasRunOut; }
    bool isAtEnd() const { return m_rest.isEmpty(); }
    /// Whether a text went on behind a NUL, where it counts as ended.
    bool hasDroppedText() const { return m_hasDroppedText; }

    qint16 number() {
        const QByteArrayView bytes = take(sizeof(qint16));
        return bytes.isEmpty() ? qint16{0} : qFromLittleEndian<qint16>(bytes.data());
    }

    // A text is a 16-bit length and that many bytes; a negative length counts as 0. It ends at the
    // first NUL, and only other bytes behind that NUL count as dropped, so plain padding does not.
    QString text() {
        const QByteArrayView bytes = take(std::max<qsizetype>(number(), 0));
        const auto* end = std::find(bytes.begin(), bytes.end(), '\0');
        m_hasDroppedText |= std::any_of(end, bytes.end(), [](char byte) { return byte != '\0'; });
        return decodeText(bytes.first(end - bytes.begin())).replace("\r\n", "\n");
    }

    CallTime time() { return {number(), number(), number()}; }

private:
    QByteArrayView take(qsizetype size) {
        // Once one read is too long, all later ones fail as well, even those that would fit;
        // otherwise fields would be filled from the wrong place.
        m_hasRunOut |= size > m_rest.size();
        if (m_hasRunOut)
            return {};
        return std::exchange(m_rest, m_rest.sliced(size)).first(size);
    }

    QByteArrayView m_rest;
    bool m_hasRunOut = false;
    bool m_hasDroppedText = false;
};

Contact readRecord(Reader& reader) {
    Contact contact;
    _ADDRESSES& address = contact.address;
    for (QString* text : {&address.lastName, &address.firstName, &address.title, &address.organization,
                          &address.homePhone, &address.workPhone, &address.extension, &address.faxPhone,
                          &address.email, &contact.texts.szAddress, &contact.texts.szNotes})
        *text = reader.text();
    // Between braces the calls are made from left to right.
    address.home = {
        {reader.number(), reader.number(), reader.number()}, reader.time(), reader.time(), reader.time()};
    return contact;
}

} // namespace

OldAddressFile readOldAddressFile(QByteArrayView bytes) {
    // The hash covers the whole file, so reading the same bytes again gives each record the same
    // szOrigin, while a changed file gives new ones.
    const QString fingerprint = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).first(8).toHex();
    Reader reader(bytes);
    const qint16 count = reader.number();

    OldAddressFile file;
    for (int index = 0; index < count; ++index) {
        Contact contact = readRecord(reader);
        // Checked before the record is added, so one that is cut off is dropped whole.
        if (reader.hasRunOut())
            break;
        contact.texts.szOrigin = fingerprint + ':' + QString::number(index);
        file.fitsUncut &= fitsRecord(contact.address) && !reader.hasDroppedText();
        file.contacts += contact;
    }
    // A negative count, missing bytes and bytes left over each make the file unsound, even though
    // contacts may hold records.
    file.isSound = count >= 0 && !reader.hasRunOut() && reader.isAtEnd();
    return file;
}

} // namespace tkrabook
