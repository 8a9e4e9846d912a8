#include "platform/ui/first_window.h"

#include "platform/ui/x11.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSet>
#include <QTimer>

#include <unistd.h>

inline namespace platform {
namespace {

constexpr std::chrono::milliseconds lookInterval{100};
constexpr std::chrono::seconds patience{30};

constexpr quint32 addState = 1;
/// The window manager obeys a request that is marked as the user's own.
constexpr quint32 fromUser = 2;
constexpr quint32 iconicState = 3;

/// Looks through the window manager's list until the program's window is on it, and then deletes itself.
class FirstWindowWatch : public QTimer {
public:
    FirstWindowWatch(xcb_connection_t* connection, pid_t process, WindowWishes wishes)
        : QTimer(qGuiApp), m_connection(connection),
          m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root), m_process(process),
          m_session(::getsid(process)), m_wishes(wishes), m_lastActive(activeWindow()) {
        connect(this, &QTimer::timeout, this, &FirstWindowWatch::look);
        start(lookInterval);
    }

private:
    void look() {
        // Asked first, so that it is never a window which the list below does not have yet.
        const xcb_window_t active = activeWindow();
        const xcb_window_t window = findWindow();
        if (active != XCB_WINDOW_NONE && active != window)
            m_lastActive = active;
        if (window != XCB_WINDOW_NONE)
            arrange(window);
        if (window != XCB_WINDOW_NONE || m_deadline.hasExpired()) {
            stop();
            deleteLater();
        }
    }

    xcb_window_t findWindow() {
        for (const xcb_window_t window : numbers(m_root, "_NET_CLIENT_LIST")) {
            if (m_strangers.contains(window))
                continue;
            const auto owner = static_cast<pid_t>(numbers(window, "_NET_WM_PID").value(0));
            if (owner <= 0)
                continue;
            if (owner == m_process || (m_session > 0 && ::getsid(owner) == m_session))
                return window;
            m_strangers.insert(window);
        }
        return XCB_WINDOW_NONE;
    }

    void arrange(xcb_window_t window) const {
        if (m_wishes.fullScreen) {
            request(window, "_NET_WM_STATE",
                    {addState, atomNamed(m_connection, "_NET_WM_STATE_FULLSCREEN"), 0, fromUser});
        }
        if (m_wishes.minimised)
            request(window, "WM_CHANGE_STATE", {iconicState});
        if (m_wishes.foreground && !m_wishes.minimised)
            request(window, "_NET_ACTIVE_WINDOW", {fromUser, XCB_CURRENT_TIME});
        else if (m_lastActive != XCB_WINDOW_NONE && m_lastActive != window)
            request(m_lastActive, "_NET_ACTIVE_WINDOW", {fromUser, XCB_CURRENT_TIME});
        xcb_flush(m_connection);
    }

    xcb_window_t activeWindow() const { return numbers(m_root, "_NET_ACTIVE_WINDOW").value(0); }

    /// Empty if the property is missing, or the window has gone.
    QList<quint32> numbers(xcb_window_t window, const char* property) const {
        constexpr quint32 longest = 0x10000;
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            m_connection, 0, window, atomNamed(m_connection, property), XCB_ATOM_ANY, 0, longest);
        const auto reply = ownReply(xcb_get_property_reply(m_connection, cookie, nullptr));
        if (!reply || reply->format != 32)
            return {};
        const auto* first = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
        return {first, first + reply->value_len};
    }

    void request(xcb_window_t window, const char* type, std::initializer_list<quint32> data) const {
        xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                           .format = 32,
                                           .window = window,
                                           .type = atomNamed(m_connection, type)};
        std::ranges::copy(data, message.data.data32);
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    pid_t m_process;
    pid_t m_session;
    WindowWishes m_wishes;
    xcb_window_t m_lastActive;
    QSet<xcb_window_t> m_strangers;
    QDeadlineTimer m_deadline{patience};
};

} // namespace

void arrangeFirstWindow(qint64 processId, WindowWishes wishes) {
    if (xcb_connection_t* connection = x11Connection())
        new FirstWindowWatch(connection, static_cast<pid_t>(processId), wishes);
}

} // namespace platform
