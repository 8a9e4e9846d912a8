/*
 * Shows the queues of a PrinterChoice in a list and writes the picked row back to it. OK and a
 * double click both end in QDialog::accepted, which stores the row and then emits
 * selectionApplied. Accepting the job properties stores them in the queue and applies the row in
 * the same way, with this dialog still open. The choice is held by reference, so it must outlive
 * the dialog.
 */
#include "printing/ui/print_setup_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/windows.h"
#include "printing/ui/job_properties_dialog.h"

namespace tkraprnt {

PrintSetupDialog::PrintSetupDialog(QWidget* owner, PrinterChoice& choice)
    : QDialog(owner), m_choice(choice), m_list(new QListWidget) {
    setWindowTitle("Print Setup");
    m_list->setObjectName("printers");
    m_list->setAccessibleName("Printers");
    QPushButton* ok = makeOkButton(this);
    QPushButton* properties = makeButton("~Job properties...", "properties");
    QPushButton* cancel = makeCancelButton(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(makeButtonRow({ok, properties, cancel}));
    ok->setDefault(true);

    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(properties, &QPushButton::clicked, this, &PrintSetupDialog::editJobProperties);
    connect(this, &QDialog::accepted, this, &PrintSetupDialog::applySelection);
}

void PrintSetupDialog::showChoice() {
    // Clearing first lets this be called again without listing the queues twice.
    m_list->clear();
    m_list->addItems(m_choice.titles());
    m_list->setCurrentRow(m_choice.currentIndex());
    m_list->setFocus();
}

void PrintSetupDialog::applySelection() {
    m_choice.select(m_list->currentRow());
    emit selectionApplied();
}

void PrintSetupDialog::editJobProperties() {
    const int index = m_list->currentRow();
    // The row is -1 when nothing is selected, as in an empty list.
    if (index < 0) {
        showMessage(
            this, {"Print", "Error invoking properties dialog for selected printer.", QMessageBox::Critical});
        return;
    }
    auto* dialog = new JobPropertiesDialog(this, m_choice.queue(index), m_choice.titles().value(index));
    // The row is captured by value, so the properties go back to the queue they were opened for.
    connect(dialog, &QDialog::accepted, this, [this, dialog, index] {
        m_choice.queue(index).properties = dialog->properties();
        applySelection();
    });
    openDialog(dialog);
}

} // namespace tkraprnt
