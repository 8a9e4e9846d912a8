/*
 * Plays the source of an Xdnd drag on an X connection of its own and times how long a window's
 * program takes to send its XdndStatus. The constructor sets up the connection, the source window
 * and the atoms, which the other methods then rely on. Callers get a window from windowsOf and
 * hand it to ping, or to untilIdle, which pings it over and over and also reads the main thread's
 * processor time from /proc.
 */
#include "bench/main_loop.h"

#include <QFile>
#include <QThread>

#include <poll.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

namespace bench {
namespace {

// xcb allocates replies and events with malloc and leaves it to the caller to free them.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> owned(Reply* reply) {
    return {reply, &std::free};
}

} // namespace

MainLoopProbe::MainLoopProbe(const QString& display) {
    m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("no X server at " + display.toStdString());
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // The source of the drag, to which the answers come.
    m_source = xcb_generate_id(m_connection);
    // Never mapped, so it doesn't show on the screen; an input-only window must have depth 0 and
    // no border.
    xcb_create_window(m_connection, 0, m_source, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, 0, 0,
                      nullptr);
    m_enter = atom("XdndEnter");
    m_position = atom("XdndPosition");
    m_status = atom("XdndStatus");
    m_leave = atom("XdndLeave");
    m_text = atom("text/plain");
    m_copy = atom("XdndActionCopy");
    m_clientList = atom("_NET_CLIENT_LIST");
    m_pid = atom("_NET_WM_PID");
}

MainLoopProbe::~MainLoopProbe() {
    xcb_disconnect(m_connection);
}

xcb_atom_t MainLoopProbe::atom(const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<quint16>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The length asked for counts 32-bit units, while the length of the value is in bytes: 51 windows
// come as 204 bytes, and 204 / 4 = 51. A missing property has format 0 and gives an empty list.
QList<quint32> MainLoopProbe::cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    const auto reply = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1U << 20U), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

QList<xcb_window_t> MainLoopProbe::windowsOf(qint64 processId) {
    QList<xcb_window_t> found;
    for (const quint32 window : cardinals(m_root, m_clientList, XCB_ATOM_WINDOW)) {
        // A window without a process id yields 0, which matches no real process.
        if (cardinals(window, m_pid, XCB_ATOM_CARDINAL).value(0) == processId)
            found.append(window);
    }
    return found;
}

void MainLoopProbe::send(xcb_window_t window, xcb_atom_t type, std::array<quint32, 5> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::ranges::copy(data, std::begin(message.data.data32));
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
}

std::chrono::milliseconds MainLoopProbe::ping(xcb_window_t window, std::chrono::milliseconds limit) {
    const auto corner = owned(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 2, 2), nullptr));
    if (!corner)
        return limit;
    // Root coordinates, x in the upper half and y in the lower: (52, 826) becomes 52 * 65536 + 826
    // = 3408698. Without the cast to 16 bits, a negative y would set all the bits of x.
    const quint32 place = (static_cast<quint32>(corner->dst_x) << 16U) | static_cast<quint16>(corner->dst_y);
    constexpr quint32 version = 5;
    QElapsedTimer clock;
    clock.start();
    send(window, m_enter, {m_source, version << 24U, m_text, 0, 0});
    send(window, m_position, {m_source, 0, place, ++m_sent, m_copy});
    xcb_flush(m_connection);
    std::optional<std::chrono::milliseconds> answered;
    while (!answered && std::chrono::nanoseconds(clock.nsecsElapsed()) < limit) {
        // Empties xcb's own queue before waiting, since poll sees only the socket and not events
        // already read from it. The mask drops the bit that marks events sent by another client.
        while (const auto event = owned(xcb_poll_for_event(m_connection))) {
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if ((event->response_type & 0x7FU) == XCB_CLIENT_MESSAGE && answer->type == m_status &&
                answer->data.data32[0] == window)
                answered = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::nanoseconds(clock.nsecsElapsed()));
        }
        pollfd waiting{.fd = xcb_get_file_descriptor(m_connection), .events = POLLIN, .revents = 0};
        ::poll(&waiting, 1, 5);
    }
    // Ends the drag even when no answer came, so that the next ping can begin with a new enter.
    send(window, m_leave, {m_source, 0, 0, 0, 0});
    xcb_flush(m_connection);
    return answered.value_or(limit);
}

// The first field of schedstat is the time spent on the processor, in nanoseconds; the main
// thread's id equals the process id.
std::chrono::nanoseconds mainThreadTime(qint64 processId) {
    QFile file(QString("/proc/%1/task/%1/schedstat").arg(processId));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return std::chrono::nanoseconds(file.readAll().split(' ').value(0).toLongLong());
}

std::chrono::nanoseconds untilIdle(MainLoopProbe& probe, xcb_window_t window, qint64 processId,
                                   const QElapsedTimer& start) {
    using namespace std::chrono_literals;
    constexpr auto prompt = 50ms;
    constexpr auto stretch = 1s;
    constexpr double busiest = 0.1;
    const auto now = [&start] { return std::chrono::nanoseconds(start.nsecsElapsed()); };
    for (;;) {
        const std::chrono::nanoseconds from = now();
        const std::chrono::nanoseconds worked = mainThreadTime(processId);
        bool isSteady = true;
        while (isSteady && now() - from < stretch) {
            // A ping without an answer returns the limit itself, which is not below it, so the
            // round ends early and a new one begins.
            isSteady = probe.ping(window, prompt) < prompt;
            QThread::msleep(20);
        }
        const double busy = std::chrono::duration<double>(mainThreadTime(processId) - worked) /
                            std::chrono::duration<double>(now() - from);
        // Gives the start of the quiet round, not its end: quiet from 3.2 s and watched until 4.2
        // s, it returns 3.2 s.
        if (isSteady && busy < busiest)
            return from;
    }
}

} // namespace bench
