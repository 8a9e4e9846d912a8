#pragma once

#include "platform/core/profile.h"
#include "services/core/item_keys.h"
#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"
#include "tests/rig/wait.h"

#include <gmock/gmock.h>

/// The installed program, not yet started, with a desktop and an empty data folder of its own.
class ProgramTest : public testing::Test {
protected:
    /// Openbox takes its settings from `openboxConfig` if one is given, else from the system's.
    explicit ProgramTest(rig::WindowManager manager = rig::WindowManager::openbox,
                         const QString& openboxConfig = {})
        : m_desktop({1280, 1024}, manager, openboxConfig) {}

    /// Reads or prepares tkraall.ini from outside.
    Profile settings() const { return Profile(m_folder.path("tkraall.ini")); }

    /// Stores it from outside as item 1 of tkrapim.ini, daily at 10:00 from 5 March 2024 on.
    void scheduleDaily(_SCHEDULED item) const {
        item.sID = 1;
        std::tie(item.sYear, item.sMonth, item.sDay, item.sHour) = std::tuple(2024, 3, 5, 10);
        item.sOption = REPEAT_INTERVAL;
        item.sDays = 1;
        item.sValidWeekdays.fill(1);
        ProfileChanges changes;
        tkraall::writeItem(changes, item);
        ASSERT_TRUE(Profile(m_folder.path("tkrapim.ini")).commit(changes));
    }

    /// Waits until that many message boxes are up; they share their title with the icon.
    QList<rig::WindowId> waitForMessages(int count) const {
        QList<rig::WindowId> boxes;
        const auto areUp = [&] {
            boxes = m_desktop.windows("PM Tackoras");
            boxes.removeAll(m_program.icon());
            return boxes.size() == count;
        };
        rig::waitOrThrow(areUp, QString("%1 message boxes").arg(count));
        return boxes;
    }

    rig::TempFolder m_folder;
    rig::Desktop m_desktop;
    rig::InstalledProgram m_program{m_desktop, m_folder.path()};
};
