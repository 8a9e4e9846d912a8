#pragma once

#include "scheduler/core/clock/clock_rules.h"
#include "services/core/chime_player.h"

#include <memory>

namespace tkrapim {

class ClockWindow;
class StopwatchWindow;

/// Opens and closes the clock and the stopwatch, tells the main program of it, and sounds the clock's chimes.
/// The chimes are here so that one that has begun outlasts the clock, and a reopened clock does not repeat
/// it.
class Timepieces : public QObject {
public:
    Timepieces();
    ~Timepieces() override;

    void Clock_Start();
    /// Does nothing while the clock is closed.
    void Clock_LoadSettings(bool applyPosition);
    void Clock_Stop();

    void StopWatch_Start();
    void StopWatch_Stop();

private:
    void chimeIfDue(GuiDateTime now);

    ChimeSchedule m_schedule;
    tkraall::ChimePlayer m_player;
    std::unique_ptr<ClockWindow> m_clock;
    std::unique_ptr<StopwatchWindow> m_stopwatch;
};

} // namespace tkrapim
