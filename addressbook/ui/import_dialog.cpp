/*
 * Reads a file of addresses on a worker, lets the user match its columns to the address fields,
 * and hands the resulting contacts to m_adder. load() starts the reader, whose result comes back
 * through take(), which also resets the assignments and counters. The two lists are linked by
 * m_positions: its index is the row of an address field, its value the import field's number,
 * counted from 1, with 0 for none. T_Import() and endRun() keep track of lines, so that a run that
 * was broken off can go on. showState() must follow a change of m_positions, m_reader or m_adder.
 */
#include "addressbook/ui/import_dialog.h"

#include "addressbook/core/address_record.h"
#include "platform/core/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

#include <QGroupBox>
#include <QKeyEvent>

namespace tkrabook {
namespace {

/// A file that was picked by mistake may be one line of many megabytes.
constexpr qsizetype longestSample = 10'000;

/// For a double click or Enter. QListWidget::activated would also come for a single click on some desktops,
/// and lets Enter through to the default button.
void whenEntered(QListWidget* list, const std::function<void(int)>& handle) {
    QObject::connect(list, &QListWidget::doubleClicked, list,
                     [handle](const QModelIndex& index) { handle(index.row()); });
    hookEvent(list, QEvent::KeyPress, [list, handle](QEvent* event) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (isEnter && list->currentRow() >= 0)
            handle(list->currentRow());
        // Enter counts as handled even when no row is current, or it would press the default
        // button.
        return isEnter;
    });
}

/// "Field 2 (Last name)", or with a heading line "Surname (Last name)".
QString importFieldText(int position, const ImportPositions& positions, const QStringList& heading) {
    // Positions start at 1 and the heading's entries at 0. Past the end value() gives an empty
    // string, so a column that the heading lacks falls back to its number.
    const QString name = heading.value(position - 1).simplified();
    QString text = name.isEmpty() ? QString("Field %1").arg(position) : name;
    for (std::size_t field = 0; field < positions.size(); ++field) {
        if (positions[field] == position)
            text += QString(" (%1)").arg(transferFields[field]);
    }
    return text;
}

} // namespace

ImportDialog::ImportDialog(QWidget* owner, AddressStore& store)
    : QDialog(owner), m_store(store), m_hasHeading(makeCheckBox("Firs~t line is a heading", "heading")),
      m_progressText(makePlainLabel("progress")), m_import(makeButton("I~mport", "import")),
      m_cancel(makeCancelButton(this)), m_file(makeButton("~File...", "file")),
      m_clear(makeButton("C~lear", "clear")), m_adder(store, this, "Error writing record. Continue import?") {
    setWindowTitle("Import Addresses");
    // Only Cancel leaves it, so that no file is left half read or written.
    setFrameControls(*this, {});
    tkraall::setHelpPanel(this, HELP_IMPORT);
    buildLayout();
    connectLists();

    connect(m_hasHeading, &QCheckBox::toggled, this, &ImportDialog::showFieldNames);
    connect(m_import, &QPushButton::clicked, this, &ImportDialog::T_Import);
    connect(m_clear, &QPushButton::clicked, this, &ImportDialog::clearAssignments);
    connect(m_file, &QPushButton::clicked, this, [this] {
        GuiFileDialog(this, FileUse::Open, "Import Addresses From...", m_path.isEmpty() ? "*" : m_path,
                      [this](const QString& path) { load(path); });
    });
    // showState() comes first, since a disabled widget cannot take the focus. The focus moves
    // before the held keys are released, so that they arrive in the address fields.
    connect(&m_reader, &Worker::finished, this, [this] {
        showState();
        const bool hasFields = m_importFields->count() > 0;
        (hasFields ? static_cast<QWidget*>(m_addressFields) : m_file)->setFocus();
        // Keys typed for fields that did not come would do something else.
        if (hasFields)
            m_typeAhead.release();
        else
            m_typeAhead.discard();
    });
    connect(&m_adder, &BulkAdder::progressed, this, &ImportDialog::showState);
    connect(&m_adder, &BulkAdder::finished, this, &ImportDialog::endRun);
    showState();
    m_file->setFocus();
}

