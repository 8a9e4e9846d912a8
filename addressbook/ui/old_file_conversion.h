#pragma once

#include "addressbook/core/old_address_file.h"
#include "addressbook/ui/bulk_adder.h"
#include "platform/core/worker.h"

namespace tkrabook {

/// Carries the addresses of tkrabook.dat over into the store, and then puts that file out of the way. It is
/// deleted only if nothing was lost. After a conversion that did not get to its end, the next one leaves out
/// what has been stored already.
class OldFileConversion : public QObject {
    Q_OBJECT

public:
    OldFileConversion(AddressStore& store, QWidget* owner);

    /// Does nothing if there is no such file.
    void start();
    bool isRunning() const { return m_reader.isRunning() || m_adder.isRunning(); }
    /// From 0 to 100.
    int percentDone() const;

signals:
    /// It has begun, got further or ended.
    void progressed();

private:
    void tLoad_Addresses();
    void storeWhatIsMissing();
    void retireOldFile();

    AddressStore& m_store;
    QString m_path;
    /// The reader's results, which are its own until it has finished.
    Status m_reading;
    OldAddressFile m_file;
    /// The book, whose window the notices of the conversion stand in front of.
    QWidget* m_owner;
    BulkAdder m_adder;
    Worker m_reader;
};

} // namespace tkrabook
