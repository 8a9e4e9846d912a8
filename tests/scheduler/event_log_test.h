#pragma once

#include "scheduler/ui/event_log_window.h"
#include "tests/scheduler/scheduler_test.h"

#include <QListView>

namespace tkrapim {

/// The scheduler with its Event Log loaded, and a scan that runs at any time the test names.
class EventLogTest : public SchedulerTest {
protected:
    EventLogTest() { Scheduler_LoadContainer(); }

    static EventLogWindow* window() { return library().eventLogWindow.get(); }
    static QListView* list() { return rig::child<QListView>(window(), "events"); }

    static QStringList rows() {
        QStringList texts;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            texts += list()->model()->index(row, 0).data().toString();
        return texts;
    }

    /// One scan in each of that many minutes.
    static void scan(const QString& from, int minutes = 1) {
        for (int minute = 0; minute < minutes; ++minute) {
            library().scanner.scan(at(from) + (minute + 0.5) / (24 * 60));
            rig::waitOrThrow([] { return !library().scanner.isRunning(); }, "the end of the scan");
        }
    }

    static _SCHEDULED daily(const QString& title, GuiDateTime from) {
        _SCHEDULED item = reminder(title, from);
        item.sOption = REPEAT_INTERVAL;
        item.sDays = 1;
        return item;
    }

    /// As it is on the disk; 0 for an item that has gone.
    GuiDateTime nextOccurrence(qint16 id) const {
        const ItemStore disk(m_folder.path("tkrapim.ini"));
        return disk.find(id) ? recurrence::storedOccurrence(*disk.find(id)) : 0;
    }

    void restart() {
        Scheduler_UnloadContainer();
        tkrapim::stop();
        tkrapim::start();
        Scheduler_LoadContainer();
    }
};

} // namespace tkrapim
