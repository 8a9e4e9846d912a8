#include "platform/ui/windows.h"

#include "platform/ui/event_hook.h"
#include "platform/ui/placement.h"
#include "platform/ui/x11.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>

inline namespace platform {
namespace {

/// What a box or dialog in front remembers: when it came up, and where the keyboard was then.
class InFront : public QObject {
public:
    explicit InFront(QDialog& dialog) : QObject(&dialog), opener(QApplication::activeWindow()) {
        static quint64 shown = 0;
        order = ++shown;
        setObjectName(name);
    }

    static const InFront* of(const QWidget& window) {
        return dynamic_cast<const InFront*>(window.findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    }

    quint64 order = 0;
    const QPointer<QWidget> opener;

private:
    static constexpr auto name = "inFront";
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
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other->isVisible() && InFront::of(*other) && concerns(*other, window))
            found.append(other);
    }
    std::ranges::sort(found, {}, [](const QWidget* dialog) { return InFront::of(*dialog)->order; });
    return found;
}

void setShownWithoutActivating(QWidget& window, bool withoutActivating) {
    window.setAttribute(Qt::WA_ShowWithoutActivating, withoutActivating);
    // Qt passes the attribute on only when it creates the window.
    if (QWindow* handle = window.windowHandle())
        handle->setProperty("_q_showWithoutActivating", withoutActivating ? QVariant(true) : QVariant());
}

void showRestored(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
}

/// Raises them again over a window that has just been raised, in the order in which they came up.
void keepInFront(const QList<QWidget*>& dialogs) {
    for (QWidget* dialog : dialogs)
        dialog->raise();
}

void activate(QWidget& window) {
    setShownWithoutActivating(window, false);
    window.activateWindow();
}

/// Gives the keyboard back when a dialog that had it closes.
void giveKeyboardBack(QWidget* heir) {
    if (!heir || !heir->isVisible() || heir->isMinimized())
        return;
    const QList<QWidget*> dialogs = inFrontOf(*heir);
    activate(dialogs.isEmpty() ? *heir : *dialogs.constLast());
}

} // namespace

QWidget* ownerFor(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    return window && window->isVisible() && !window->isMinimized() ? window : nullptr;
}

void showInFront(QDialog& dialog) {
    const auto* inFront = new InFront(dialog);
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::NonModal);
    hookEvent(&dialog, QEvent::Hide, [&dialog, inFront](QEvent* event) {
        if (!event->spontaneous() && dialog.isActiveWindow())
            giveKeyboardBack(ownerOf(dialog) ? ownerOf(dialog) : inFront->opener.data());
        return false;
    });
    setShownWithoutActivating(dialog, false);
    showRestored(dialog);
    keepInFront(inFrontOf(dialog));
    dialog.activateWindow();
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
        window.activateWindow();
        return;
    }
    // Were the window to take the keyboard even for a moment, a key meant for the box could land in it.
    setShownWithoutActivating(window, true);
    showRestored(window);
    keepInFront(dialogs);
    activate(*dialogs.constLast());
}

void showWithoutFocus(QWidget& window) {
    setShownWithoutActivating(window, true);
    showRestored(window);
    keepInFront(inFrontOf(window));
}

void setStaysOnTop(QWidget& window, bool onTop) {
    // QWidget::setWindowFlag() would hide the window and make it anew.
    window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
    if (QWindow* handle = window.windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

void raiseUnlessMenuIsOpen(QWidget& window) {
    if (!QApplication::activePopupWidget())
        window.raise();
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
