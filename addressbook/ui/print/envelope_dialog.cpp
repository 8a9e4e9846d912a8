/*
 * Lets the user edit a return address, a recipient and an attention line, and prints them on an
 * envelope of a chosen size. Address_Print opens the dialog and starts its search for a printer.
 * When Print is pressed, takeEnvelope copies the fields into a list of blocks, and the drawing it
 * hands to the print dialog works from that copy alone. The fonts, the return address and the
 * check box are filled from the profile by the constructor and written back at the end; the
 * recipient, the attention text and the size are not among them.
 */
#include "addressbook/ui/print/envelope_dialog.h"

#include "addressbook/ui/entry_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/style_chooser.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tkrabook {
namespace {

constexpr int longestAttention = 32;
constexpr int unitsPerMillimetre = 10;

struct Block {
    QString text;
    QString font;
    /// In millimetres from the top left.
    QPoint start;
};

void Print_EnvelopeItem(tkraprnt::PrintJob& job, const Block& block) {
    // Leaving before setFont keeps each change of font paired with the reset at the end.
    if (block.text.isEmpty())
        return;
    // A block's start counts down from the top, while the job's y counts up from the foot of the
    // page, so y is taken from the page height. On a page 1000 units high, a start of (20, 30)
    // becomes the point (200, 700).
    QPoint point(block.start.x() * unitsPerMillimetre,
                 job.pageSize().height() - block.start.y() * unitsPerMillimetre);
    job.setFont(block.font);
    // The same point goes into each call: Print_PrintAt itself moves it down to the next line.
    for (const QString& line : tkraprnt::printableLines(block.text))
        job.Print_PrintAt(point, line);
    job.Print_ResetFont();
}

void tPrint_Externals(tkraprnt::PrintJob& job, const QList<Block>& blocks) {
    for (const Block& block : blocks) {
        // A cancel takes effect between blocks; the lines of a block already begun are still sent.
        if (!job.isCancelled())
            Print_EnvelopeItem(job, block);
    }
}

/// Its lines are not wrapped, since they will not be on the envelope either.
QPlainTextEdit* makeAddressField(const QString& name) {
    auto* field = new QPlainTextEdit;
    field->setObjectName(name);
    field->setTabChangesFocus(true);
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    // With Ignored the layout disregards the editor's own size hint, so the minimum size below and
    // the grid's row stretches decide how tall it gets.
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Room for a name, an organization and four lines of address in the larger font that the field is given.
    field->setMinimumSize(QSize(22, 10) * field->fontMetrics().height());
    return field;
}

} // namespace

void Address_Print(QWidget* owner, const QString& address) {
    // While the printers are being looked for there is nothing to see, which invites a second try.
    if (owner->findChild<EnvelopeDialog*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    (new EnvelopeDialog(owner, address))->Print_OpenPrinter(EnvelopeDialog::WithoutPrinter::GiveUp);
}

// An address without a record has no texts to look up, so the envelope starts with an empty
// recipient. For a stored one the texts are read first, and if that fails the error is reported
// and no dialog opens.
void Address_PrintFromCN(QWidget* owner, AddressStore& store, const _ADDRESSES& address) {
    Contact contact{address};
    if (address.recordNumber == noRecord)
        Address_Print(owner, {});
    else if (tkraall::report(owner, store.readTextsOf(address, contact.texts)))
        Address_Print(owner, envelopeAddress(contact));
}

// The order of the steps matters: the style choosers must exist before showSettings, which indexes
// m_fonts. The fields are made without a parent and get one when makeBody puts them into its
// layout.
EnvelopeDialog::EnvelopeDialog(QWidget* owner, const QString& address)
    : BookPrintDialog(owner, "Print Envelope", "PM Tackoras Address"), m_return(makeAddressField("return")),
      m_address(makeAddressField("address")), m_attention(new QLineEdit),
      m_prepend(makeCheckBox("Pr~epend 'Attn:'", "prepend")), m_sizes(new QButtonGroup(this)) {
    // Only Cancel, or the end of the print, leaves it.
    setFrameControls(*this, {});
    tkraall::setHelpPanel(this, HELP_ENVELOPE);
    m_attention->setObjectName("attention");
    m_attention->setMaxLength(longestAttention);
    Entryfield_FocusGained(m_attention);
    // This order has to follow the numbering of EnvelopeBlock, because m_fonts, and the szFonts
    // built from it, are indexed by block number. Swapping two fields here would print their texts
    // in each other's fonts.
    for (QWidget* field : std::initializer_list<QWidget*>{m_return, m_address, m_attention}) {
        m_fonts += new StyleChooser(field, StyleChooser::Scope::Font);
        m_fonts.last()->installContextMenu();
    }

    QPushButton* help = tkraall::makeHelpButton(HELP_ENVELOPE);
    addButton(help);
    setSetupCaption("Printer ~setup...");
    setBody(makeBody());

    showSettings(readSettings<EnvelopeSettings>(tkraall::settings()));
    m_address->setPlainText(withoutOuterBlanks(address));
    m_return->setFocus();
    // The texts are gathered at the press of Print rather than at opening, so edits made up to
    // then are printed.
    connect(this, &PrintDialog::printRequested, this, &EnvelopeDialog::takeEnvelope);
    connect(this, &QDialog::finished, this, &EnvelopeDialog::rememberSettings);
}

// A dialog that was finished is already hidden and has stored its settings through the finished
// signal, so only one still on view has to do so here. The fields can still be read, since child
// widgets are deleted later, in the destructor of QWidget.
EnvelopeDialog::~EnvelopeDialog() {
    // Exit takes it away without finishing it.
    if (isVisible())
        rememberSettings();
}

QWidget* EnvelopeDialog::makeBody() {
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, fontMetrics().height() / 3);
    grid->setHorizontalSpacing(fontMetrics().height());
    grid->setColumnStretch(0, 1);
    grid->addWidget(makeCaption("~Return:", m_return), 0, 0);
    grid->addWidget(m_return, 1, 0);
    grid->addWidget(makeCaption("~Address:", m_address), 2, 0);
    grid->addWidget(m_address, 3, 0);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(3, 1);

    auto* attention = new QVBoxLayout;
    grid->addWidget(makeCaption("A~ttention:", m_attention), 2, 1);
    grid->addLayout(attention, 3, 1);
    attention->addWidget(m_attention);
    attention->addWidget(m_prepend);
    attention->addStretch();
    // Spans rows 0 and 1, beside the return address, which leaves rows 2 and 3 of this column for
    // the attention line and its caption, level with the recipient's.
    grid->addWidget(makeSizeGroup(), 0, 1, 2, 1);
    return body;
}

