/*
 * Edits the defaults for new notes through a sample note, whose own size and style are the page's
 * copy of them. The spin boxes, colour rows and font button change the sample, and the boxes and
 * rows listen to SampleNote::resized and StyleChooser::chosen to stay in step with it. The
 * constructor loads the stored values before it builds these controls, since they take their first
 * values from the sample. handIn() reads the sample, and from a control only the check box.
 */
#include "services/ui/settings/notes_page.h"

#include "tkraall.h"

#include <QFormLayout>

namespace tkraall {
namespace {

/// The first cell stands for a note's own colour, and the last for its own text colour.
QList<ColourCells::Cell> cellsFor(qint32 usualColour) {
    constexpr qint32 plainColours[] = {0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00,
                                       0x00FFFF, 0xFFFF00, 0xCCCCCC, 0x808080, 0x000080,
                                       0x800000, 0x800080, 0x008000, 0x008080, 0x808000};
    // The first cell is drawn in a light colour, with the usual colour of the row in its corner.
    // Choosing it gives the usual colour and not the one that fills the cell.
    QList<ColourCells::Cell> cells = {{colourFromStored(0xCCCCCC), colourFromStored(usualColour)}};
    for (const qint32 colour : plainColours)
        cells.append({colourFromStored(colour), colourFromStored(colour)});
    cells.append({Qt::black, colourFromStored(noteTextColour)});
    return cells;
}

} // namespace

NotesPage::NotesPage() : SettingsPage(HELP_SETTINGS_NOTES) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new SampleArea(m_sample), 1);
    // A size grip sizes the nearest window or subwindow. Being given a parent clears the flag.
    m_sample->setWindowFlag(Qt::SubWindow);
    // Changing a window flag hides a widget, so the sample has to be shown again.
    m_sample->show();
    showStored();
    layout->addLayout(makeSizeRow());

    auto* colours = new QFormLayout;
    layout->addLayout(colours);
    colours->addRow(mnemonic("~Foreground:"), makeColourRow(&TextStyle::text, noteTextColour, "foreground"));
    colours->addRow(mnemonic("~Background:"),
                    makeColourRow(&TextStyle::background, notePaperColour, "background"));

    QHBoxLayout* buttons = makeButtonRow({makeHelpButton("Help")});
    buttons->insertWidget(0, m_applyToExisting);
    layout->addLayout(buttons);
}

void NotesPage::handIn(ChosenSettings& chosen) const {
    const TextStyle& style = m_sample->chooser().style();
    chosen.notes = {storedColour(style.text), storedColour(style.background), m_sample->width(),
                    m_sample->height(), style.font};
    chosen.applyToExistingNotes = m_applyToExisting->isChecked();
}

void NotesPage::showStored() {
    const auto stored = readSettings<NoteDefaults>(settings());
    TextStyle style{stored.Font, colourFromStored(stored.Foreground), colourFromStored(stored.Background)};
    // Text in the colour of its paper could not be read. Both colours then go back to the usual
    // pair, and the stored font is kept.
    if (style.text == style.background)
        style = {stored.Font, colourFromStored(noteTextColour), colourFromStored(notePaperColour)};
    m_sample->chooser().setStyle(style);
    // Width and height are checked separately: a stored 0 by 200 becomes the usual width by 200.
    m_sample->resize(stored.cx > 0 ? stored.cx : usualNoteSize.width(),
                     stored.cy > 0 ? stored.cy : usualNoteSize.height());
}

/// The way to size the sample and give it a font without a mouse.
QLayout* NotesPage::makeSizeRow() {
    // The limits are the sample's own, so the boxes cannot ask for a size that it would refuse.
    QSpinBox* width = makeSpinBox(m_sample->minimumWidth(), m_sample->maximumWidth(), "width");
    QSpinBox* height = makeSpinBox(m_sample->minimumHeight(), m_sample->maximumHeight(), "height");
    const auto showSize = [this, width, height] {
        for (const auto& [box, value] : {std::pair(width, m_sample->width()), {height, m_sample->height()}}) {
            // Without the blocker, the first box would apply its new value together with the
            // other's old one. If the sample is dragged from 200 by 100 to 220 by 130, setting the
            // width would resize it to 220 by 100 and lose the new height.
            const QSignalBlocker blocker(box);
            if (box->value() != value)
                box->setValue(value);
        }
    };
    // Fills the boxes before they are connected, so that their starting values of one side cannot
    // resize the sample.
    showSize();
    connect(m_sample, &SampleNote::resized, this, showSize);
    const auto applySize = [this, width, height] { m_sample->resize(width->value(), height->value()); };
    connect(width, &QSpinBox::valueChanged, this, applySize);
    connect(height, &QSpinBox::valueChanged, this, applySize);

    auto* row = new QHBoxLayout;
    row->addWidget(makeCaption("~Width:", width));
    row->addWidget(width);
    row->addSpacing(fontMetrics().height());
    row->addWidget(makeCaption("~Height:", height));
    row->addWidget(height);
    row->addStretch();
    row->addWidget(makeAction("F~ont...", "font", [this] { m_sample->chooser().chooseFont(); }));
    return row;
}

// The member pointer selects the text or the background colour, so one function serves both rows.
ColourCells* NotesPage::makeColourRow(QColor TextStyle::*colour, qint32 usualColour, const QString& name) {
    auto* cells = new ColourCells(cellsFor(usualColour));
    cells->setObjectName(name);
    StyleChooser* chooser = &m_sample->chooser();
    const auto mark = [cells, chooser, colour] { cells->markColour(chooser->style().*colour); };
    // Marks the loaded colour now. The connection below covers later changes.
    mark();
    connect(chooser, &StyleChooser::chosen, cells, mark);
    connect(cells, &ColourCells::chosen, chooser, [chooser, colour](const QColor& picked) {
        // Starts from the style as it is at the time of the click, so the font and the other
        // colour are kept.
        TextStyle style = chooser->style();
        style.*colour = picked;
        chooser->setStyle(style);
    });
    return cells;
}

} // namespace tkraall
