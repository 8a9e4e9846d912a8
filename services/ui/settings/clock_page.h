/*
 * Declares a settings page whose controls are created by member initialisers, so they all exist
 * before the body of the constructor runs.
 */
#pragma once

#include "services/ui/settings/settings_page.h"

namespace tkraall {

/// What the clock's face shows, in which order and how often.
class ClockPage : public SettingsPage {
public:
    ClockPage();

    void handIn(ChosenSettings& chosen) const override;

private:
    QGroupBox* makeUpdateGroup();
    void showDisplay(const ClockDisplay& display);
    void undo();

    QCheckBox* m_digital = makeCheckBox("D~igital font", "digital");
    QCheckBox* m_onTop = makeCheckBox("~Float on top", "onTop");
    QCheckBox* m_date = makeCheckBox("~Date", "date");
    QCheckBox* m_time = makeCheckBox("~Time", "time");
    QCheckBox* m_seconds = makeCheckBox("~Seconds", "seconds");
    QRadioButton* m_dateFirst = makeRadioButton("Date and time", "dateFirst");
    QRadioButton* m_timeFirst = makeRadioButton("Time and date", "timeFirst");
    // The box holds the value between 1 and longestUpdate, so handIn() cannot read a zero or
    // negative interval from it.
    QSpinBox* m_update = makeSpinBox(1, ClockDisplay::longestUpdate, "update");
};

} // namespace tkraall
