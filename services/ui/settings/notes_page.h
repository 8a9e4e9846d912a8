#pragma once

#include "services/ui/settings/colour_cells.h"
#include "services/ui/settings/sample_note.h"
#include "services/ui/settings/settings_page.h"

namespace tkraall {

/// What a new note looks like: the sample note is the setting, and all else on the page changes the sample.
class NotesPage : public SettingsPage {
public:
    NotesPage();

    void handIn(ChosenSettings& chosen) const override;

private:
    void showStored();
    QLayout* makeSizeRow();
    ColourCells* makeColourRow(QColor TextStyle::*colour, qint32 usualColour, const QString& name);

    SampleNote* m_sample = new SampleNote;
    QCheckBox* m_applyToExisting = makeCheckBox("~Apply to existing notes", "apply");
};

} // namespace tkraall
