/*
 * Builds the form for one contact and stores what was entered. The dialog keeps the contact it was
 * given unchanged; entered() lays the present contents of the form over a copy of it, and both
 * printing and accept() work from that copy. The one-line fields come from two parallel tables,
 * textFields for the data and fieldPlaces for the layout, joined by index. After a successful
 * store, the contact is read back and sent out with the signal stored before the dialog closes.
 */
#include "addressbook/ui/entry_dialog.h"

#include "addressbook/ui/print/envelope_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_hook.h"
#include "tkraall.h"

#include <QFocusEvent>
#include <QToolTip>
#include <QValidator>

namespace tkrabook {
namespace {

struct FieldPlace {
    const char* caption;
    const char* name;
    int row;
    /// Of the caption; the field follows it.
    int column;
    // Columns taken by the field alone. The e-mail field starts at column 1, after its caption,
    // and with a span of 3 reaches column 3.
    int span;
};

/// In the order of textFields.
constexpr std::array<FieldPlace, textFields.size()> fieldPlaces = {{
    {"~Last name:", "lastName", 0, 0, 1},
    {"~First name:", "firstName", 0, 2, 1},
    {"~Title:", "title", 1, 0, 1},
    {"~Organization:", "organization", 1, 2, 1},
    {"~Home:", "homePhone", 2, 0, 1},
    {"Fa~x:", "faxPhone", 2, 2, 1},
    {"~Work:", "workPhone", 3, 0, 1},
    {"~Ext:", "extension", 3, 2, 1},
    {"E-ma~il:", "email", 4, 0, 3},
}};

/// Refuses what the record could not hold. A maximum length would cut a pasted text without a word, and
/// counts characters where the record counts bytes.
class FieldValidator : public QValidator {
public:
    FieldValidator(TextField field, QObject* parent) : QValidator(parent), m_field(field) {}

    // With Invalid, QLineEdit undoes the whole change and keeps the former text. Intermediate is
    // not used, so a text is either held in full or refused.
    State validate(QString& text, int&) const override { return m_field.holds(text) ? Acceptable : Invalid; }

private:
    TextField m_field;
};

QLineEdit* makeField(const TextField& field, const QString& name, const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    // Shows a long text from its beginning; the cursor would otherwise stand at the end and scroll
    // the start out of view.
    edit->setCursorPosition(0);
    edit->setMinimumWidth(32 * edit->fontMetrics().averageCharWidth());
    edit->setValidator(new FieldValidator(field, edit));
    // The signal comes when the validator refuses a change. Without the tip, a key or a paste
    // would seem to do nothing.
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, width = field.width] {
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height() / 2)),
                           QString("This field holds %1 characters, and fewer in some scripts.").arg(width),
                           edit);
    });
    Entryfield_FocusGained(edit);
    keepMnemonicsOut(edit);
    return edit;
}

QPlainTextEdit* makeTextBox(const QString& name, const QString& text, QPlainTextEdit::LineWrapMode wrapping) {
    auto* box = new QPlainTextEdit(text);
    box->setObjectName(name);
    box->setLineWrapMode(wrapping);
    // Tab moves on to the next control, as it does in the one-line fields, instead of putting a
    // tab character into the text.
    box->setTabChangesFocus(true);
    // The box's own height hint is ignored: it gets its height from the row's stretch, down to the
    // minimum of six lines set below.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    box->setMinimumHeight(6 * box->fontMetrics().lineSpacing());
    keepMnemonicsOut(box);
    return box;
}

/// toPlainText() would turn no-break spaces into blanks.
QString textOf(const QPlainTextEdit& box) {
    // The raw text has Unicode separators where lines end: U+2029 between paragraphs and U+2028
    // for a break within one. Both become '\n', so paragraphs "a" and "b" give "a\nb".
    return box.document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, '\n')
        .replace(QChar::LineSeparator, '\n');
}

} // namespace

