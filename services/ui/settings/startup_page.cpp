/*
 * Shows the yes-or-no start options as check boxes in two groups. makeOption pairs a box with a
 * pointer to its member of StartOptions, and showStored and handIn walk those pairs in opposite
 * directions, so one more makeOption call is enough here to show, restore and hand in a further
 * option.
 */
#include "services/ui/settings/startup_page.h"

#include "tkraall.h"

namespace tkraall {

StartupPage::StartupPage() : SettingsPage(HELP_SETTINGS_STARTUP) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        makeGroup("Startup program options", {makeOption("~Resume applets", "resume", &StartOptions::sResume),
                                              makeOption("~Float on top", "float", &StartOptions::sFloat),
                                              makeOption("H~ide notes", "hide", &StartOptions::sHide)}));
    layout->addWidget(makeGroup("Startup note options",
                                {makeOption("Show ~title bar", "titleBar", &StartOptions::sTitleBar),
                                 makeOption("Show in t~ask list", "taskList", &StartOptions::sTaskList),
                                 makeOption("Confirm note ~deletions", "confirm", &StartOptions::sConfirm)}));
    layout->addStretch(1);
    layout->addLayout(
        makeButtonRow({makeAction("~Undo", "undo", [this] { showStored(); }), makeHelpButton()}));
    showStored();
}

void StartupPage::handIn(ChosenSettings& chosen) const {
    // Writes only the members that have a box here; others, such as sBeep, which the sounds page
    // hands in, are left as they are.
    for (const auto& [box, option] : m_options)
        chosen.start.*option = box->isChecked();
}

QCheckBox* StartupPage::makeOption(const QString& text, const QString& name, bool StartOptions::*option) {
    // The list holds pointers, so a box already returned stays where it is when the vector grows.
    return m_options.emplace_back(makeCheckBox(text, name), option).first;
}

void StartupPage::showStored() {
    const auto stored = readSettings(settings(), StartOptions::allOff());
    for (const auto& [box, option] : m_options)
        box->setChecked(stored.*option);
}

} // namespace tkraall
