/*
 * Edits the tune of one event type at a time, and the switch for beeping. The combo box picks the
 * type, showStoredTune fills the grid from the stored settings, and shownTune reads the grid back
 * for Test and Set. Set commits the tune at once, while the beep box waits for handIn. Choosing
 * another type or Undo replaces the numbers in the grid, saved or not.
 */
#include "services/ui/settings/sounds_page.h"

#include "tkraall.h"

#include <limits>

namespace tkraall {
namespace {

QSpinBox* makeCell(const QString& heading, int number, const QString& unit) {
    // The heading "Frequency" and the number 1 give the object name "frequency1"; the upper limit
    // is 32767.
    QSpinBox* cell =
        makeSpinBox(0, std::numeric_limits<qint16>::max(), heading.toLower() + QString::number(number));
    cell->setAccessibleName(QString("%1 of note %2").arg(heading).arg(number));
    cell->setSuffix(' ' + unit);
    cell->setSingleStep(10);
    cell->setAlignment(Qt::AlignRight);
    return cell;
}

} // namespace

SoundsPage::SoundsPage() : SettingsPage(HELP_SETTINGS_SOUNDS) {
    m_name->setObjectName("event");
    m_name->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(makeCaption("~Event:", m_name));
    nameRow->addWidget(m_name, 1);

    QHBoxLayout* buttons =
        makeButtonRow({makeAction("~Test", "test", [this] { test(); }),
                       makeAction("~Undo", "undo", [this] { undo(); }), m_set, makeHelpButton()});
    buttons->insertWidget(0, m_beep);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(makeGrid());
    layout->addStretch(1);
    layout->addLayout(buttons);

    // The grid must exist by now, since both calls may write to m_rows. With no event types
    // listTypes() finds the name unchanged and loads nothing, so undo() is what sets up the page
    // then.
    listTypes();
    undo();
    connect(m_name, &QComboBox::currentIndexChanged, this, &SoundsPage::showStoredTune);
}

void SoundsPage::listTypes() {
    const QString shown = m_name->currentText();
    // Refilling the box would otherwise signal a new index and load a stored tune over the unsaved
    // one.
    const QSignalBlocker blocker(m_name);
    m_name->clear();
    for (const EventType& type : readEventTypes(settings()))
        m_name->addItem(type.name);
    // If the name is gone, the first type stays selected, or none, and the comparison below then
    // loads what belongs to it.
    m_name->setCurrentText(shown);
    if (m_name->currentText() != shown)
        showStoredTune();
}

void SoundsPage::showEvent(QShowEvent*) {
    // The scheduler may have added a type meanwhile.
    listTypes();
}

QLayout* SoundsPage::makeGrid() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel("Frequency"), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel("Duration"), 0, 2, Qt::AlignHCenter);
    for (int number = 1; number <= tonesPerTune; ++number) {
        const ToneRow row{makeCell("Frequency", number, "Hz"), makeCell("Duration", number, "ms")};
        m_rows[number - 1] = row;
        grid->addWidget(new QLabel(QString::number(number)), number, 0, Qt::AlignRight);
        grid->addWidget(row.hertz, number, 1);
        grid->addWidget(row.milliseconds, number, 2);
    }
    // Spare width is shared 2 : 3 : 3 : 2, the empty last column balancing the one with the
    // numbers.
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, column == 1 || column == 2 ? 3 : 2);
    return grid;
}

QList<Tone> SoundsPage::shownTune() const {
    QList<Tone> tune;
    for (const ToneRow& row : m_rows)
        tune.append({row.hertz->value(), row.milliseconds->value()});
    return tune;
}

void SoundsPage::showStoredTune() {
    const QList<Tone> tune = readTune(settings(), m_name->currentText());
    for (int index = 0; index < tonesPerTune; ++index) {
        m_rows[index].hertz->setValue(tune[index].hertz);
        m_rows[index].milliseconds->setValue(tune[index].milliseconds);
    }
    // With no event type there is no name to store a tune under.
    m_set->setEnabled(m_name->count() > 0);
}

void SoundsPage::undo() {
    const auto stored = readSettings(settings(), StartOptions::allOff());
    m_beep->setChecked(stored.sBeep);
    showStoredTune();
}

void SoundsPage::test() {
    m_player.stop();
    m_player.play(shownTune());
}

void SoundsPage::setTune() {
    ProfileChanges changes;
    writeTune(changes, m_name->currentText(), shownTune());
    report(this, settings().commit(changes));
}

} // namespace tkraall
