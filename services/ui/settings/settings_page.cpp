/*
 * Builds what the settings pages have in common: buttons tied to an action, the help button for
 * the panel the page was made with, group boxes and the scrolling frame around a sample window.
 */
#include "services/ui/settings/settings_page.h"

#include "tkraall.h"

namespace tkraall {
namespace {

constexpr int sampleMargin = 10;

} // namespace

SettingsPage::SettingsPage(HelpPanel panel) : m_panel(panel) {
    setHelpPanel(this, panel);
}

QPushButton* SettingsPage::makeAction(const QString& text, const QString& name,
                                      const std::function<void()>& action) {
    QPushButton* button = makeButton(text, name);
    // With the page as context, the connection ends when the page goes, so an action may capture
    // the page's this.
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

QPushButton* SettingsPage::makeHelpButton(const QString& text) {
    return makeAction(text, "help", [this] { showHelp(m_panel); });
}

QGroupBox* makeGroup(const QString& title, std::initializer_list<QWidget*> controls) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* control : controls)
        layout->addWidget(control);
    // Spare height gathers below the controls instead of between them.
    layout->addStretch();
    return group;
}

SampleArea::SampleArea(QWidget* sample) {
    setViewportMargins(sampleMargin, sampleMargin, sampleMargin, sampleMargin);
    setBackgroundRole(QPalette::Mid);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setWidget(sample);
}

} // namespace tkraall
