#pragma once

#include "export.h"
#include "platform/core/worker.h"
#include "printing/core/printer_choice.h"
#include "printing/ui/print_job.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace tkraprnt {

class PrintSetupDialog;

/// Print, Select printer and Cancel, for one job. It finds the printers, runs the job on a worker while it
/// shows the page being spooled, reports failures, and closes and deletes itself when the job has ended.
/// What is printed is up to the Drawing. finished() is emitted whenever it has been on the screen.
class TKRA_EXPORT PrintDialog : public QDialog {
    Q_OBJECT

public:
    /// Runs on the worker between Print_BeginJob() and Print_EndJob(), so it holds copies.
    using Drawing = std::function<void(PrintJob&)>;

    /// What happens after the user has been told that there is no printer.
    enum class WithoutPrinter { ShowAnyway, GiveUp };

    /// `comment` is what the job is called in the queue.
    PrintDialog(QWidget* owner, const QString& title, QString comment, PageUnits units);

    /// May be called again from printRequested(), to take in what the user has entered.
    /// Without a drawing, Print closes the dialog and sends no job.
    void setDrawing(Drawing drawing) { m_drawing = std::move(drawing); }
    /// A text to show while spooling, in the place of the page numbers.
    void setSpoolingText(const QString& text) { m_spoolingText = text; }
    /// Shows the caller's own fields in the place of the status line.
    void setBody(QWidget* body);
    void setSetupCaption(const QString& caption);
    /// Goes to the right of Cancel.
    void addButton(QPushButton* button);

    /// Opens the dialog, and asks for the printers in the background; Print and Select printer wait for them.
    void Print_OpenPrinter(WithoutPrinter withoutPrinter = WithoutPrinter::ShowAnyway);
    /// Before Print_OpenPrinter(): prefers the first printer that is listed under this text.
    void Print_SelectPrinter(const QString& title) { m_preferredPrinter = title; }
    /// The text under which the current printer is listed; the preferred one while there is no printer.
    QString Print_GetSelectedPrinter() const;
    /// Shows Print Setup.
    void Print_SetPrinter();

    /// Cancel. During a job it stops the job, and the dialog closes when that has happened.
    void reject() override;

signals:
    /// Print was pressed; the job starts when the receivers return.
    void printRequested();

private:
    void takePrinters(QList<PrintQueue> queues, WithoutPrinter withoutPrinter);
    void showPrinter();
    /// While the printers are being looked for, keeps what the user asked for until they are known.
    bool waitsForPrinters(std::function<void()> wanted);
    void print();
    void spool(PrintJob& job, const Drawing& drawing);
    void showPage(int page);
    void endJob();

    QString m_comment;
    PageUnits m_units;
    Drawing m_drawing;
    QString m_spoolingText;
    QString m_preferredPrinter;
    PrinterChoice m_choice;
    /// Why the job failed, once it has.
    QString m_failure;
    bool m_isLooking = false;
    std::function<void()> m_wanted;

    QVBoxLayout* m_layout;
    QHBoxLayout* m_buttons;
    QLabel* m_printer;
    QLabel* m_status;
    QPushButton* m_print;
    QPushButton* m_setup;
    PrintSetupDialog* m_setupDialog = nullptr;

    Worker m_lister;
    Worker m_spooler;
};

} // namespace tkraprnt
