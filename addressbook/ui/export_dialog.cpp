/*
 * Lets the user choose a file and writes the store's addresses to it as lines of text. A press of
 * Export runs through confirm(), which asks before a file is replaced, and begin(), which collects
 * the addresses; t_Export() then builds the text and writes it on the worker. What the worker has
 * to tell the widgets goes through post(). showState() derives the buttons from m_path and the
 * worker's state, so it has to run after either changes.
 */
#include "addressbook/ui/export_dialog.h"

#include "addressbook/core/transfer_text.h"
#include "platform/core/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

#include <QFile>

namespace tkrabook {
namespace {

// With 250 addresses the count is shown at 100, 200 and 250.
constexpr int addressesPerReport = 100;

} // namespace

ExportDialog::ExportDialog(QWidget* owner, AddressStore& store)
    : QDialog(owner), m_store(store), m_status(makePlainLabel("status")),
      m_export(makeButton("E~xport", "export")), m_cancel(makeCancelButton(this)),
      m_file(makeButton("~File...", "file")) {
    setWindowTitle("Export Addresses");
    // Only Cancel leaves it, so that no file is left half read or written.
    setFrameControls(*this, {});
    tkraall::setHelpPanel(this, HELP_EXPORT);
    m_pathField->setAccessibleName("File");
    m_pathField->setPlaceholderText("Choose a file to export to");
    m_pathField->setReadOnly(true);
    m_pathField->setFocusPolicy(Qt::NoFocus);
    m_pathField->setMinimumWidth(52 * fontMetrics().averageCharWidth());
    QPushButton* help = tkraall::makeHelpButton(HELP_EXPORT);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(m_pathField, 0, 0);
    grid->addWidget(m_file, 0, 1);
    grid->addWidget(m_status, 1, 0, 1, 2);
    grid->addLayout(makeButtonRow({m_export, m_cancel, help}), 2, 0, 1, 2);
    m_export->setDefault(true);

    connect(m_export, &QPushButton::clicked, this, &ExportDialog::confirm);
    connect(m_file, &QPushButton::clicked, this, [this] {
        GuiFileDialog(this, FileUse::SaveAs, "Export Addresses To...", m_path.isEmpty() ? "*" : m_path,
                      [this](const QString& path) {
                          m_path = path;
                          showState();
                      });
    });
    connect(&m_writer, &Worker::finished, this, &ExportDialog::showState);
    showState();
    // showState() has just given the focus to Cancel, as there is no path yet.
    m_file->setFocus();
}

// Escape and the closing of the window come through here too, so disabling Cancel would not be
// enough.
void ExportDialog::reject() {
    if (!m_writer.isRunning())
        QDialog::reject();
}

void ExportDialog::confirm() {
    if (!QFile::exists(m_path)) {
        begin();
        return;
    }
    tkraall::MBox(this, "yn", "w", 2, {}, m_path + " already exists. Replace it?", [this](Answer answer) {
        if (answer == MBID_YES)
            begin();
    });
}

void ExportDialog::begin() {
    QList<Contact> contacts;
    if (!tkraall::report(this, m_store.OpenDataFile()) ||
        !tkraall::report(this, m_store.readContacts(m_store.addresses(), contacts)))
        return;
    // The job gets copies of the list and the path, so it needs neither the store nor m_path while
    // it runs.
    m_writer.start([this, contacts, path = m_path](std::stop_token stop) { t_Export(contacts, path, stop); });
    showState();
}

void ExportDialog::t_Export(const QList<Contact>& contacts, const QString& path, std::stop_token stop) {
    QByteArray text;
    for (qsizetype count = 1; count <= contacts.size(); ++count) {
        // A stop takes effect here, before replaceFile(), so the chosen file then stays as it was.
        if (stop.stop_requested())
            return;
        text += exportedLine(contacts[count - 1]);
        if (count % addressesPerReport == 0 || count == contacts.size())
            m_writer.post([this, count] { m_status->setText(QString("Export count - %1").arg(count)); });
    }
    // The capture calls replaceFile() on the worker, and only its result travels to the dialog.
    // After a failure m_path stays, so that Export can be tried again.
    m_writer.post([this, written = replaceFile(path, text, FileAccess::Usual)] {
        m_status->clear();
        if (tkraall::report(this, written)) {
            m_path.clear();
            m_pathField->setPlaceholderText("The addresses have been exported");
        }
    });
}

void ExportDialog::showState() {
    const bool isIdle = !m_writer.isRunning();
    m_pathField->setText(m_path);
    m_export->setEnabled(isIdle && !m_path.isEmpty());
    m_cancel->setEnabled(isIdle);
    m_file->setEnabled(isIdle);
    (m_export->isEnabled() ? m_export : m_cancel)->setFocus();
}

} // namespace tkrabook