void ImportDialog::buildLayout() {
    const int line = fontMetrics().height();
    m_addressFields->setObjectName("addressFields");
    m_addressFields->addItems(QStringList(transferFields.begin(), transferFields.end()));
    m_addressFields->setMinimumHeight(m_addressFields->sizeHintForRow(0) * m_addressFields->count() +
                                      line / 2);
    m_importFields->setObjectName("importFields");
    m_importFields->setUniformItemSizes(true);
    m_sample->setObjectName("sample");
    m_sample->setReadOnly(true);
    m_sample->setTabChangesFocus(true);
    m_sample->setFixedHeight(5 * line);
    m_progress->setAccessibleName("Progress");

    auto* samplePage = new QWidget;
    auto* sampleLayout = new QVBoxLayout(samplePage);
    sampleLayout->setContentsMargins({});
    sampleLayout->addWidget(makeCaption("~Sample:", m_sample));
    sampleLayout->addWidget(m_sample);
    sampleLayout->addWidget(m_hasHeading);
    auto* progressPage = new QGroupBox;
    auto* progressLayout = new QVBoxLayout(progressPage);
    progressLayout->setAlignment(Qt::AlignVCenter);
    progressLayout->addWidget(m_progressText);
    progressLayout->addWidget(m_progress);
    m_sampleOrProgress->addWidget(samplePage);
    m_sampleOrProgress->addWidget(progressPage);

    QPushButton* help = tkraall::makeHelpButton(HELP_IMPORT);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_file);
    buttons->addWidget(m_clear);
    buttons->addLayout(makeButtonRow({m_import, m_cancel, help}));

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeCaption("~Address fields:", m_addressFields), 0, 0);
    grid->addWidget(makeCaption("~Import fields:", m_importFields), 0, 1);
    grid->addWidget(m_addressFields, 1, 0);
    grid->addWidget(m_importFields, 1, 1);
    grid->addWidget(new QLabel("Select an address field, then double-click the import field that holds it."),
                    2, 0, 1, 2);
    grid->setRowMinimumHeight(3, line / 4);
    grid->addWidget(m_sampleOrProgress, 4, 0, 1, 2);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setRowStretch(1, 1);
    m_import->setDefault(true);
}

void ImportDialog::connectLists() {
    // Needs the rows that buildLayout() has added. A current row must exist before
    // showAssignment() runs or an import field is assigned, as both use it as an index.
    m_addressFields->setCurrentRow(0);
    connect(m_addressFields, &QListWidget::currentRowChanged, this, &ImportDialog::showAssignment);
    // Position 0 takes the assignment away again.
    whenEntered(m_addressFields, [this](int row) { assign(row, 0); });
    whenEntered(m_importFields, [this](int row) { assign(m_addressFields->currentRow(), row + 1); });
}

void ImportDialog::reject() {
    if (!m_adder.isRunning())
        QDialog::reject();
}

void ImportDialog::load(const QString& path) {
    m_path = path;
    m_typeAhead.hold();
    // Reading and splitting both happen on the worker: the text is made in the capture, before the
    // call is posted. take() runs even if the read failed, so that nothing of the previous file is
    // left under the new path.
    m_reader.start([this, path](std::stop_token) {
        QByteArray bytes;
        const Status read = readFile(path, bytes);
        m_reader.post([this, path, read, text = readImportText(bytes)] {
            take(text);
            if (!tkraall::report(this, read))
                return;
            if (text.lines.isEmpty())
                tkraall::MBox(this, "ok", "w", 0, {}, QString("The file %1 is empty.").arg(path));
            else if (text.Import_GetFieldCount() == 0)
                tkraall::MBox(
                    this, "ok", "w", 0, {},
                    "The first line of this file has no fields separated by commas, semicolons or tabs.");
        });
    });
    showState();
}

void ImportDialog::take(const ImportText& text) {
    m_text = text;
    m_positions = {};
    m_nextLine = 0;
    m_cutCount = 0;
    m_sample->setPlainText(text.sample.left(longestSample));
    m_importFields->clear();
    for (int position = 1; position <= text.Import_GetFieldCount(); ++position)
        m_importFields->addItem(QString());
    showFieldNames();
    m_addressFields->setCurrentRow(0);
}

