/*
 * Edits one of the clock's colours at a time, the one whose radio button is checked. A colour
 * picked on the wheel is written to m_colours, and showColours() then sets the slider, redraws the
 * swatches and emits coloursChanged(). The slider calls the wheel's chooseBrightness(), so its
 * changes come back by the same path. The colours stay in the page until handIn() copies them out.
 */
#include "services/ui/settings/colours_page.h"

#include "platform/ui/style_chooser.h"
#include "tkraall.h"

#include <QPainter>

namespace tkraall {
namespace {

struct Choice {
    const char* text;
    const char* name;
    qint32 ClockColours::*colour;
};

// A row's position here is also the id of its button, by which editedColour() and showColours()
// look it up.
constexpr Choice choices[] = {
    {"~Foreground", "foreground", &ClockColours::lForeground},
    {"~Background", "background", &ClockColours::lBackground},
    {"~Dimmed", "dimmed", &ClockColours::lDimmed},
};

QIcon swatch(qint32 colour, QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::gray);
    // The temporary painter is gone at the end of this statement, so nothing is still painting on
    // the picture when it is returned.
    QPainter(&picture).fillRect(picture.rect().adjusted(1, 1, -1, -1), colourFromStored(colour));
    return picture;
}

} // namespace

ColoursPage::ColoursPage() : SettingsPage(HELP_SETTINGS_COLOURS) {
    if (const ProfileSection section = settings().section(clockSection); isClockSetUp(section))
        m_colours.read(section);

    m_wheel->setObjectName("wheel");
    m_brightness->setObjectName("brightness");
    m_brightness->setRange(0, ColourWheel::full);
    m_brightness->setSingleStep(5);
    m_brightness->setPageStep(32);
    connect(m_brightness, &QSlider::valueChanged, m_wheel, &ColourWheel::chooseBrightness);
    connect(m_wheel, &ColourWheel::chosen, this, [this](const QColor& colour) {
        editedColour() = storedColour(colour);
        showColours();
    });
    connect(&m_choices, &QButtonGroup::idClicked, this, &ColoursPage::showEditedColour);

    auto* grid = new QGridLayout;
    grid->addWidget(m_wheel, 0, 0, 1, 2);
    grid->addWidget(makeCaption("B~rightness:", m_brightness), 1, 0);
    grid->addWidget(m_brightness, 1, 1);
    grid->addWidget(makeChoices(), 0, 2, Qt::AlignVCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(makeButtonRow({makeAction("~Undo", "undo", [this] { undo(); }), makeHelpButton()}));
    // Has to follow makeChoices(), which checks the first button. Without a checked button,
    // checkedId() is -1 and no valid index.
    showEditedColour();
}

QGroupBox* ColoursPage::makeChoices() {
    auto* group = new QGroupBox;
    group->setAccessibleName("Colour to change");
    auto* layout = new QVBoxLayout(group);
    for (const Choice& choice : choices) {
        QRadioButton* button = makeRadioButton(choice.text, choice.name);
        // Eight to five in proportion: a font height of 16 gives an icon of 32 by 20.
        button->setIconSize(QSize(8, 5) * fontMetrics().height() / 4);
        // The count is taken before the button is added, so the ids run 0, 1, 2.
        m_choices.addButton(button, layout->count());
        layout->addWidget(button);
    }
    m_choices.button(0)->setChecked(true);
    return group;
}

qint32& ColoursPage::editedColour() {
    return m_colours.*choices[m_choices.checkedId()].colour;
}

void ColoursPage::showEditedColour() {
    m_wheel->setColour(colourFromStored(editedColour()));
    showColours();
}

// Leaves the wheel's own colour alone. After a pick that ends in black or grey, reading the stored
// colour back would lose the hue and saturation that the wheel still holds.
void ColoursPage::showColours() {
    // Without the blocker, setting the slider would call chooseBrightness() and write the colour
    // back as if the user had chosen it.
    const QSignalBlocker blocker(m_brightness);
    m_brightness->setValue(m_wheel->brightness());
    for (QAbstractButton* button : m_choices.buttons())
        button->setIcon(
            swatch(m_colours.*choices[m_choices.id(button)].colour, button->iconSize() * devicePixelRatio()));
    emit coloursChanged(m_colours);
}

void ColoursPage::undo() {
    m_colours.read(settings().section(clockSection));
    // Checking a button from code does not emit idClicked, so the wheel has to be loaded by the
    // call that follows.
    m_choices.button(0)->setChecked(true);
    showEditedColour();
}

} // namespace tkraall
