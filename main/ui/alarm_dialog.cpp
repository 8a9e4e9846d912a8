/*
 * Builds the form for an alarm's date and time, filled in with the moment the caller passes, and
 * gives back what the fields hold. The month field counts from 0 while GuiDateTime and AlarmMinute
 * count from 1, so the constructor subtracts one and minute() adds it again.
 */
#include "main/ui/alarm_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/list_spin_box.h"

#include <QGridLayout>

namespace tkramain {

AlarmDialog::AlarmDialog(GuiDateTime now, QWidget* owner)
    : QDialog(owner), m_month(makeMonthSpinBox("month")), m_day(makeSpinBox(1, 31, "day")),
      m_year(makeSpinBox(1995, 9999, "year")), m_hour(makeClockSpinBox(0, 23, "hour")),
      m_minute(makeClockSpinBox(0, 59, "minute")) {
    setWindowTitle("Note Alarm");
    const std::tuple<QSpinBox*, const char*, int> fields[] = {
        {m_month, "Month", GuiMonth(now) - 1}, {m_day, "Day", GuiDay(now)},
        {m_year, "Year", GuiYear(now)},        {m_hour, "Hour", GuiHour(now)},
        {m_minute, "Minute", GuiMinute(now)},
    };
    for (const auto& [field, name, value] : fields) {
        field->setAccessibleName(name);
        field->setAlignment(Qt::AlignCenter);
        // A value outside the field's range is moved to the nearest end: a clock set to 1990 gives
        // 1995.
        field->setValue(value);
    }
    // Typing then replaces the month at once.
    m_month->selectAll();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const auto addRow = [grid](int row, const QList<QWidget*>& widgets) {
        // Each separator takes a column of its own, which puts the hour under the month and the
        // minute under the day.
        for (int column = 0; column < widgets.size(); ++column)
            grid->addWidget(widgets[column], row, column);
    };
    addRow(0, {makeCaption("~Date:", m_month), m_month, new QLabel("/"), m_day, new QLabel("/"), m_year});
    addRow(1, {makeCaption("~Time:", m_hour), m_hour, new QLabel(":"), m_minute});

    QPushButton* ok = makeOkButton(this);
    QPushButton* cancel = makeCancelButton(this);
    layout->addSpacing(layout->spacing());
    layout->addLayout(makeButtonRow({ok, cancel}));
    ok->setDefault(true);
}

AlarmMinute AlarmDialog::minute() const {
    // March is 2 in the field and 3 in the result.
    return {m_year->value(), m_month->value() + 1, m_day->value(), m_hour->value(), m_minute->value()};
}

} // namespace tkramain
