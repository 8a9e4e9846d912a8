#pragma once

#include "main/core/alarm_store.h"

#include <QDialog>
#include <QSpinBox>

namespace tkramain {

/// Asks for the minute at which a note is to come back.
class AlarmDialog : public QDialog {
    Q_OBJECT

public:
    AlarmDialog(GuiDateTime now, QWidget* owner);

    AlarmMinute minute() const;

private:
    QSpinBox* m_month;
    QSpinBox* m_day;
    QSpinBox* m_year;
    QSpinBox* m_hour;
    QSpinBox* m_minute;
};

} // namespace tkramain
