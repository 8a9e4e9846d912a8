#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// For the platform's own requests to the X server.
inline namespace platform {

/// Null unless our windows are X11's. Qt's off-screen platform has the interface too, but no connection.
inline xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
auto ownReply(Reply* reply) {
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

inline xcb_atom_t atomNamed(xcb_connection_t* connection, QByteArrayView name) {
    const xcb_intern_atom_cookie_t request = xcb_intern_atom(connection, 0, name.size(), name.data());
    const auto reply = ownReply(xcb_intern_atom_reply(connection, request, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

/// Whether the left button is down on the X server now, and not only in the events that have reached us so
/// far. A window manager that is handed a drag whose button has already come up carries the window along
/// until the next click. True where there is no X server to ask.
inline bool isLeftButtonDown() {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return true;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto reply =
        ownReply(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    return reply && (reply->mask & XCB_BUTTON_MASK_1) != 0;
}

} // namespace platform
