/*
 * Carries an item's action between the item record, the editor's dialogs and the Temp section of
 * the profile. of() and applyTo() are the two directions for the record, while write() and clear()
 * only add to a set of changes that the caller holds.
 */
#include "scheduler/core/editor/item_action.h"

#include "services/core/item_keys.h"

namespace tkrapim {
namespace {

constexpr auto section = "Temp";

} // namespace

// The foreground flag must be exactly 1, while any other value than 0 sets the rest. A stored
// sForeGround of 2 therefore reads as false, and applyTo() writes it back as 0.
ItemAction ItemAction::of(const _SCHEDULED& item) {
    return {.szProgNote = item.szProgNote,
            .szProgParm = item.szProgParm,
            .sObject = item.sObject != 0,
            .sFull = item.sFullScreen != 0,
            .sFore = item.sForeGround == 1,
            .sNo = item.sNoAutoClose != 0,
            .sMin = item.sMinimized != 0};
}

void ItemAction::applyTo(_SCHEDULED& item) const {
    item.szProgNote = szProgNote;
    item.szProgParm = szProgParm;
    item.sObject = sObject;
    item.sFullScreen = sFull;
    item.sForeGround = sFore;
    item.sNoAutoClose = sNo;
    item.sMinimized = sMin;
    // This comes last, because the texts copied above may be empty.
    tkraall::fillEmptyTexts(item);
}

void ItemAction::write(ProfileChanges& changes) const {
    GuiProfileWriteStrings(changes, section, "szProgNote", szProgNote);
    GuiProfileWriteStrings(changes, section, "szProgParm", szProgParm);
    GuiProfileWriteData(changes, section, "sObject", sObject);
    GuiProfileWriteData(changes, section, "sFull", sFull);
    GuiProfileWriteData(changes, section, "sFore", sFore);
    GuiProfileWriteData(changes, section, "sNo", sNo);
    GuiProfileWriteData(changes, section, "sMin", sMin);
}

void ItemAction::clear(ProfileChanges& changes, const Profile& settings) {
    if (!settings.section(section).isEmpty())
        GuiProfileDeleteApp(changes, section);
}

} // namespace tkrapim
