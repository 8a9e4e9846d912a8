#include "services/core/chosen_settings.h"

namespace tkraall {

ProfileChanges ChosenSettings::changes() const {
    ProfileChanges changes;
    start.write(changes);
    notes.write(changes);
    clockDisplay.write(changes);
    clockColours.write(changes);
    clockShape.write(changes);
    if (chimes)
        chimes->write(changes);
    log.write(changes);
    return changes;
}

bool ChosenSettings::changesNoteWindows(const StartOptions& before) const {
    return start.sTitleBar != before.sTitleBar || start.sTaskList != before.sTaskList;
}

} // namespace tkraall
