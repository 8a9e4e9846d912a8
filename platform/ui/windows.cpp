#include "platform/ui/windows.h"

#include "platform/ui/event_hook.h"
#include "platform/ui/placement.h"

#include <QApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

inline namespace platform {
namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, QByteArrayView name) {
    const xcb_intern_atom_cookie_t request = xcb_intern_atom(connection, 0, name.size(), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, request, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void showRestored(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
}

} // namespace

void openDialog(QDialog* dialog) {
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
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    // Qt::Tool would do it too, but ties the window to the others, and some desktops hide it with them.
    // The window manager forgets the state whenever the window is hidden.
    hookEvent(&window, QEvent::Show, [&window, connection = x11->connection()](QEvent* event) {
        if (!event->spontaneous()) {
            static const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE");
            static const xcb_atom_t skipTaskbar = atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR");
            xcb_change_property(connection, XCB_PROP_MODE_APPEND, window.winId(), state, XCB_ATOM_ATOM, 32, 1,
                                &skipTaskbar);
        }
        return false;
    });
}

} // namespace platform
