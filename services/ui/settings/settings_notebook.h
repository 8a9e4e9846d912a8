#pragma once

#include "platform/core/status.h"

#include <QWidget>

namespace tkraall {

class SideTabs;

/// The window that holds the settings pages. It has no OK or Cancel: closing it stores what all pages show,
/// in one transaction, and tells the main program.
class SettingsNotebook : public QWidget {
public:
    SettingsNotebook();

    /// On failure nothing is stored and nothing takes effect.
    Status save();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addPages();

    SideTabs* m_tabs;
};

} // namespace tkraall
