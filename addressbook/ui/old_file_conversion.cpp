/*
 * Moves the old file's addresses into the store in steps that follow each other by signals. The
 * worker fills m_reading and m_file; when it has finished, storeWhatIsMissing() compares them with
 * the store and starts m_adder, and a complete run of that leads to retireOldFile(). If reading
 * fails or the run is called off, the old file stays in place for the next start().
 */
#include "addressbook/ui/old_file_conversion.h"

#include "platform/core/files.h"
#include "tkraall.h"

#include <QFile>

namespace tkrabook {
namespace {

QString unusedBackupPath() {
    QString path = tkraall::dataPath("tkrabook.bak");
    for (int number = 2; QFile::exists(path); ++number)
        path = tkraall::dataPath(QString("tkrabook.%1.bak").arg(number));
    return path;
}

} // namespace

OldFileConversion::OldFileConversion(AddressStore& store, QWidget* owner)
    : m_store(store), m_path(tkraall::dataPath("tkrabook.dat")), m_owner(owner),
      m_adder(store, owner, "Error migrating old address. Continue?") {
    connect(&m_reader, &Worker::finished, this, [this] {
        storeWhatIsMissing();
        emit progressed();
    });
    connect(&m_adder, &BulkAdder::progressed, this, &OldFileConversion::progressed);
    connect(&m_adder, &BulkAdder::finished, this, [this](bool isComplete) {
        if (isComplete)
            retireOldFile();
        // Only now, as retireOldFile() still reads m_file.
        m_file = {};
        emit progressed();
    });
}

void OldFileConversion::start() {
    if (!QFile::exists(m_path))
        return;
    m_reader.start([this](std::stop_token) { tLoad_Addresses(); });
    emit progressed();
}

int OldFileConversion::percentDone() const {
    // 30 of 120 give 25. While the file is being read it is 0, and total() is not used as a
    // divisor.
    return m_adder.isRunning() ? static_cast<int>(100 * m_adder.done() / m_adder.total()) : 0;
}

void OldFileConversion::tLoad_Addresses() {
    QByteArray bytes;
    m_reading = readFile(m_path, bytes);
    m_file = readOldAddressFile(bytes);
}

void OldFileConversion::storeWhatIsMissing() {
    QList<Contact> stored;
    if (!tkraall::report(m_owner, m_reading) ||
        !tkraall::report(m_owner, m_store.readContacts(m_store.addresses(), stored)))
        return;
    // Old and stored addresses are matched by szOrigin alone; other differences do not count.
    QSet<QString> origins;
    for (const Contact& contact : stored)
        origins += contact.texts.szOrigin;

    QList<Contact> missing = m_file.contacts;
    missing.removeIf([&origins](const Contact& contact) { return origins.contains(contact.texts.szOrigin); });
    m_adder.start(missing);
}

void OldFileConversion::retireOldFile() {
    if (!m_file.isSound) {
        tkraall::report(m_owner, setAsideDamaged(m_path));
    } else if (m_file.fitsUncut && !m_adder.hasSkipped()) {
        tkraall::report(m_owner, removeFile(m_path));
    } else if (const QString backup = unusedBackupPath();
               tkraall::report(m_owner, renameFile(m_path, backup))) {
        tkraall::MBox(m_owner, "ok", "i", 0, {},
                      "Not everything in the old address book could be taken over in full.\n\n"
                      "The old file has been kept as " +
                          backup + '.');
    }
    // The origins are needed as long as the old file is there: if it could not be moved, the next
    // conversion would otherwise store its addresses again.
    if (!QFile::exists(m_path))
        tkraall::reportOnce(m_store.forgetOrigins());
}

} // namespace tkrabook
