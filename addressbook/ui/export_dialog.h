#pragma once

#include "addressbook/core/address_store.h"
#include "platform/core/worker.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tkrabook {

/// "Export Addresses": writes the whole book to a file of the user's choice, which is not touched until
/// Export is pressed. It stays open for another file, and cannot be closed while it is writing.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    ExportDialog(QWidget* owner, AddressStore& store);

    void reject() override;

private:
    void confirm();
    void begin();
    /// The worker's job.
    void t_Export(const QList<Contact>& contacts, const QString& path, std::stop_token stop);
    void showState();

    AddressStore& m_store;
    /// Empty until a file is chosen, and again once it has been written.
    QString m_path;
    QLineEdit* m_pathField = new QLineEdit;
    QLabel* m_status;
    QPushButton* m_export;
    QPushButton* m_cancel;
    QPushButton* m_file;
    Worker m_writer;
};

} // namespace tkrabook
