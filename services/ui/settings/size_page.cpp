/*
 * Lets the user set the clock's size, elevation and font on a live preview. The stored shape fills
 * the spin boxes and the chooser first; from then on a change in a box reshapes the preview, and
 * handIn reads the boxes and the chooser. The colours come from outside through showColours and
 * are not handed in here.
 */
#include "services/ui/settings/size_page.h"

#include "tkraall.h"

#include <QFormLayout>

namespace tkraall {

SizePage::SizePage() : SettingsPage(HELP_SETTINGS_SIZE) {
    m_preview->setObjectName("preview");
    m_preview->setAccessibleName("Clock preview");
    m_preview->setText("Right-click to set non-digital font");
    m_preview->setToolTip("Click with the right button to choose the font");
    m_font->installContextMenu();

    auto* area = new SampleArea(m_preview);
    area->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeControls());
    layout->addWidget(area, 1);
    layout->addLayout(makeButtonRow(
        {makeAction("~Font...", "font", [this] { m_font->chooseFont(); }), makeHelpButton("Help")}));

    // Comes before the connections, so that filling the three boxes does not reshape the preview
    // once for each; showStored does it once at its end.
    showStored();
    for (const QSpinBox* box : {m_width, m_height, m_elevation})
        connect(box, &QSpinBox::valueChanged, this, &SizePage::showShape);
}

void SizePage::showColours(const ClockColours& colours) {
    m_preview->setColours(colourFromStored(colours.lForeground), colourFromStored(colours.lBackground));
}

void SizePage::handIn(ChosenSettings& chosen) const {
    // The braces refuse to narrow an int without the cast; the box limits the value to
    // FacePanel::rim either way.
    chosen.clockShape = {m_width->value(), m_height->value(), static_cast<qint16>(m_elevation->value()),
                         m_font->style().font};
}

QGroupBox* SizePage::makeControls() {
    auto* group = new QGroupBox("Clock display");
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(mnemonic("~Width:"), m_width);
    form->addRow(mnemonic("~Height:"), m_height);
    form->addRow(mnemonic("~Elevation:"), m_elevation);
    for (QSpinBox* box : {m_width, m_height, m_elevation})
        box->setMinimumWidth(5 * fontMetrics().height());
    return group;
}

void SizePage::showStored() {
    ClockShape stored;
    stored.read(settings().section(clockSection));
    const QSize size = stored.size(desktopSize().width());
    // A box pulls a value outside its limits to the nearest one, so the page may show another size
    // than the stored one.
    m_width->setValue(size.width());
    m_height->setValue(size.height());
    m_elevation->setValue(stored.sElevation);
    m_font->setStyle({stored.szNonDigitalFont});
    showShape();
}

void SizePage::showShape() {
    m_preview->setFixedSize(m_width->value(), m_height->value());
    m_preview->setElevation(m_elevation->value());
}

} // namespace tkraall
