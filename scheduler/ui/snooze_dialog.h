#pragma once

#include "platform/core/date_time.h"

#include <QDialog>

class QSpinBox;

namespace tkrapim {

/// Asks at what time of today a reminder is to come back. It offers five minutes from now.
class SnoozeDialog : public QDialog {
    Q_OBJECT

public:
    SnoozeDialog(GuiDateTime now, QWidget* owner);

    /// The whole minutes from `now` until the chosen time; 0 or less if that has come already.
    int minutesFrom(GuiDateTime now) const;

private:
    QDate m_day;
    QSpinBox* m_hour;
    QSpinBox* m_minute;
};

} // namespace tkrapim
