#pragma once

#include "addressbook/core/transfer_text.h"
#include "addressbook/ui/bulk_adder.h"
#include "platform/core/worker.h"
#include "platform/ui/type_ahead.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

namespace tkrabook {

/// "Import Addresses": the user picks a file and says which of its fields is what, and each line becomes a
/// new address. It stays open for another file, and cannot be closed while it is storing.
class ImportDialog : public QDialog {
    Q_OBJECT

public:
    ImportDialog(QWidget* owner, AddressStore& store);

    /// What File... leads to.
    void load(const QString& path);
    void reject() override;

private:
    void buildLayout();
    void connectLists();
    void take(const ImportText& text);
    void assign(int addressField, int position);
    void clearAssignments();
    void T_Import();
    void endRun(bool isComplete);
    void showState();
    /// The file's column names when its first line is a heading, else their numbers.
    void showFieldNames();
    void showAssignment();

    AddressStore& m_store;
    QString m_path;
    ImportText m_text;
    ImportPositions m_positions{};
    /// Where a run that was called off goes on; 0 until a line has been dealt with.
    qsizetype m_nextLine = 0;
    qsizetype m_firstLineOfRun = 0;
    /// Of the file's addresses so far, those with a text that was too long for its field.
    qsizetype m_cutCount = 0;

    QListWidget* m_addressFields = new QListWidget;
    QListWidget* m_importFields = new QListWidget;
    QPlainTextEdit* m_sample = new QPlainTextEdit;
    QCheckBox* m_hasHeading;
    QLabel* m_progressText;
    QProgressBar* m_progress = new QProgressBar;
    QStackedWidget* m_sampleOrProgress = new QStackedWidget;
    QPushButton* m_import;
    QPushButton* m_cancel;
    QPushButton* m_file;
    QPushButton* m_clear;

    BulkAdder m_adder;
    /// What the user types on while a file is read is meant for its fields.
    TypeAhead m_typeAhead{this};
    Worker m_reader;
};

} // namespace tkrabook
