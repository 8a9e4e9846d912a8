/*
 * Declares the page that keeps a working copy of the clock's colours, which its controls change,
 * coloursChanged() announces and handIn() passes on whole.
 */
#pragma once

#include "services/ui/settings/colour_wheel.h"
#include "services/ui/settings/settings_page.h"

#include <QButtonGroup>
#include <QSlider>

namespace tkraall {

/// The clock's three colours, picked one at a time on a colour wheel.
class ColoursPage : public SettingsPage {
    Q_OBJECT

public:
    ColoursPage();

    const ClockColours& colours() const { return m_colours; }
    void handIn(ChosenSettings& chosen) const override { chosen.clockColours = m_colours; }

signals:
    void coloursChanged(const ClockColours& colours);

private:
    QGroupBox* makeChoices();
    // Gives a reference into m_colours, so that assigning to the result changes the page's copy.
    qint32& editedColour();
    void showEditedColour();
    void showColours();
    void undo();

    ClockColours m_colours;
    ColourWheel* m_wheel = new ColourWheel;
    QSlider* m_brightness = new QSlider(Qt::Horizontal);
    QButtonGroup m_choices;
};

} // namespace tkraall
