#pragma once

#include "services/core/chime_player.h"
#include "services/ui/settings/settings_page.h"

#include <QButtonGroup>
#include <QLineEdit>

namespace tkraall {

/// When the clock chimes, and with which wave files. Its Save button stores a wave file at once.
class ChimePage : public SettingsPage {
public:
    ChimePage();

    void handIn(ChosenSettings& chosen) const override;

private:
    QGroupBox* makePlayOptions();
    QGroupBox* makeChimeOptions();
    Quarter shownQuarter() const { return static_cast<Quarter>(m_quarters.checkedId()); }
    void showStoredOptions();
    void showStoredWaveFile();
    void findWaveFile();
    void testWaveFile();
    void saveWaveFile();

    std::array<QCheckBox*, QUARTER_COUNT> m_chimesAt = {
        makeCheckBox("~1. 1 Hour", "atHour"), makeCheckBox("~2. 1/4 hour", "atQuarter"),
        makeCheckBox("~3. 1/2 hour", "atHalf"), makeCheckBox("~4. 3/4 hour", "atThreeQuarters")};
    QCheckBox* m_toll = makeCheckBox("To~ll hour", "toll");
    QButtonGroup m_quarters;
    QLineEdit* m_waveFile = new QLineEdit;
    ChimePlayer m_player;
};

} // namespace tkraall
