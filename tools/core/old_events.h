#pragma once

#include "scheduled.h"

#include <QByteArrayView>
#include <QList>

// tkrapim.DTA, the scheduler's former data file: text records of one length, back to back.
namespace tkratools {

inline constexpr auto oldEventFileName = "tkrapim.DTA";
inline constexpr qsizetype oldRecordSize = 1371;

struct OldEvents {
    /// By number, the deleted ones included. A record without a number from 1 to 999 is an unused place.
    QList<_SCHEDULED> records;
    /// The file ends in the middle of a record.
    bool isCutOff = false;
};

/// Takes any bytes. Values are copied as they are, and a field that makes no sense is 0.
OldEvents readOldEvents(QByteArrayView file);

} // namespace tkratools
