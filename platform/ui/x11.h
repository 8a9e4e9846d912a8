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

} // namespace platform
