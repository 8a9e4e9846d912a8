#include "platform/ui/windows.h"

#include "platform/ui/event_hook.h"
#include "platform/ui/placement.h"
#include "platform/ui/raise_guard.h"
#include "platform/ui/x11.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <vector>

inline namespace platform {
namespace {

/// What a box or dialog in front remembers: where the keyboard was when it came up.
class InFront : public QObject {
public:
    explicit InFront(QDialog& dialog)
        : QObject(&dialog), dialog(dialog), opener(QApplication::activeWindow()) {
        all().push_back(this);
    }
    ~InFront() override { std::erase(all(), this); }

    /// Every box and dialog in front, in the order in which they came up. They are few, and the program's
    /// other windows many, so a window looks for those in front of it here.
    static std::vector<const InFront*>& all() {
        static std::vector<const InFront*> list;
        return list;
    }

    QDialog& dialog;
    const QPointer<QWidget> opener;
    /// Takes the keyboard when the dialog closes, in place of the opener.
    mutable QPointer<QWidget> heir;
};

QWidget* ownerOf(const QWidget& dialog) {
    return dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
}

/// Whether the dialog must stand in front of the window: it is the program's, or it belongs to the window
/// or to a dialog of the window's.
bool concerns(const QWidget& dialog, const QWidget& window) {
    const QWidget* owner = ownerOf(dialog);
    if (!owner)
        return &dialog != &window;
    for (; owner; owner = ownerOf(*owner)) {
        if (owner == &window)
            return true;
    }
    return false;
}

/// The boxes and dialogs that must stand in front of the window, the newest last.
QList<QWidget*> inFrontOf(const QWidget& window) {
    QList<QWidget*> found;
    for (const InFront* inFront : InFront::all()) {
        if (inFront->dialog.isVisible() && concerns(inFront->dialog, window))
            found.append(&inFront->dialog);
    }
    return found;
}

void setShownWithoutActivating(QWidget& window, bool withoutActivating) {
    window.setAttribute(Qt::WA_ShowWithoutActivating, withoutActivating);
    // Qt passes the attribute on only when it creates the window.
    if (QWindow* handle = window.windowHandle())
        handle->setProperty("_q_showWithoutActivating", withoutActivating ? QVariant(true) : QVariant());
}

bool isUsable(const QWidget* window) {
    return window && window->isVisible() && !window->isMinimized();
}

/// Runs `job` at the first event of a type; or `dropped` instead, if the window is hidden first.
class OnceAt : public QObject {
public:
    OnceAt(QObject& watched, QEvent::Type type, std::function<void()> job, std::function<void()> dropped = {})
        : QObject(&watched), m_type(type), m_job(std::move(job)), m_dropped(std::move(dropped)) {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || m_isDone)
            return false;
        if (event->type() == m_type && (m_type != QEvent::Expose || isExposed())) {
            m_isDone = true;
            m_job();
            deleteLater();
        } else if (event->type() == QEvent::Hide) {
            m_isDone = true;
            if (m_dropped)
                m_dropped();
            deleteLater();
        }
        return false;
    }

private:
    bool isExposed() const { return static_cast<const QWindow*>(parent())->isExposed(); }

    QEvent::Type m_type;
    std::function<void()> m_job;
    std::function<void()> m_dropped;
    bool m_isDone = false;
};

/// Runs `job` once the window manager has put the window on the screen, or `dropped` if it is hidden before.
void whenMapped(QWidget& window, std::function<void()> job, std::function<void()> dropped = {}) {
    if (!window.windowHandle() || window.windowHandle()->isExposed())
        job();
    else
        new OnceAt(*window.windowHandle(), QEvent::Expose, std::move(job), std::move(dropped));
}

/// The window that asked for the keyboard last.
QPointer<QWidget>& lastAsked() {
    static QPointer<QWidget> window;
    return window;
}

/// The order in which the program has raised its windows, and so the order in which they stand, the last
/// raised on top. A window manager may put a window elsewhere, and the program then raises it again and
/// those that should stand above it. A window that is still on its way to the screen is left out of that,
/// since it is raised again once it is there: so each window that comes up costs a raise or two, however
/// many others are up or coming.
class RaiseOrder {
public:
    static RaiseOrder& instance() {
        static RaiseOrder order;
        return order;
    }

    void raised(QWidget& window) {
        m_windows.erase(numberOf(window));
        window.setProperty(numberProperty, ++m_last);
        if (!isComing(window))
            m_windows[m_last] = &window;
        // Those of windows that have gone go now and then, so that they cost no more than the others.
        if (m_windows.size() >= 2 * m_countAfterSweep) {
            std::erase_if(m_windows, [](const auto& entry) { return !entry.second; });
            m_countAfterSweep = std::max<std::size_t>(m_windows.size(), 16);
        }
    }

    /// The window is on its way to the screen, and is to be raised again once it is there. Till then it is
    /// left out here, so that the windows that come up together do not walk past each other.
    void setComing(QWidget& window, bool isComing) {
        window.setProperty(comingProperty, isComing);
        if (isComing)
            m_windows.erase(numberOf(window));
        else if (const quint64 number = numberOf(window); number != 0)
            m_windows[number] = &window;
    }

    /// The windows on the screen that were raised after this one, in that order.
    QList<QWidget*> raisedAfter(const QWidget& window) {
        QList<QWidget*> later;
        for (auto next = m_windows.upper_bound(numberOf(window)); next != m_windows.end();) {
            if (!next->second) {
                next = m_windows.erase(next);
                continue;
            }
            if (next->second->isVisible())
                later.append(next->second);
            ++next;
        }
        return later;
    }

    /// Counts up with each raise; 0 for a window never raised.
    static quint64 numberOf(const QWidget& window) { return window.property(numberProperty).toULongLong(); }

private:
    static bool isComing(const QWidget& window) { return window.property(comingProperty).toBool(); }

    static constexpr auto numberProperty = "raisedAs";
    static constexpr auto comingProperty = "comingToScreen";

    /// The windows that are not on their way, by the order of their last raise.
    std::map<quint64, QPointer<QWidget>> m_windows;
    std::size_t m_countAfterSweep = 16;
    quint64 m_last = 0;
};

void showRestored(QWidget& window) {
    RaiseOrder::instance().raised(window);
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    raiseKeepingKeyboard(window);
}

/// Raises them again over a window that has just been raised, in the order in which they came up.
void keepInFront(const QList<QWidget*>& dialogs) {
    for (QWidget* dialog : dialogs)
        raiseKeepingKeyboard(*dialog);
}

/// Raises again, in their order, the windows that were raised after this one, and the boxes in front of them.
void raiseThoseAfter(QWidget& window, bool andItself) {
    QList<QWidget*> later = RaiseOrder::instance().raisedAfter(window);
    if (andItself && window.isVisible())
        later.prepend(&window);
    for (QWidget* other : std::as_const(later)) {
        raiseKeepingKeyboard(*other);
        keepInFront(inFrontOf(*other));
    }
}

/// A window manager puts a window that comes up without the keyboard below the one that has it, whatever it
/// was asked before; so the window is raised again once it is there, and with it all that was raised later.
void raiseAgainWhenMapped(QWidget& window) {
    RaiseOrder::instance().setComing(window, true);
    whenMapped(
        window,
        [&window] {
            RaiseOrder::instance().setComing(window, false);
            raiseThoseAfter(window, true);
        },
        [&window] { RaiseOrder::instance().setComing(window, false); });
}

/// Asks the window manager for the keyboard as the user would: one that a program asks for may be refused.
void requestKeyboard(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    constexpr quint32 fromUser = 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                       .format = 32,
                                       .window = static_cast<xcb_window_t>(window.winId()),
                                       .type = atomNamed(connection, "_NET_ACTIVE_WINDOW")};
    message.data.data32[0] = fromUser;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    watchKeyboardRequest(window);
}

