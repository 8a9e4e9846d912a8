#include "platform/ui/raise_guard.h"

#include "platform/ui/x11.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>

#include <map>

inline namespace platform {
namespace {

/// The flag of an event that a client sent, such as the window manager's answer to a request.
constexpr quint8 sentByClient = 0x80;

/// Follows what the X server reports of the windows that were raised or asked to have the keyboard, in the
/// order in which it happens, until the window manager has answered a request sent after the last of those
/// of each. A window manager deals with requests in turn, so whatever it did about a raise, such as giving
/// the window the keyboard, comes before that answer; and it answers a request that changes nothing, here to
/// have no border, with a notice of its own making. One request at a time is out for a window, as answers to
/// several may come as one.
class RaiseWatch : public QObject, public QAbstractNativeEventFilter {
public:
    static RaiseWatch& instance() {
        static QPointer<RaiseWatch> watch;
        if (!watch)
            watch = new RaiseWatch;
        return *watch;
    }

    /// Where the keyboard belongs: the window that the program gave it last, or where the user has pressed
    /// a key or a button since.
    QPointer<QWidget> keeper;

    void watch(QWidget& window) {
        QWindow* handle = window.windowHandle();
        if (!handle || window.windowFlags().testFlag(Qt::BypassWindowManagerHint))
            return;
        const auto id = static_cast<xcb_window_t>(window.winId());
        Raised& raised = m_raised[id];
        raised.window = &window;
        if (raised.isAsked)
            raised.isRaisedSince = true;
        // Not before the window is on the screen: the notices of its placing could be taken for the answer.
        else if (handle->isExposed())
            askForAnswer(id, raised);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
            // A menu has the keyboard only while it is open.
            if (QWidget* window =
                    watched->isWidgetType() ? static_cast<QWidget*>(watched)->window() : nullptr;
                window && event->spontaneous() && window->windowType() != Qt::Popup)
                keeper = window;
            return false;
        }
        // Asked for a window that the platform has not made yet, winId() would make one.
        if (m_raised.empty() || !watched->isWindowType() || !static_cast<QWindow*>(watched)->handle())
            return false;
        auto* handle = static_cast<QWindow*>(watched);
        const auto found = m_raised.find(static_cast<xcb_window_t>(handle->winId()));
        if (found == m_raised.end())
            return false;
        if (event->type() == QEvent::Expose && handle->isExposed() && !found->second.isAsked)
            askForAnswer(found->first, found->second);
        else if (event->type() == QEvent::Hide)
            m_raised.erase(found);
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (m_raised.empty() || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~sentByClient) {
        case XCB_CONFIGURE_NOTIFY:
            if ((event->response_type & sentByClient) != 0)
                answered(reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window);
            break;
        case XCB_FOCUS_IN:
            focused(*reinterpret_cast<const xcb_focus_in_event_t*>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Raised {
        QPointer<QWidget> window;
        /// A request is out.
        bool isAsked = false;
        /// The window was raised again after that request was sent.
        bool isRaisedSince = false;
    };

    RaiseWatch() : QObject(qApp) {
        qApp->installNativeEventFilter(this);
        qApp->installEventFilter(this);
    }

    static void askForAnswer(xcb_window_t window, Raised& raised) {
        xcb_connection_t* connection = x11Connection();
        const quint32 noBorder = 0;
        xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_BORDER_WIDTH, &noBorder);
        xcb_flush(connection);
        raised.isAsked = true;
        raised.isRaisedSince = false;
    }

    void answered(xcb_window_t window) {
        const auto found = m_raised.find(window);
        if (found == m_raised.end())
            return;
        if (found->second.isRaisedSince)
            askForAnswer(window, found->second);
        else
            m_raised.erase(found);
    }

    void focused(const xcb_focus_in_event_t& focus) {
        // A grab's start and end, such as a menu's, and the pointer's comings and goings are not the window
        // manager's doing.
        if ((focus.mode != XCB_NOTIFY_MODE_NORMAL && focus.mode != XCB_NOTIFY_MODE_WHILE_GRABBED) ||
            focus.detail >= XCB_NOTIFY_DETAIL_POINTER)
            return;
        const auto found = m_raised.find(focus.event);
        // A window that was raised, or asked to have the keyboard before the keeper was, gets it for nothing
        // else. Any other window that gets the keyboard, such as the one that a window manager picks when a
        // window closes, keeps it until the program or the user decides.
        const QWidget* raised = found != m_raised.end() ? found->second.window.data() : nullptr;
        if (!raised || !keeper || keeper == raised || !keeper->isVisible() || !keeper->windowHandle() ||
            !keeper->windowHandle()->isExposed())
            return;
        // Asked through the window manager, the keeper would be raised as well, over the raised window.
        xcb_connection_t* connection = x11Connection();
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(keeper->winId()),
                            XCB_CURRENT_TIME);
        xcb_flush(connection);
    }

    std::map<xcb_window_t, Raised> m_raised;
};

} // namespace

void raiseKeepingKeyboard(QWidget& window) {
    window.raise();
    // Window managers give the keyboard for a raise only to a program that has it, and the watch costs a
    // request and its answer, which would wake the program at each raise of the icon.
    if (x11Connection() && QGuiApplication::focusWindow())
        RaiseWatch::instance().watch(window);
}

void watchKeyboardRequest(QWidget& window) {
    if (x11Connection())
        RaiseWatch::instance().watch(window);
}

void keepKeyboardWith(QWidget& window) {
    if (x11Connection())
        RaiseWatch::instance().keeper = &window;
}

QWidget* keyboardKeeper() {
    return x11Connection() ? RaiseWatch::instance().keeper.data() : nullptr;
}

} // namespace platform
