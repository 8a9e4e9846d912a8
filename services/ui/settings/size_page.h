#pragma once

#include "platform/ui/face_panel.h"
#include "platform/ui/placement.h"
#include "platform/ui/style_chooser.h"
#include "services/ui/settings/settings_page.h"

namespace tkraall {

/// The clock's size, its elevation and the font of its text face, shown on a panel like the clock's own.
class SizePage : public SettingsPage {
public:
    SizePage();

    void showColours(const ClockColours& colours);
    void handIn(ChosenSettings& chosen) const override;

private:
    QGroupBox* makeControls();
    void showStored();
    void showShape();

    QSpinBox* m_width = makeSpinBox(ClockShape::smallestSize.width(), desktopSize().width(), "width");
    QSpinBox* m_height = makeSpinBox(ClockShape::smallestSize.height(), ClockShape::greatestHeight, "height");
    QSpinBox* m_elevation = makeSpinBox(-FacePanel::rim, FacePanel::rim, "elevation");
    FacePanel* m_preview = new FacePanel;
    StyleChooser* m_font = new StyleChooser(m_preview, StyleChooser::Scope::Font);
};

} // namespace tkraall
