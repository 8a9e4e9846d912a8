#include "platform/ui/first_window.h"

#include "platform/ui/x11.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSet>
#include <QTimer>

#include <unistd.h>

#include <memory>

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
    /// Made before the program starts, since its window may come up and take the keyboard at once.
    FirstWindowWatch(xcb_connection_t* connection, WindowWishes wishes)
        : m_connection(connection), m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
          m_wishes(wishes), m_userWindows(toSet(numbers(m_root, "_NET_CLIENT_LIST"))),
          m_lastActive(activeWindow()) {
        connect(this, &QTimer::timeout, this, &FirstWindowWatch::look);
    }

    void watch(pid_t process) {
        m_process = process;
        m_session = ::getsid(process);
        setParent(qGuiApp);
        start(lookInterval);
    }

private:
    static QSet<xcb_window_t> toSet(const QList<quint32>& windows) {
        return {windows.begin(), windows.end()};
    }

    void look() {
        // The user may go to another window meanwhile. A window that has come up since the start, though, may
        // be the program's own before it tells its process: the window manager often gives it the keyboard.
        const xcb_window_t active = activeWindow();
        if (m_userWindows.contains(active))
            m_lastActive = active;
        const xcb_window_t window = findWindow();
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
    pid_t m_process = 0;
    pid_t m_session = 0;
    WindowWishes m_wishes;
    /// Those there were before the start.
    QSet<xcb_window_t> m_userWindows;
    xcb_window_t m_lastActive;
    QSet<xcb_window_t> m_strangers;
    QDeadlineTimer m_deadline{patience};
};

} // namespace

StartedProgram startProgramArranged(const QString& path, const QStringList& arguments, WindowWishes wishes) {
    xcb_connection_t* connection = x11Connection();
    auto watch = connection ? std::make_unique<FirstWindowWatch>(connection, wishes) : nullptr;
    const StartedProgram started = startProgram(path, arguments);
    if (watch && started.error == 0)
        watch.release()->watch(static_cast<pid_t>(started.processId));
    return started;
}

} // namespace platform
