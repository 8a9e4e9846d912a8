/*
 * Reads the input as old events: there may be no more than whole records fit in it, numbered 1 to
 * 999.
 */
#include "tests/fuzz/fuzzer.h"
#include "tools/core/old_events.h"

using namespace tkratools;

void tryInput(QByteArrayView input) {
    const OldEvents events = readOldEvents(input);
    require(events.records.size() <= input.size() / oldRecordSize, "no event is made up");
    for (const _SCHEDULED& record : events.records)
        require(record.sID >= 1 && record.sID <= 999, "every event has a number");
}