// The two text boxes are filled from m_contact, not from the parameter, which has been moved from.
// Members are initialised in the order of their declaration, so m_contact must be declared before
// m_address and m_notes.
EntryDialog::EntryDialog(QWidget* owner, AddressStore& store, Contact contact)
    : QDialog(owner), m_store(store), m_contact(std::move(contact)),
      m_address(makeTextBox("address", m_contact.texts.szAddress, QPlainTextEdit::NoWrap)),
      m_notes(makeTextBox("notes", m_contact.texts.szNotes, QPlainTextEdit::WidgetWidth)) {
    setWindowTitle("Address Entry");
    tkraall::setHelpPanel(this, HELP_ADDRESS_BOOK);

    QPushButton* add = makeButton("A~dd", "add");
    QPushButton* print = makeButton("~Print...", "print");
    QPushButton* cancel = makeCancelButton(this);
    QPushButton* help = tkraall::makeHelpButton(HELP_ADDRESS_BOOK, "Help");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildFields(), 1);
    layout->addSpacing(layout->spacing());
    layout->addLayout(makeButtonRow({add, print, cancel, help}));
    add->setDefault(true);

    connect(add, &QPushButton::clicked, this, &EntryDialog::accept);
    // Prints what the form holds at the moment of the click, stored or not.
    connect(print, &QPushButton::clicked, this, [this] { Address_Print(this, envelopeAddress(entered())); });

    const auto followLastName = [add, print](const QString& lastName) {
        add->setEnabled(!lastName.isEmpty());
        print->setEnabled(!lastName.isEmpty());
    };
    // The front field is the last name because that is the first row of fieldPlaces. The fields
    // exist only once buildFields() has run, so this has to come after it.
    connect(m_fields.front(), &QLineEdit::textChanged, this, followLastName);
    // The first text was set before the connection was made, so the buttons' state is worked out
    // once by hand. For a contact without a last name, both start disabled.
    followLastName(m_contact.address.lastName);
    m_fields.front()->setFocus();
    m_fields.front()->selectAll();
}

QLayout* EntryDialog::buildFields() {
    auto* grid = new QGridLayout;
    for (std::size_t index = 0; index < textFields.size(); ++index) {
        const FieldPlace& place = fieldPlaces[index];
        // The table's `text` is a pointer to a member, which picks the matching string out of the
        // address; entered() uses the same pointer to write it back.
        QLineEdit* field =
            makeField(textFields[index], place.name, m_contact.address.*textFields[index].text);
        grid->addWidget(makeCaption(place.caption, field), place.row, place.column, Qt::AlignRight);
        grid->addWidget(field, place.row, place.column + 1, 1, place.span);
        m_fields[index] = field;
    }
    for (const auto& [caption, box] : {std::pair{"~Address:", m_address}, {"~Notes:", m_notes}}) {
        // The first free row: 5 for the address, as the e-mail field is in row 4, and then 6 for
        // the notes.
        const int row = grid->rowCount();
        QLabel* label = makeCaption(caption, box);
        // As high as a one-line field, so that the caption at the top of a tall box sits as it
        // would beside such a field.
        label->setMinimumHeight(m_fields.front()->sizeHint().height());
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(box, row, 1, 1, 3);
        grid->setRowStretch(row, 1);
    }
    return grid;
}

Contact EntryDialog::entered() const {
    // Starting from the copy keeps what has no field in this form, such as the record number.
    Contact contact = m_contact;
    for (std::size_t index = 0; index < textFields.size(); ++index)
        contact.address.*textFields[index].text = m_fields[index]->text();
    contact.texts.szAddress = textOf(*m_address);
    contact.texts.szNotes = textOf(*m_notes);
    return contact;
}

void EntryDialog::accept() {
    Contact contact = entered();
    // After a failure nothing is emitted and the dialog stays open with all that was typed.
    if (!tkraall::report(this, m_store.Address_Put(contact)))
        return;
    // Passes on the contact as the store returns it, not as it was typed. The record number is
    // read only after Address_Put has succeeded, from the very object given to it.
    emit stored(m_store.Address_Get(contact.address.recordNumber));
    QDialog::accept();
}

// Called once for a field, when it is made; the hook it installs then acts whenever the focus
// comes by a click, and selects the whole text.
void Entryfield_FocusGained(QLineEdit* field) {
    // Qt does it for the keyboard. A click sets the cursor after the focus has come, so that has to be
    // awaited.
    hookEvent(field, QEvent::FocusIn, [field](QEvent* event) {
        // The queued call runs when control is back in the event loop, after the click has placed
        // the cursor; selecting at once would be undone by that click. With the field as the
        // receiver, the call is dropped if the field is destroyed first.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    });
}

} // namespace tkrabook
