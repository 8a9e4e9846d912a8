/*
 * Lets the user pick an hour and minute on the day the dialog was opened, and measures the
 * distance to it from a moment that the caller gives.
 */
#include "scheduler/ui/snooze_dialog.h"

#include "platform/ui/controls.h"

#include <QGroupBox>

#include <cmath>

namespace tkrapim {
namespace {

constexpr int minutesPerDay = 24 * 60;
constexpr int offeredMinutes = 5;

QSpinBox* makeTimeField(int minimum, int maximum, const QString& name) {
    QSpinBox* field = makeClockSpinBox(minimum, maximum, name.toLower());
    field->setAlignment(Qt::AlignRight);
    field->setAccessibleName(name);
    return field;
}

} // namespace

SnoozeDialog::SnoozeDialog(GuiDateTime now, QWidget* owner)
    : QDialog(owner), m_day(toDate(now)), m_hour(makeTimeField(GuiHour(now), 23, "Hour")),
      m_minute(makeTimeField(0, 59, "Minute")) {
    setWindowTitle("Snooze Item");
    // Stays within the day: 14:58 is 898 minutes, plus 5 is 903, offered as 15:03; 23:57 would
    // give 1442 and is held at 1439, which is 23:59.
    const int offered = std::min(GuiHour(now) * 60 + GuiMinute(now) + offeredMinutes, minutesPerDay - 1);
    m_hour->setValue(offered / 60);
    m_minute->setValue(offered % 60);
    m_hour->selectAll();

    auto* group = new QGroupBox("Awaken at");
    group->setMinimumWidth(34 * fontMetrics().averageCharWidth());
    auto* time = new QHBoxLayout(group);
    time->addWidget(m_hour, 1);
    time->addWidget(new QLabel(":"));
    time->addWidget(m_minute, 1);

    QPushButton* ok = makeOkButton(this);
    ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(group);
    layout->addLayout(makeButtonRow({ok}));
}

int SnoozeDialog::minutesFrom(GuiDateTime now) const {
    const GuiDateTime wake = fromDate(m_day, QTime(m_hour->value(), m_minute->value()));
    // Times count in days, and a minute has no exact binary fraction. Five minutes may come out as
    // 4.9999, which a bare cast would cut to 4.
    return static_cast<int>(std::lround((wake - wholeMinute(now)) * minutesPerDay));
}

} // namespace tkrapim
