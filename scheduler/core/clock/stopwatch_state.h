#pragma once

#include "platform/core/profile_keys.h"

#include <QPoint>

namespace tkrapim {

inline constexpr auto stopwatchSection = "PMWatch";

struct StopwatchCount {
    qint16 sSWHour = 0;
    qint16 sSWMinute = 0;
    qint16 sSWSecond = 0;

    void addSecond();
    /// "01:05:09"
    QString text() const;
};

/// What the stopwatch takes from one opening to the next: section PMWatch of tkraall.ini.
struct StopwatchState {
    static constexpr auto sectionName = stopwatchSection;

    StopwatchCount count;
    /// The lower left corner, in stored coordinates. (0, 0) means that it has no place yet.
    QPoint position;

    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const;
};

} // namespace tkrapim
