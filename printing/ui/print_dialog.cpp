#include "printing/ui/print_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/placement.h"
#include "platform/ui/windows.h"
#include "printing/ui/print_setup_dialog.h"

#include <QPointer>

namespace tkraprnt {
namespace {

constexpr auto documentName = "PM Tackoras";
constexpr auto cannotBegin = "Error beginning print job.";

Message printError(const QString& text) {
    return {"Print", text, QMessageBox::Critical};
}

} // namespace

PrintDialog::PrintDialog(QWidget* owner, const QString& title, QString comment, PageUnits units)
    : QDialog(owner), m_comment(std::move(comment)), m_units(units), m_layout(new QVBoxLayout(this)),
      m_printer(makePlainLabel("printer")), m_status(makePlainLabel("status")),
      m_print(makeButton("~Print", "print")), m_setup(makeButton("~Select printer...", "setup")) {
    setWindowTitle(title);
    // A printer's description may be long, and the dialog is to stay within a small screen.
    m_printer->setWordWrap(true);
    m_status->setAccessibleName("Status");
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setMargin(fontMetrics().height() / 2);
    QPushButton* cancel = makeCancelButton(this);
    m_buttons = makeButtonRow({m_print, m_setup, cancel});
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_layout->addWidget(m_printer);
    m_layout->addWidget(m_status);
    m_layout->addLayout(m_buttons);
    m_print->setDefault(true);

    connect(m_print, &QPushButton::clicked, this, &PrintDialog::print);
    connect(m_setup, &QPushButton::clicked, this, &PrintDialog::Print_SetPrinter);
    connect(&m_spooler, &Worker::finished, this, &PrintDialog::endJob);
}

void PrintDialog::setBody(QWidget* body) {
    m_status->hide();
    m_layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    m_layout->insertWidget(1, body, 1);
    // The buttons were made first, but come last.
    for (int index = 0; index < m_buttons->count(); ++index) {
        if (QWidget* button = m_buttons->itemAt(index)->widget())
            setTabOrder(previousInFocusChain(), button);
    }
}

void PrintDialog::setSetupCaption(const QString& caption) {
    m_setup->setText(mnemonic(caption));
}

void PrintDialog::addButton(QPushButton* button) {
    m_buttons->addWidget(button);
}

void PrintDialog::Print_OpenPrinter(WithoutPrinter withoutPrinter) {
    // A server that does not answer can take many seconds to give up, and the user is to see why nothing
    // happens. Print and Select printer wait for the answer.
    m_isLooking = true;
    m_printer->setText("Looking for printers...");
    openDialog(this);
    m_lister.start([this, withoutPrinter](std::stop_token stop) {
        m_lister.post([this, withoutPrinter, queues = listPrintQueues(std::move(stop))] {
            takePrinters(queues, withoutPrinter);
        });
    });
}

void PrintDialog::takePrinters(QList<PrintQueue> queues, WithoutPrinter withoutPrinter) {
    m_isLooking = false;
    m_choice = PrinterChoice(std::move(queues));
    m_choice.select(m_choice.titles().indexOf(m_preferredPrinter));
    showPrinter();
    if (!m_choice.hasPrinter()) {
        // The box concerns this dialog, so it stands over it and gives it the keyboard back; unless the
        // dialog goes at once, which would take its box along.
        const bool givesUp = withoutPrinter == WithoutPrinter::GiveUp;
        showMessage(givesUp ? parentWidget() : this, printError("Error initializing printer."));
        if (givesUp) {
            reject();
            return;
        }
    }
    m_print->setEnabled(true);
    m_setup->setEnabled(true);
    if (const std::function<void()> wanted = std::exchange(m_wanted, {}))
        wanted();
}

bool PrintDialog::waitsForPrinters(std::function<void()> wanted) {
    if (!m_isLooking)
        return false;
    m_wanted = std::move(wanted);
    m_print->setEnabled(false);
    m_setup->setEnabled(false);
    return true;
}

void PrintDialog::showPrinter() {
    const QString printer = m_choice.titles().value(m_choice.currentIndex());
    m_printer->setText(printer.isEmpty() ? "No printer" : "Printer: " + printer);
}

QString PrintDialog::Print_GetSelectedPrinter() const {
    return m_choice.titles().value(m_choice.currentIndex(), m_preferredPrinter);
}

void PrintDialog::Print_SetPrinter() {
    if (waitsForPrinters([this] { Print_SetPrinter(); }))
        return;
    if (!m_setupDialog) {
        m_setupDialog = new PrintSetupDialog(this, m_choice);
        connect(m_setupDialog, &PrintSetupDialog::selectionApplied, this, &PrintDialog::showPrinter);
        centreOnScreen(*m_setupDialog);
    }
    if (!m_setupDialog->isVisible())
        m_setupDialog->showChoice();
    bringForward(*m_setupDialog);
}

void PrintDialog::print() {
    if (waitsForPrinters([this] { print(); }))
        return;
    if (m_setupDialog)
        m_setupDialog->hide();
    m_print->setEnabled(false);
    m_setup->setEnabled(false);
    emit printRequested();
    if (!m_choice.hasPrinter())
        m_failure = cannotBegin;
    if (!m_choice.hasPrinter() || !m_drawing) {
        endJob();
        return;
    }
    m_status->setText(m_spoolingText);
    m_spooler.start([this, queue = m_choice.queue(m_choice.currentIndex()),
                     ticket = JobTicket{m_comment, documentName}, units = m_units,
                     drawing = m_drawing](std::stop_token stop) {
        PrintJob job(queue, ticket, units, std::move(stop),
                     [this](int page) { m_spooler.post([this, page] { showPage(page); }); });
        spool(job, drawing);
    });
}

void PrintDialog::spool(PrintJob& job, const Drawing& drawing) {
    const auto fail = [this](const QString& text) { m_spooler.post([this, text] { m_failure = text; }); };
    if (!job.Print_BeginJob()) {
        fail(cannotBegin);
        return;
    }
    drawing(job);
    if (job.isCancelled())
        job.Print_AbortJob();
    else if (const std::optional<QString> refusal = job.Print_EndJob(); refusal && !job.isCancelled())
        fail("The printer did not take the job.\n\n" + *refusal);
}

void PrintDialog::showPage(int page) {
    if (m_spoolingText.isEmpty())
        m_status->setText(QString("Spooling page - %1").arg(page));
}

void PrintDialog::endJob() {
    accept();
    if (!m_failure.isEmpty())
        showMessage(parentWidget(), printError(m_failure));
}

void PrintDialog::reject() {
    if (m_spooler.isRunning())
        m_spooler.cancel();
    else
        QDialog::reject();
}

} // namespace tkraprnt
