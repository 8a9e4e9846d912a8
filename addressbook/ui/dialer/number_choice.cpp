/*
 * Settles which of two numbers to use and passes it to a callback, either at once or when a small
 * dialog is accepted.
 */
#include "addressbook/ui/dialer/number_choice.h"

#include "platform/ui/controls.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

#include <QGridLayout>

namespace tkrabook {
namespace {

QRadioButton* addChoice(QGridLayout* grid, int row, const QString& number, const QString& line) {
    // A single & in a button's text marks a mnemonic and is not shown; doubled, it appears as
    // itself.
    auto* choice = new QRadioButton(QString(number).replace('&', "&&"));
    choice->setObjectName(line);
    grid->addWidget(choice, row, 0);
    grid->addWidget(new QLabel('(' + line + ')'), row, 1, Qt::AlignRight);
    return choice;
}

} // namespace

void chooseNumber(QWidget* owner, const QString& home, const QString& work,
                  const std::function<void(const QString&)>& chosen) {
    // With home empty the callback gets work, which covers the case of both being empty: it then
    // gets an empty string.
    if (home.isEmpty() || work.isEmpty()) {
        chosen(home.isEmpty() ? work : home);
        return;
    }

    auto* dialog = new QDialog(owner);
    dialog->setWindowTitle("Dial...");
    setFrameControls(*dialog, {});
    tkraall::setHelpPanel(dialog, HELP_DIALER);
    auto* grid = new QGridLayout(dialog);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setColumnMinimumWidth(0, dialog->fontMetrics().averageCharWidth() * 28);
    QRadioButton* homeChoice = addChoice(grid, 0, home, "home");
    addChoice(grid, 1, work, "work");
    homeChoice->setChecked(true);

    QPushButton* ok = makeOkButton(dialog);
    QPushButton* cancel = makeCancelButton(dialog);
    grid->setRowMinimumHeight(2, dialog->fontMetrics().height() / 3);
    grid->addLayout(makeButtonRow({ok, cancel}), 3, 0, 1, 2);
    ok->setDefault(true);
    // The lambda holds copies of both numbers and of the callback, so it does not depend on the
    // caller's arguments if the dialog is accepted after this function has returned. With owner as
    // context, the connection ends when owner is destroyed.
    QObject::connect(dialog, &QDialog::accepted, owner,
                     [=] { chosen(homeChoice->isChecked() ? home : work); });
    openDialog(dialog);
}

} // namespace tkrabook
