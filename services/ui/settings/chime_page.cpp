/*
 * Lets the user choose at which quarters the clock chimes and which wave file belongs to each. The
 * two halves are stored differently: the check boxes leave through handIn, while a wave file is
 * committed by saveWaveFile as soon as Save is pressed. The wave file field shows one quarter at a
 * time, the one whose radio button is checked.
 */
#include "services/ui/settings/chime_page.h"

#include "platform/ui/file_dialog.h"
#include "tkraall.h"

namespace tkraall {

ChimePage::ChimePage() : SettingsPage(HELP_SETTINGS_CHIME), m_player(dataPath(".")) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makePlayOptions());
    layout->addWidget(makeChimeOptions());
    layout->addStretch(1);
    layout->addLayout(
        makeButtonRow({makeAction("~Undo", "undo", [this] { showStoredOptions(); }), makeHelpButton()}));
    // These come last because they need the finished controls: the signals that enable the toll,
    // Test and Save must be connected, and a radio button must be checked for shownQuarter.
    showStoredOptions();
    showStoredWaveFile();
}

void ChimePage::handIn(ChosenSettings& chosen) const {
    ChimeOptions& options = chosen.chimes.emplace();
    for (int quarter = 0; quarter < QUARTER_COUNT; ++quarter)
        options.chimesAt[quarter] = m_chimesAt[quarter]->isChecked();
    options.bCountHour = m_toll->isChecked();
}

QGroupBox* ChimePage::makePlayOptions() {
    auto* group = new QGroupBox("Play options");
    auto* grid = new QGridLayout(group);
    for (int quarter = 0; quarter < QUARTER_COUNT; ++quarter)
        grid->addWidget(m_chimesAt[quarter], quarter, 0);
    grid->addWidget(m_toll, FULL_HOUR, 1);
    // Matches the full hour box, which is still unchecked; ticking it, by the user or by
    // showStoredOptions, enables the toll. A disabled toll keeps its mark, and handIn still reads
    // it.
    m_toll->setEnabled(false);
    connect(m_chimesAt[FULL_HOUR], &QCheckBox::toggled, m_toll, &QWidget::setEnabled);
    return group;
}

QGroupBox* ChimePage::makeChimeOptions() {
    auto* quarters = new QHBoxLayout;
    for (QRadioButton* button :
         {makeRadioButton("1 Hour", "hour"), makeRadioButton("1/4 hour", "quarter"),
          makeRadioButton("1/2 hour", "half"), makeRadioButton("3/4 hour", "threeQuarters")}) {
        // count() is 0 for the first button and 3 for the last, so ids follow the order of the
        // list above. That order must match the Quarter values, as shownQuarter casts the id back.
        m_quarters.addButton(button, quarters->count());
        quarters->addWidget(button);
    }
    // Checking a button from code does not emit idClicked, which is why the constructor fills the
    // wave file field itself.
    m_quarters.button(FULL_HOUR)->setChecked(true);
    // A click on a quarter replaces the text of the field, including a name that was typed but not
    // saved.
    connect(&m_quarters, &QButtonGroup::idClicked, this, &ChimePage::showStoredWaveFile);

    m_waveFile->setObjectName("waveFile");
    auto* file = new QHBoxLayout;
    file->addWidget(makeCaption("~Wave file:", m_waveFile));
    file->addWidget(m_waveFile);

    QPushButton* test = makeAction("~Test", "test", [this] { testWaveFile(); });
    QPushButton* save = makeAction("~Save", "save", [this] { saveWaveFile(); });
    for (QPushButton* button : {test, save}) {
        // The field is empty at this point; both buttons follow its text from here on.
        button->setEnabled(false);
        connect(m_waveFile, &QLineEdit::textChanged, button,
                [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
    }

    auto* group = new QGroupBox("Chime options");
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(quarters);
    layout->addLayout(file);
    layout->addLayout(
        makeButtonRow({makeAction("~Find...", "find", [this] { findWaveFile(); }), test, save}));
    return group;
}

// Also serves Undo, which therefore brings back the check boxes but neither the wave file field
// nor a file already saved.
void ChimePage::showStoredOptions() {
    ChimeOptions stored;
    stored.read(settings().section(clockSection));
    for (int quarter = 0; quarter < QUARTER_COUNT; ++quarter)
        m_chimesAt[quarter]->setChecked(stored.chimesAt[quarter]);
    m_toll->setChecked(stored.bCountHour);
}

void ChimePage::showStoredWaveFile() {
    m_waveFile->setText(readWaveFile(settings(), shownQuarter()));
}

void ChimePage::findWaveFile() {
    const QString typed = m_waveFile->text();
    // An empty field starts the dialog with the *.WAV pattern; otherwise it starts from the typed
    // name, taken relative to the data folder.
    GuiFileDialog(window(), FileUse::Open, "Wave File", typed.isEmpty() ? "*.WAV" : dataPath(typed),
                  [this](const QString& path) { m_waveFile->setText(path); });
}

void ChimePage::testWaveFile() {
    // A name without a wave file is passed over in silence here, whereas Save tells the user.
    if (m_player.hasWaveFile(m_waveFile->text()))
        m_player.play(1, m_waveFile->text());
}

void ChimePage::saveWaveFile() {
    if (!m_player.hasWaveFile(m_waveFile->text())) {
        MBox(this, "ok", "e", 0, {}, "Unable to locate specified wave file. Nothing to save.");
        return;
    }
    // Only the shown quarter is written; the others keep their files.
    ProfileChanges changes;
    writeWaveFile(changes, shownQuarter(), m_waveFile->text());
    report(this, settings().commit(changes));
}

} // namespace tkraall
