#pragma once

#include "platform/core/profile.h"
#include "scheduled.h"

namespace tkrapim {

/// What an item does when it comes due: the note that it shows, or the program that it starts and how.
/// The editor's Note... and Launch... dialogs are given one and hand one back.
struct ItemAction {
    QString szProgNote;
    QString szProgParm;
    bool sObject = false;
    bool sFull = false;
    bool sFore = false;
    bool sNo = false;
    bool sMin = false;

    static ItemAction of(const _SCHEDULED& item);
    /// An empty text becomes the single blank that stands for none.
    void applyTo(_SCHEDULED& item) const;

    /// Section Temp of tkraall.ini follows the item that is being edited. The editor works from its own
    /// copy, so a folder that cannot be written loses nothing that was entered.
    void write(ProfileChanges& changes) const;
    /// Adds no change if there is no Temp.
    static void clear(ProfileChanges& changes, const Profile& settings);
};

} // namespace tkrapim
