#pragma once

#include "platform/ui/controls.h"
#include "resource_ids.h"
#include "services/core/chosen_settings.h"

#include <QGroupBox>
#include <QScrollArea>

#include <functional>

namespace tkraall {

/// A page of the settings notebook. It fills itself from tkraall.ini when it is made, and leaves the storing
/// to the notebook.
class SettingsPage : public QWidget {
public:
    /// Puts what the page shows into its part of `chosen`.
    virtual void handIn(ChosenSettings& chosen) const = 0;

protected:
    explicit SettingsPage(HelpPanel panel);

    QPushButton* makeAction(const QString& text, const QString& name, const std::function<void()>& action);
    QPushButton* makeHelpButton(const QString& text = "~Help");

private:
    HelpPanel m_panel;
};

/// A group box with its controls one below the other.
QGroupBox* makeGroup(const QString& title, std::initializer_list<QWidget*> controls);

/// A patch of desktop on which a sample window stands at its true size, however large that is.
class SampleArea : public QScrollArea {
public:
    explicit SampleArea(QWidget* sample);
};

} // namespace tkraall
