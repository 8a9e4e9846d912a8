#include "platform/ui/windows.h"

#include "platform/ui/event_hook.h"
#include "platform/ui/placement.h"
#include "platform/ui/x11.h"

#include <QApplication>
#include <QWindow>

inline namespace platform {
namespace {

void showRestored(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
}

} // namespace

void openDialog(QDialog* dialog) {
    // A dialog that has not said otherwise is a fixed box that can only be closed.
    if (!dialog->windowFlags().testFlag(Qt::CustomizeWindowHint))
        setFrameControls(*dialog, FrameControl::SystemMenu);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(dialog->parentWidget() ? Qt::WindowModal : Qt::NonModal);
    if (!dialog->testAttribute(Qt::WA_Moved))
        centreOnScreen(*dialog);
    dialog->show();
}

void bringForward(QWidget& window) {
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (QWindow* handle = window.windowHandle())
        handle->setProperty("_q_showWithoutActivating", {});
    showRestored(window);
    window.activateWindow();
}

void showWithoutFocus(QWidget& window) {
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt passes the attribute on only when it creates the window.
    if (QWindow* handle = window.windowHandle())
        handle->setProperty("_q_showWithoutActivating", true);
    showRestored(window);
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
