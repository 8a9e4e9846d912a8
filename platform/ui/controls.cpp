#include "platform/ui/controls.h"

#include "platform/ui/event_hook.h"

#include <QKeyEvent>
#include <QShortcutEvent>

inline namespace platform {
namespace {

template <typename Control, typename... Arguments>
Control* makeNamed(const QString& name, const Arguments&... arguments) {
    auto* control = new Control(arguments...);
    control->setObjectName(name);
    return control;
}

/// Qt clicks a button for its Alt key a tenth of a second later, to show it pressed. A choice read in that
/// moment, as by an OK typed straight after, would miss it; so a box or radio button takes its key at once.
/// An Alt key that several controls answer only moves the focus, as Qt has it.
template <typename Choice>
Choice* choosingAtOnce(Choice* choice) {
    hookEvent(choice, QEvent::Shortcut, [choice](QEvent* event) {
        if (static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        choice->setFocus(Qt::ShortcutFocusReason);
        choice->click();
        return true;
    });
    return choice;
}

class ClockSpinBox : public QSpinBox {
protected:
    QString textFromValue(int value) const override { return QString::number(value).rightJustified(2, '0'); }
};

} // namespace

QString mnemonic(QString text) {
    return text.replace('&', "&&").replace('~', '&');
}

QPushButton* makeButton(const QString& text, const QString& name) {
    return makeNamed<QPushButton>(name, mnemonic(text));
}

QPushButton* makeOkButton(QDialog* dialog, const QString& text) {
    QPushButton* button = makeButton(text, "ok");
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

QPushButton* makeCancelButton(QDialog* dialog, const QString& text) {
    QPushButton* button = makeButton(text, "cancel");
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    return button;
}

QCheckBox* makeCheckBox(const QString& text, const QString& name) {
    return choosingAtOnce(makeNamed<QCheckBox>(name, mnemonic(text)));
}

QRadioButton* makeRadioButton(const QString& text, const QString& name) {
    return choosingAtOnce(makeNamed<QRadioButton>(name, mnemonic(text)));
}

QSpinBox* makeSpinBox(int minimum, int maximum, const QString& name) {
    auto* spinBox = makeNamed<QSpinBox>(name);
    spinBox->setRange(minimum, maximum);
    return spinBox;
}

QSpinBox* makeClockSpinBox(int minimum, int maximum, const QString& name) {
    auto* spinBox = makeNamed<ClockSpinBox>(name);
    spinBox->setRange(minimum, maximum);
    spinBox->setWrapping(true);
    return spinBox;
}

QLabel* makeCaption(const QString& text, QWidget* field) {
    auto* label = new QLabel(mnemonic(text));
    label->setBuddy(field);
    return label;
}

QLabel* makePlainLabel(const QString& name) {
    auto* label = makeNamed<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void keepMnemonicsOut(QWidget* textField) {
    hookEvent(textField, QEvent::KeyPress, [](QEvent* event) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // AltGr, which types characters, does not come as Alt; Ctrl and Alt together may be meant for it.
        const Qt::KeyboardModifiers held = key->modifiers();
        return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) &&
               !key->text().isEmpty() && key->text().front().isPrint();
    });
}

QHBoxLayout* makeButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}

} // namespace platform