QWidget* EnvelopeDialog::makeSizeGroup() {
    auto* group = new QGroupBox("Envelope size");
    auto* choices = new QVBoxLayout(group);
    const auto add = [&](EnvelopeSize size, const QString& text, const QString& name) {
        QRadioButton* choice = makeRadioButton(text, name);
        // One choice is checked from the start, and the group is exclusive, so checkedId() in
        // takeEnvelope finds a button. The enum's value serves as the button's id, which is what
        // allows the cast back to EnvelopeSize.
        choice->setChecked(size == EnvelopeSize::Business);
        choices->addWidget(choice);
        m_sizes->addButton(choice, static_cast<int>(size));
    };
    add(EnvelopeSize::Business, "~Business (9.5\" x 4\")", "business");
    add(EnvelopeSize::Letter, "~Letter (6.25\" x 3.5\")", "letter");
    add(EnvelopeSize::Manilla, "~Manilla (12\" x 9\")", "manilla");
    group->setMinimumWidth(fontMetrics().height() * 14);
    return group;
}

// Needs a chooser in m_fonts and a font in the settings for each block, as both lists are indexed
// without a check.
void EnvelopeDialog::showSettings(const EnvelopeSettings& settings) {
    for (int block = 0; block < envelopeBlockCount; ++block)
        m_fonts[block]->setStyle({settings.szFonts[block], {}, {}});
    m_return->setPlainText(settings.szReturn);
    m_prepend->setChecked(settings.sPrepAttn);
}

EnvelopeSettings EnvelopeDialog::enteredSettings() const {
    EnvelopeSettings settings{{}, m_return->toPlainText(), m_prepend->isChecked()};
    // szFonts starts empty and grows in the order of m_fonts, so its indices are the block numbers
    // that showSettings and takeEnvelope use.
    for (const StyleChooser* font : m_fonts)
        settings.szFonts += font->style().font;
    return settings;
}

void EnvelopeDialog::rememberSettings() const {
    ProfileChanges changes;
    enteredSettings().write(changes);
    tkraall::remember(changes);
}

void EnvelopeDialog::takeEnvelope() {
    const EnvelopeSettings settings = enteredSettings();
    const auto size = static_cast<EnvelopeSize>(m_sizes->checkedId());
    const auto block = [&](EnvelopeBlock which, const QString& text) {
        return Block{text, settings.szFonts[which], blockStart(size, which)};
    };
    const QList<Block> blocks = {
        block(ReturnBlock, settings.szReturn),
        block(AddressBlock, m_address->toPlainText()),
        block(AttentionBlock, attentionLine(m_attention->text(), settings.sPrepAttn)),
    };
    // The blocks are captured by value, so typing in the dialog after Print cannot change what is
    // being drawn.
    setDrawing([blocks](tkraprnt::PrintJob& job) { tPrint_Externals(job, blocks); });
}

} // namespace tkrabook