/// The keyboard goes to the window that asked for it last, also when windows that asked before come up
/// later and the window manager gives it to them.
void askForKeyboard(QWidget& window) {
    lastAsked() = &window;
    keepKeyboardWith(window);
    if (!x11Connection()) {
        window.activateWindow();
        return;
    }
    whenMapped(window, [] {
        if (QWidget* asked = lastAsked(); isUsable(asked) && asked->windowHandle()->isExposed())
            requestKeyboard(*asked);
    });
    // A window manager raises the window that it gives the keyboard, over those that came up after it.
    new OnceAt(window, QEvent::WindowActivate, [&window] { raiseThoseAfter(window, false); });
}

void activate(QWidget& window) {
    setShownWithoutActivating(window, false);
    askForKeyboard(window);
}

/// Gives the keyboard back when a dialog that had it closes.
void giveKeyboardBack(QWidget* heir) {
    if (!isUsable(heir))
        return;
    const QList<QWidget*> dialogs = inFrontOf(*heir);
    activate(dialogs.isEmpty() ? *heir : *dialogs.constLast());
}

/// The windows as the window manager stacks them, from the bottom up; empty where it does not say.
QList<xcb_window_t> stackingOrder() {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return {};
    constexpr quint32 longest = 0x10000;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_get_property_cookie_t request = xcb_get_property(
        connection, 0, root, atomNamed(connection, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, longest);
    const auto reply = ownReply(xcb_get_property_reply(connection, request, nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* first = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    return {first, first + reply->value_len};
}

/// The program's window that stands highest below `window` and can take the keyboard, not counting those
/// kept above the rest unless there is no other. Where the window manager does not say how it stacks them,
/// the one that the program raised last.
QWidget* nextBelow(const QWidget& window) {
    const QList<xcb_window_t> stacking = stackingOrder();
    QWidget* next = nullptr;
    // Higher is better: a window that is not kept above, then the higher one. One that the window manager
    // does not list comes lowest.
    const auto rank = [&stacking](const QWidget* other) {
        const bool isKeptAbove = other->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        const qint64 height = stacking.isEmpty()
                                  ? static_cast<qint64>(RaiseOrder::numberOf(*other))
                                  : stacking.indexOf(static_cast<xcb_window_t>(other->winId())) + 1;
        return std::pair(!isKeptAbove, height);
    };
    for (QWidget* other : QApplication::topLevelWidgets()) {
        const bool canTakeKeyboard = other != &window && isUsable(other) && other->windowHandle() &&
                                     other->windowHandle()->isExposed() &&
                                     (other->windowType() == Qt::Window || other->windowType() == Qt::Dialog);
        if (canTakeKeyboard && (!next || rank(other) > rank(next)))
            next = other;
    }
    return next;
}

} // namespace

QWidget* ownerFor(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    return isUsable(window) ? window : nullptr;
}

void showInFront(QDialog& dialog) {
    const auto* inFront = new InFront(dialog);
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::NonModal);
    hookEvent(&dialog, QEvent::Hide, [&dialog, inFront](QEvent* event) {
        // Qt has already let go of the keyboard, unless another window has it.
        const QWindow* focus = QGuiApplication::focusWindow();
        if (event->spontaneous() || (focus && focus != dialog.windowHandle()))
            return false;
        if (isUsable(inFront->heir)) {
            giveKeyboardBack(inFront->heir);
            // A window manager may yet hand the keyboard of the closed dialog to its owner; that goes on to
            // the heir.
            for (QWidget* fallback : {ownerOf(dialog), inFront->opener.data()}) {
                if (isUsable(fallback) && fallback != inFront->heir)
                    watchKeyboardRequest(*fallback);
            }
        } else
            giveKeyboardBack(isUsable(inFront->opener) ? inFront->opener.data() : ownerOf(dialog));
        return false;
    });
    setShownWithoutActivating(dialog, false);
    showRestored(dialog);
    keepInFront(inFrontOf(dialog));
    askForKeyboard(dialog);
}

void passKeyboardOnClose(QDialog& dialog, QWidget& window) {
    for (const InFront* inFront : InFront::all()) {
        if (&inFront->dialog == &dialog)
            inFront->heir = &window;
    }
}

void openDialog(QDialog* dialog) {
    // A dialog that has not said otherwise is a fixed box that can only be closed.
    if (!dialog->windowFlags().testFlag(Qt::CustomizeWindowHint))
        setFrameControls(*dialog, FrameControl::SystemMenu);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!dialog->testAttribute(Qt::WA_Moved))
        centreOnScreen(*dialog);
    showInFront(*dialog);
}

