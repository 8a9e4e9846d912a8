#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <xcb/xcb.h>

#include <array>
#include <chrono>

namespace bench {

/// Asks a program's main loop for an answer through its X server: the first step of a drag over one of its
/// windows, which Qt answers as it handles its events. So the answer comes only when the main loop has got
/// through what it had to do before. (A window manager's ping would be quicker, but its answer goes to the
/// window manager alone.)
class MainLoopProbe {
public:
    explicit MainLoopProbe(const QString& display);
    ~MainLoopProbe();
    MainLoopProbe(const MainLoopProbe&) = delete;
    MainLoopProbe& operator=(const MainLoopProbe&) = delete;

    /// The windows that the window manager lists for the process.
    QList<xcb_window_t> windowsOf(qint64 processId);
    /// How long the main loop of the window's program took to answer, or `limit` if it did not.
    std::chrono::milliseconds ping(xcb_window_t window, std::chrono::milliseconds limit);

private:
    xcb_atom_t atom(const char* name);
    void send(xcb_window_t window, xcb_atom_t type, std::array<quint32, 5> data);
    QList<quint32> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_source = 0;
    xcb_atom_t m_enter = 0;
    xcb_atom_t m_position = 0;
    xcb_atom_t m_status = 0;
    xcb_atom_t m_leave = 0;
    xcb_atom_t m_text = 0;
    xcb_atom_t m_copy = 0;
    xcb_atom_t m_clientList = 0;
    xcb_atom_t m_pid = 0;
    quint32 m_sent = 0;
};

/// Waits until the main loop of the process is idle: for a second it answers each question within 50 ms, and
/// its main thread works less than a tenth of the time. Returns when that second began, counted from `start`.
std::chrono::nanoseconds untilIdle(MainLoopProbe& probe, xcb_window_t window, qint64 processId,
                                   const QElapsedTimer& start);

} // namespace bench
