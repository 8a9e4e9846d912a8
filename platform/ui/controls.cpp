#include "platform/ui/controls.h"

#include "platform/ui/event_hook.h"

#include <QKeyEvent>

inline namespace platform {
namespace {

template <typename Control, typename... Arguments>
Control* makeNamed(const QString& name, const Arguments&... arguments) {
    auto* control = new Control(arguments...);
    control->setObjectName(name);
    return control;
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
    return makeNamed<QCheckBox>(name, mnemonic(text));
}

QRadioButton* makeRadioButton(const QString& text, const QString& name) {
    return makeNamed<QRadioButton>(name, mnemonic(text));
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
