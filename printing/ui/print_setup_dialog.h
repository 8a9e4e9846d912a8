#pragma once

#include "printing/core/printer_choice.h"

#include <QDialog>
#include <QListWidget>

namespace tkraprnt {

/// Lets the user pick the queue of a PrinterChoice, and its job properties. It blocks nothing.
class PrintSetupDialog : public QDialog {
    Q_OBJECT

public:
    PrintSetupDialog(QWidget* owner, PrinterChoice& choice);

    /// Lists the queues, with the current one selected.
    void showChoice();

signals:
    /// OK, or job properties, may have changed the current queue.
    void selectionApplied();

private:
    void applySelection();
    void editJobProperties();

    PrinterChoice& m_choice;
    QListWidget* m_list;
};

} // namespace tkraprnt
