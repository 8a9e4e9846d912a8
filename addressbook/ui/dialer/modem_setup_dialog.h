#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace tkrabook {

/// "Modem Setup". OK stores the settings and tries the port; the dialog stays open if that fails.
class ModemSetupDialog : public QDialog {
    Q_OBJECT

public:
    explicit ModemSetupDialog(QWidget* owner);

    void accept() override;

private:
    QSpinBox* m_port;
    QRadioButton* m_pulse;
    QLineEdit* m_predial;
};

} // namespace tkrabook
