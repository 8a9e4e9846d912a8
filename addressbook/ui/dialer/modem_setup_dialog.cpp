/*
 * Fills a form from the stored modem settings and, on OK, writes them back and then opens the
 * modem with them as a trial. The constructor does the reading and accept() the rest, in an order
 * that matters: the settings are committed first, and the dialog closes only if both the commit
 * and the trial succeed.
 */
#include "addressbook/ui/dialer/modem_setup_dialog.h"

#include "addressbook/core/dialer/modem.h"
#include "platform/ui/controls.h"
#include "tkraall.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace tkrabook {

ModemSetupDialog::ModemSetupDialog(QWidget* owner)
    : QDialog(owner), m_port(makeSpinBox(1, ModemSettings::highestPort, "port")),
      m_pulse(makeRadioButton("~Pulse", "pulse")), m_predial(new QLineEdit) {
    setWindowTitle("Modem Setup");
    tkraall::setHelpPanel(this, HELP_MODEM_SETUP);

    m_port->setAlignment(Qt::AlignHCenter);
    m_port->setMinimumWidth(fontMetrics().averageCharWidth() * 9);
    m_predial->setObjectName("predial");
    m_predial->setMaxLength(ModemSettings::longestPredial);
    m_predial->setMinimumWidth(fontMetrics().averageCharWidth() * ModemSettings::longestPredial);

    // Needs no member of its own: the two radio buttons share the group box as parent, which makes
    // them exclusive, so m_pulse alone tells which is chosen.
    auto* tone = makeRadioButton("~Tone", "tone");
    auto* method = new QGroupBox;
    method->setAccessibleName("Dialling method");
    auto* methods = new QHBoxLayout(method);
    methods->addWidget(tone);
    methods->addWidget(m_pulse);

    QPushButton* ok = makeOkButton(this);
    QPushButton* cancel = makeCancelButton(this);
    QPushButton* help = tkraall::makeHelpButton(HELP_MODEM_SETUP);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(makeCaption("~Serial port:", m_port), 0, 0);
    grid->addWidget(m_port, 0, 1, Qt::AlignLeft);
    grid->addWidget(method, 0, 2);
    grid->addWidget(makeCaption("P~redial string:", m_predial), 1, 0);
    grid->addWidget(m_predial, 1, 1, 1, 2);
    grid->setRowMinimumHeight(2, fontMetrics().height() / 3);
    grid->addLayout(makeButtonRow({ok, cancel, help}), 3, 0, 1, 3);
    ok->setDefault(true);

    const ModemSettings stored = readSettings<ModemSettings>(tkraall::settings());
    m_port->setValue(stored.sCOM);
    (stored.sATDP ? m_pulse : tone)->setChecked(true);
    m_predial->setText(stored.szModemInit);
}

void ModemSetupDialog::accept() {
    // The cast relies on the spin box's upper limit, highestPort, fitting into a qint16.
    const ModemSettings chosen{static_cast<qint16>(m_port->value()), m_pulse->isChecked(),
                               cleanPredial(m_predial->text())};
    ProfileChanges changes;
    chosen.write(changes);
    if (!tkraall::report(this, tkraall::settings().commit(changes)))
        return;

    // An empty string means that the port could be opened. The Modem is a temporary and is gone at
    // the end of this statement, before the message is shown. The settings are already stored by
    // now, so a Cancel after a failed trial does not take them back.
    const QString failure = Modem(tkraall::dataPath("."), chosen).Modem_Open();
    if (failure.isEmpty())
        QDialog::accept();
    else
        tkraall::MBox(this, "ok", "e", 0, {}, failure);
}

} // namespace tkrabook
