#pragma once

#include "platform/core/tune_player.h"
#include "services/core/event_types.h"
#include "services/ui/settings/settings_page.h"

#include <QComboBox>

namespace tkraall {

/// The tune of each event type, which Set stores at once, and whether tunes are played at all.
class SoundsPage : public SettingsPage {
public:
    SoundsPage();

    /// Reads the names again. While the shown one is among them, its unsaved tune stays.
    void listTypes();
    void handIn(ChosenSettings& chosen) const override { chosen.start.sBeep = m_beep->isChecked(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct ToneRow {
        QSpinBox* hertz;
        QSpinBox* milliseconds;
    };

    QLayout* makeGrid();
    QList<Tone> shownTune() const;
    void showStoredTune();
    void undo();
    void test();
    void setTune();

    QComboBox* m_name = new QComboBox;
    std::array<ToneRow, tonesPerTune> m_rows{};
    QCheckBox* m_beep = makeCheckBox("~Beep events", "beep");
    QPushButton* m_set = makeAction("~Set", "set", [this] { setTune(); });
    TunePlayer m_player;
};

} // namespace tkraall
