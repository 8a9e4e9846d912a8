#pragma once

#include "services/ui/settings/settings_page.h"

namespace tkraall {

/// How the program starts, and what kind of window a note gets.
class StartupPage : public SettingsPage {
public:
    StartupPage();

    void handIn(ChosenSettings& chosen) const override;

private:
    QCheckBox* makeOption(const QString& text, const QString& name, bool StartOptions::*option);
    void showStored();

    std::vector<std::pair<QCheckBox*, bool StartOptions::*>> m_options;
};

} // namespace tkraall
