/*
 * Shows the clock's display settings and hands the chosen ones in. Values reach the controls
 * through showDisplay alone, from firstDisplay when the page opens and from undo afterwards.
 * Nothing is stored here: handIn only copies the state of the controls into the chosen settings.
 */
#include "services/ui/settings/clock_page.h"

#include "tkraall.h"

#include <QFormLayout>

namespace tkraall {
namespace {

/// A clock that has not been set up is offered the quiet form: no seconds, and one tick a minute.
ClockDisplay firstDisplay() {
    const ProfileSection section = settings().section(clockSection);
    ClockDisplay display;
    display.read(section);
    if (isClockSetUp(section))
        return display;
    // Only the order of date and time is carried over from what was read. Fields not named here
    // take the defaults of ClockDisplay.
    return {
        .bShowSeconds = false, .sDisplayType = display.sDisplayType, .sUpdate = ClockDisplay::longestUpdate};
}

} // namespace

ClockPage::ClockPage() : SettingsPage(HELP_SETTINGS_CLOCK) {
    auto* groups = new QGridLayout;
    groups->addWidget(makeGroup("Clock display", {m_digital, m_onTop}), 0, 0);
    groups->addWidget(makeGroup("Display", {m_date, m_time, m_seconds}), 0, 1);
    groups->addWidget(makeGroup("Order", {m_dateFirst, m_timeFirst}), 1, 0);
    groups->addWidget(makeUpdateGroup(), 1, 1);
    groups->setColumnStretch(0, 1);
    groups->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addStretch(1);
    layout->addLayout(makeButtonRow({makeAction("~Undo", "undo", [this] { undo(); }), makeHelpButton()}));
    // Comes after the controls are laid out, so the page opens with its values in place.
    showDisplay(firstDisplay());
}

void ClockPage::handIn(ChosenSettings& chosen) const {
    // Designated initialisers must keep the order in which ClockDisplay declares its fields.
    chosen.clockDisplay = {.bShowDate = m_date->isChecked(),
                           .bShowTime = m_time->isChecked(),
                           .bShowSeconds = m_seconds->isChecked(),
                           .bDigital = m_digital->isChecked(),
                           .bOnTop = m_onTop->isChecked(),
                           .sDisplayType = m_dateFirst->isChecked() ? DISPLAY_DATE_FIRST : DISPLAY_TIME_FIRST,
                           .sUpdate = static_cast<qint16>(m_update->value())};
}

QGroupBox* ClockPage::makeUpdateGroup() {
    auto* group = new QGroupBox("Update");
    auto* form = new QFormLayout(group);
    // Keeps the number field at its natural width instead of letting it stretch across the group.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(mnemonic("S~econds:"), m_update);
    return group;
}

// Of the two order buttons only the wanted one is set, which relies on the pair to clear the
// other.
void ClockPage::showDisplay(const ClockDisplay& display) {
    m_date->setChecked(display.bShowDate);
    m_time->setChecked(display.bShowTime);
    m_seconds->setChecked(display.bShowSeconds);
    m_digital->setChecked(display.bDigital);
    m_onTop->setChecked(display.bOnTop);
    (display.sDisplayType == DISPLAY_DATE_FIRST ? m_dateFirst : m_timeFirst)->setChecked(true);
    m_update->setValue(display.sUpdate);
}

// Reads the stored section again instead of calling firstDisplay, so a clock that has not been set
// up does not get the quiet form here. The four flags start as off before the section is read over
// them.
void ClockPage::undo() {
    ClockDisplay stored{.bShowDate = false, .bShowTime = false, .bShowSeconds = false, .bDigital = false};
    stored.read(settings().section(clockSection));
    showDisplay(stored);
}

} // namespace tkraall