void ImportDialog::assign(int addressField, int position) {
    m_positions.at(addressField) = position;
    showFieldNames();
    showAssignment();
    showState();
}

void ImportDialog::clearAssignments() {
    for (int field = 0; field < std::ssize(m_positions); ++field)
        assign(field, 0);
}

void ImportDialog::T_Import() {
    // Two address fields can share a position while the user is still assigning, and this is
    // refused only here. The field that is found becomes current, which also marks its import
    // field.
    if (const int duplicate = findDuplicate(m_positions); duplicate >= 0) {
        m_addressFields->setCurrentRow(duplicate);
        tkraall::MBox(this, "ok", "e", 0, {}, "Duplicate import field position located.");
        return;
    }
    if (!tkraall::report(this, m_store.OpenDataFile()))
        return;
    m_firstLineOfRun = std::max<qsizetype>(m_nextLine, m_hasHeading->isChecked() ? 1 : 0);
    QList<Contact> contacts;
    // One contact for each line, in order, so that the adder's done() can be turned back into a
    // line number.
    for (qsizetype line = m_firstLineOfRun; line < m_text.lines.size(); ++line)
        contacts += importedContact(m_text.lines.at(line), m_positions);
    m_adder.start(contacts);
}

void ImportDialog::endRun(bool isComplete) {
    if (m_adder.done() > 0)
        m_nextLine = m_firstLineOfRun + m_adder.done();
    // Looks at this run's lines only, and adds to the count from earlier runs on the same file.
    // The contacts are built anew, in the same way as in T_Import().
    for (qsizetype line = m_firstLineOfRun; line < m_nextLine; ++line)
        m_cutCount += fitsRecord(importedContact(m_text.lines.at(line), m_positions).address) ? 0 : 1;

    if (isComplete && m_cutCount > 0) {
        tkraall::MBox(this, "ok", "i", 0, {},
                      QString("In %1 of the addresses a text was too long for its field, and has been cut.")
                          .arg(m_cutCount));
    }
    // Has to wait until the message has been made, since take() sets m_cutCount back to 0.
    if (isComplete)
        take({});
    showState();
    (isComplete ? m_cancel : m_import)->setFocus();
}

void ImportDialog::showState() {
    const bool isStoring = m_adder.isRunning();
    const bool isIdle = !isStoring && !m_reader.isRunning();
    const std::initializer_list<QWidget*> idleControls{m_file, m_clear, m_addressFields, m_importFields};
    // Left to itself the focus would pass on to Cancel, and an Enter pressed while the file is read would
    // close the dialog. The sample lets Enter go by, and the disabled Import takes none.
    QWidget* focus = focusWidget();
    // Must come before the loop that disables these controls, for that is when Qt would move the
    // focus.
    if (m_reader.isRunning() &&
        (focus == m_import || std::ranges::find(idleControls, focus) != idleControls.end()))
        m_sample->setFocus();
    m_import->setEnabled(isIdle && m_positions != ImportPositions{});
    for (QWidget* control : idleControls)
        control->setEnabled(isIdle);
    m_cancel->setEnabled(!isStoring);

    m_sampleOrProgress->setCurrentIndex(isStoring ? 1 : 0);
    // With 4 done the text names address 5, while the bar stands at 4.
    m_progressText->setText(isStoring ? QString("Importing address %1").arg(m_adder.done() + 1) : QString());
    // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, so the maximum
    // is at least 1 even without a run.
    m_progress->setMaximum(std::max<qsizetype>(m_adder.total(), 1));
    m_progress->setValue(m_adder.done());
}

void ImportDialog::showFieldNames() {
    const QStringList heading = m_hasHeading->isChecked() ? m_text.lines.value(0) : QStringList();
    for (int row = 0; row < m_importFields->count(); ++row)
        m_importFields->item(row)->setText(importFieldText(row + 1, m_positions, heading));
}

void ImportDialog::showAssignment() {
    // Position 3 marks row 2; position 0 gives row -1, which is no row, and so clears the mark.
    m_importFields->setCurrentRow(m_positions.at(m_addressFields->currentRow()) - 1,
                                  QItemSelectionModel::ClearAndSelect);
}

} // namespace tkrabook
