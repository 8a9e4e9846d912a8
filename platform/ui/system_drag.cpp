#include "platform/ui/system_drag.h"

#include "platform/ui/x11.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

inline namespace platform {
namespace {

// What _NET_WM_MOVERESIZE asks for, and on whose behalf.
constexpr quint32 moveDirection = 8;
constexpr quint32 leftButton = 1;
constexpr quint32 fromApplication = 1;

/// The window manager's numbers for the edges and corners, clockwise from the upper left corner.
quint32 directionOf(Qt::Edges edges) {
    const bool left = edges.testFlag(Qt::LeftEdge);
    const bool right = edges.testFlag(Qt::RightEdge);
    if (edges.testFlag(Qt::TopEdge))
        return left ? 0 : right ? 2 : 1;
    if (edges.testFlag(Qt::BottomEdge))
        return left ? 6 : right ? 4 : 5;
    return left ? 7 : right ? 3 : moveDirection;
}

bool offersMoves(xcb_connection_t* connection, xcb_window_t root) {
    constexpr quint32 longest = 0x10000;
    const xcb_get_property_cookie_t request = xcb_get_property(
        connection, 0, root, atomNamed(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, longest);
    const auto reply = ownReply(xcb_get_property_reply(connection, request, nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return std::find(first, first + reply->value_len, atomNamed(connection, "_NET_WM_MOVERESIZE")) !=
           first + reply->value_len;
}

/// Where a point of the desktop lies on the X server, which counts in the screen's own pixels.
QPoint nativePoint(const QWidget& window, QPoint point) {
    const QPoint origin = window.screen()->geometry().topLeft();
    return origin + (point - origin) * window.devicePixelRatio();
}

/// The other way round.
QPoint logicalPoint(const QWidget& window, QPoint point) {
    const QPoint origin = window.screen()->geometry().topLeft();
    return origin + (point - origin) / window.devicePixelRatio();
}

} // namespace

std::optional<QPoint> serverPlaceOf(const QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window.windowHandle())
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto reply = ownReply(xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), root, 0, 0),
        nullptr));
    if (!reply)
        return std::nullopt;
    return logicalPoint(window, {reply->dst_x, reply->dst_y});
}

// Qt's own request, QWindow::startSystemMove(), is not used on X11 for two reasons. It tells the window
// manager where the pointer was at the last event, counted from where the window stands now, so a window
// that has just caught up with the pointer ends as far off as it had moved. And when the button's release
// still reaches the window, Qt cancels the move, which openbox takes as putting the window back, and the
// window manager's snapping is undone.
bool handDragToWindowManager(QWidget& window, QPoint pointer, Qt::Edges edges) {
    QWindow* handle = window.windowHandle();
    if (!handle)
        return false;
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return edges ? handle->startSystemResize(edges) : handle->startSystemMove();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (!isLeftButtonDown() || !offersMoves(connection, root))
        return false;

    const QPoint start = nativePoint(window, pointer);
    xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                       .format = 32,
                                       .window = static_cast<xcb_window_t>(window.winId()),
                                       .type = atomNamed(connection, "_NET_WM_MOVERESIZE")};
    message.data.data32[0] = static_cast<quint32>(start.x());
    message.data.data32[1] = static_cast<quint32>(start.y());
    message.data.data32[2] = directionOf(edges);
    message.data.data32[3] = leftButton;
    message.data.data32[4] = fromApplication;
    // The window manager can only take the pointer once the press no longer holds it for us.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

} // namespace platform