void bringForward(QWidget& window) {
    const QList<QWidget*> dialogs = inFrontOf(window);
    if (dialogs.isEmpty()) {
        setShownWithoutActivating(window, false);
        showRestored(window);
        askForKeyboard(window);
        return;
    }
    // Were the window to take the keyboard even for a moment, a key meant for the box could land in it.
    setShownWithoutActivating(window, true);
    showRestored(window);
    keepInFront(dialogs);
    activate(*dialogs.constLast());
}

void hidePassingKeyboardOn(QWidget& window) {
    if (QApplication::activeWindow() == &window || keyboardKeeper() == &window) {
        if (QWidget* next = nextBelow(window)) {
            const QList<QWidget*> dialogs = inFrontOf(*next);
            activate(dialogs.isEmpty() ? *next : *dialogs.constLast());
        }
    }
    window.hide();
}

void showWithoutFocus(QWidget& window) {
    setShownWithoutActivating(window, true);
    const bool wasShown = window.isVisible();
    showRestored(window);
    keepInFront(inFrontOf(window));
    if (wasShown)
        return;
    raiseAgainWhenMapped(window);
}

void setStaysOnTop(QWidget& window, bool onTop) {
    // QWidget::setWindowFlag() would hide the window and make it anew.
    window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
    if (QWindow* handle = window.windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

void raiseUnlessMenuIsOpen(QWidget& window) {
    if (!QApplication::activePopupWidget())
        raiseKeepingKeyboard(window);
}

void keepOutOfTaskList(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // Qt::Tool would do it too, but ties the window to the others, and some desktops hide it with them.
    // The window manager forgets the state whenever the window is hidden.
    hookEvent(&window, QEvent::Show, [&window, connection](QEvent* event) {
        if (!event->spontaneous()) {
            static const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE");
            static const xcb_atom_t skipTaskbar = atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR");
            xcb_change_property(connection, XCB_PROP_MODE_APPEND, window.winId(), state, XCB_ATOM_ATOM, 32, 1,
                                &skipTaskbar);
        }
        return false;
    });
}

void setFrameControls(QWidget& window, FrameControls controls) {
    constexpr Qt::WindowFlags titleBarHints = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                                              Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint;
    Qt::WindowFlags flags =
        (window.windowFlags() & ~titleBarHints) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowSystemMenuHint, controls.testFlag(FrameControl::SystemMenu));
    flags.setFlag(Qt::WindowCloseButtonHint, controls.testFlag(FrameControl::SystemMenu));
    flags.setFlag(Qt::WindowMinimizeButtonHint, controls.testFlag(FrameControl::Minimise));
    flags.setFlag(Qt::WindowMaximizeButtonHint, controls.testFlag(FrameControl::Maximise));
    // Like setStaysOnTop(): setWindowFlags() would make the window anew and put it back by the corner of a
    // frame whose size is not yet known, so that a placed window would come up lower by its title bar.
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle())
        handle->setFlags(flags);
}

} // namespace platform
