/*
 * Asks for one line of text, with OK enabled only while there is some. The line edit holds the
 * only copy of the note, and note() reads it from there.
 */
#include "scheduler/ui/editor/reminder_dialog.h"

#include "platform/ui/controls.h"
#include "scheduler/ui/editor/text_field.h"

namespace tkrapim {
namespace {

// A longer stored note raises this limit.
constexpr int noteLength = 250;

} // namespace

ReminderDialog::ReminderDialog(QWidget* owner, const QString& note)
    : QDialog(owner), m_note(makeTextField(note, noteLength, "note")) {
    setWindowTitle("Reminder");
    m_note->setMinimumWidth(70 * fontMetrics().averageCharWidth());
    // Typing at once replaces the old note.
    m_note->selectAll();

    QPushButton* ok = makeOkButton(this);
    QPushButton* cancel = makeCancelButton(this);
    ok->setDefault(true);
    // textChanged reports only later changes, so the starting state is set here.
    ok->setEnabled(!note.isEmpty());
    connect(m_note, &QLineEdit::textChanged, ok,
            [ok](const QString& text) { ok->setDisabled(text.isEmpty()); });

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(makeCaption("~Note:", m_note));
    layout->addWidget(m_note);
    layout->addSpacing(layout->spacing());
    layout->addLayout(makeButtonRow({ok, cancel}));
}

QString ReminderDialog::note() const {
    return m_note->text();
}

} // namespace tkrapim
