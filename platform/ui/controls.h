#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// Short ways to make the usual controls. In a text "~" marks the mnemonic; `name` is how tests find it.
inline namespace platform {

/// "~Save & close" as Qt wants it: "&Save && close".
QString mnemonic(QString text);

/// It answers to Enter only if it is made the default button, or while it has the focus in a dialog.
QPushButton* makeButton(const QString& text, const QString& name);
/// These two call the dialog's accept() and reject().
QPushButton* makeOkButton(QDialog* dialog, const QString& text = "~OK");
QPushButton* makeCancelButton(QDialog* dialog, const QString& text = "~Cancel");

QCheckBox* makeCheckBox(const QString& text, const QString& name);
QRadioButton* makeRadioButton(const QString& text, const QString& name);
QSpinBox* makeSpinBox(int minimum, int maximum, const QString& name);
/// An hour or a minute as a clock shows it, five past as "05"; stepping past the last value comes round to
/// the first.
QSpinBox* makeClockSpinBox(int minimum, int maximum, const QString& name);

/// A caption whose mnemonic leads to `field`.
QLabel* makeCaption(const QString& text, QWidget* field);
/// A label for the user's own text, which is never taken for markup.
QLabel* makePlainLabel(const QString& name);

/// Alt and a letter in a text field types nothing: it is a mnemonic, also while its button is disabled.
void keepMnemonicsOut(QWidget* textField);

/// The buttons at the foot of a dialog, pushed to the right.
QHBoxLayout* makeButtonRow(std::initializer_list<QWidget*> buttons);

} // namespace platform
