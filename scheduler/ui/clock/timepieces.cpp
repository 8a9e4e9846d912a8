/*
 * Keeps each timepiece in a unique_ptr that is empty while its window is closed. Starting makes
 * the window or brings the open one forward, and stopping stores, deletes and reports it. The
 * clock's ticks go to m_schedule, which says whether a chime is due, and from there to m_player.
 * The free functions pass their calls to the Timepieces in library().
 */
#include "scheduler/ui/clock/timepieces.h"

#include "platform/ui/windows.h"
#include "scheduler/ui/clock/clock_window.h"
#include "scheduler/ui/clock/stopwatch_window.h"
#include "scheduler/ui/library.h"
#include "tkraall.h"
#include "tkrapim.h"

namespace tkrapim {
namespace {

void closeApplet(auto& window, Applet applet) {
    // Two requests to close may be queued before the first is handled; the second finds the
    // pointer empty.
    if (!window)
        return;
    window->store();
    window.reset();
    tkraall::tellMain(AppletStateEvent(applet, false));
}

} // namespace

Timepieces::Timepieces() : m_player(tkraall::dataPath(".")) {}

// Defined here because the unique_ptr members need the complete window classes to delete them, and
// the header only declares those.
Timepieces::~Timepieces() = default;

void Timepieces::Clock_Start() {
    if (m_clock) {
        bringForward(*m_clock);
        return;
    }
    m_clock = std::make_unique<ClockWindow>();
    connect(m_clock.get(), &ClockWindow::ticked, this, &Timepieces::chimeIfDue);
    // Queued, because Clock_Stop deletes the window that emits the signal, which would otherwise
    // still be inside its own event handler.
    connect(m_clock.get(), &ClockWindow::closeRequested, this, &Timepieces::Clock_Stop, Qt::QueuedConnection);
    Clock_LoadSettings(true);
    tkraall::tellMain(AppletStateEvent(APPLET_CLOCK, true));
}

void Timepieces::Clock_LoadSettings(bool applyPosition) {
    if (!m_clock)
        return;
    m_clock->loadSettings(applyPosition);
    // Has to follow loadSettings, which replaces the setup that the chimes are taken from.
    m_schedule.setOptions(m_clock->setup().chimes);
    bringForward(*m_clock);
}

void Timepieces::Clock_Stop() {
    closeApplet(m_clock, APPLET_CLOCK);
}

void Timepieces::StopWatch_Start() {
    if (!m_stopwatch) {
        m_stopwatch = std::make_unique<StopwatchWindow>();
        connect(m_stopwatch.get(), &StopwatchWindow::closeRequested, this, &Timepieces::StopWatch_Stop,
                Qt::QueuedConnection);
        tkraall::tellMain(AppletStateEvent(APPLET_STOPWATCH, true));
    }
    bringForward(*m_stopwatch);
}

void Timepieces::StopWatch_Stop() {
    closeApplet(m_stopwatch, APPLET_STOPWATCH);
}

void Timepieces::chimeIfDue(GuiDateTime now) {
    const std::optional<Chime> chime = m_schedule.tick(now);
    if (!chime)
        return;
    // Read only now, so that a file that was saved in the open notebook is already the one that plays.
    const QString waveFile = tkraall::readWaveFile(tkraall::settings(), chime->quarter);
    if (m_player.hasWaveFile(waveFile)) {
        m_player.play(chime->strikes, waveFile);
    } else {
        // Comes before the message, since the clock can go on ticking while that is open.
        m_schedule.silence(chime->quarter);
        tkraall::MBox(nullptr, "ok", "e", 0, {}, "Error locating chime wave file. Disabling option.");
    }
}

void Clock_Start() {
    library().timepieces.Clock_Start();
}

void Clock_LoadSettings(bool applyPosition) {
    library().timepieces.Clock_LoadSettings(applyPosition);
}

void StopWatch_Start() {
    library().timepieces.StopWatch_Start();
}

} // namespace tkrapim
