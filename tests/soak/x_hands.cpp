/*
 * Sends key presses and clicks to an X display and reads back the state of its windows, all over
 * one connection opened in the constructor. Input is queued through XTEST and flushed, and sync()
 * waits until the server has processed it. Windows are found by walking the tree from the root and
 * matching a process id property; an id found so can go to answersPing(), which sends a message
 * and waits for its echo on the root window. Queries about windows that may vanish run with a
 * silent Xlib error handler, which holds for the whole process while it is set.
 */
#include "tests/soak/x_hands.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <stdexcept>

namespace soak {

XHands::XHands(const QString& display) : m_display(XOpenDisplay(qPrintable(display))) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (m_display == nullptr || !XTestQueryExtension(m_display, &event, &error, &major, &minor))
        throw std::runtime_error("no XTEST on the display " + display.toStdString());
    m_root = DefaultRootWindow(m_display);
    // Qt sends the answer to a ping to those who follow the root window's own structure.
    XSelectInput(m_display, m_root, StructureNotifyMask);
}

XHands::~XHands() {
    XCloseDisplay(m_display);
}

unsigned long XHands::atom(const char* name) const {
    return XInternAtom(m_display, name, False);
}

QByteArray XHands::property(unsigned long window, const char* name, unsigned long type, int format,
                            long length) const {
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    QByteArray value;
    // The length counts 32-bit units whatever the format. A property of another type comes back
    // with a count of zero, which leaves the value empty.
    if (XGetWindowProperty(m_display, window, atom(name), 0, length, False, type, &actualType, &actualFormat,
                           &count, &left, &data) == Success &&
        data != nullptr && actualFormat == format) {
        // Xlib hands 32-bit items over as longs.
        const qsizetype itemSize = format == 32 ? qsizetype(sizeof(long)) : format / 8;
        value = QByteArray(reinterpret_cast<const char*>(data), qsizetype(count) * itemSize);
    }
    XFree(data);
    return value;
}

qint64 XHands::pidOf(unsigned long window) const {
    const QByteArray pid = property(window, "_NET_WM_PID", XA_CARDINAL, 32, 1);
    return pid.size() == sizeof(long)
               ? static_cast<qint64>(*reinterpret_cast<const unsigned long*>(pid.data()))
               : 0;
}

QString XHands::titleOf(unsigned long window) const {
    // 256 units make 1024 bytes, and a longer title is cut there.
    return QString::fromUtf8(property(window, "_NET_WM_NAME", atom("UTF8_STRING"), 8, 256));
}

QRect XHands::titleBarOf(unsigned long window, const QRect& place) const {
    // Left, right, top, bottom.
    const QByteArray extents = property(window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 32, 4);
    if (extents.size() != 4 * qsizetype(sizeof(long)))
        return {};
    const int top = static_cast<int>(reinterpret_cast<const unsigned long*>(extents.data())[2]);
    // A top edge of 4 pixels or less counts as a plain border. With the window at y 100 and a top
    // of 24, the bar covers y 76 to 99.
    return top > 4 ? QRect(place.x(), place.y() - top, place.width(), top) : QRect();
}

QString XHands::focusedTitle() const {
    ::Window focus = 0;
    int revert = 0;
    // The focused window may go before its title is read, and Xlib's default handler would then
    // end the process. The sync below brings in late errors before the old handler returns.
    const auto previous = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    XGetInputFocus(m_display, &focus, &revert);
    const QString title = focus == PointerRoot || focus == None ? QString() : titleOf(focus);
    XSync(m_display, False);
    XSetErrorHandler(previous);
    return title;
}

/// Openbox puts a managed window into a frame of its own, a popup lies on the root window itself.
void XHands::findWindows(unsigned long window, bool isPopup, int depth, qint64 pid,
                         QList<Window>& found) const {
    XWindowAttributes attributes{};
    // A window is viewable when it and its ancestors are mapped, so a hidden branch can be skipped
    // whole.
    if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.map_state != IsViewable)
        return;
    // Decided at the root's direct children, the root being depth 0, and handed down unchanged to
    // what lies inside them.
    if (depth == 1)
        isPopup = attributes.override_redirect != 0;
    if (pidOf(window) == pid) {
        int x = 0;
        int y = 0;
        ::Window child = 0;
        // The attributes give a position relative to the parent, which may be a frame, so the
        // origin is translated to the root.
        XTranslateCoordinates(m_display, window, m_root, 0, 0, &x, &y, &child);
        const QRect place(x, y, attributes.width, attributes.height);
        found.append(
            {window, place, isPopup ? QRect() : titleBarOf(window, place), isPopup, titleOf(window)});
        // The descent ends at a match, so child windows inside it are not listed separately.
        return;
    }
    if (depth == 3)
        return;
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, window, &root, &parent, &children, &count))
        return;
    // The server lists children from bottom to top, which gives the result its stacking order.
    for (unsigned int index = 0; index < count; ++index)
        findWindows(children[index], isPopup, depth + 1, pid, found);
    XFree(children);
}

QList<XHands::Window> XHands::windowsOf(qint64 pid) const {
    QList<Window> found;
    // A window that goes while it is looked at is not an error.
    const auto previous = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    findWindows(m_root, false, 0, pid, found);
    XSync(m_display, False);
    XSetErrorHandler(previous);
    return found;
}

void XHands::press(const char* key, const QList<const char*>& modifiers) const {
    const auto send = [this](const char* name, bool isDown) {
        // This finds the key that bears the symbol and adds no Shift: on a US layout "plus"
        // presses the same key as "equal".
        const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(name));
        if (code == 0)
            throw std::runtime_error(std::string("no key ") + name);
        XTestFakeKeyEvent(m_display, code, isDown ? True : False, CurrentTime);
    };
    for (const char* modifier : modifiers)
        send(modifier, true);
    send(key, true);
    send(key, false);
    for (qsizetype index = modifiers.size() - 1; index >= 0; --index)
        send(modifiers[index], false);
    XFlush(m_display);
}

void XHands::click(QPoint point, int button, int count) const {
    // Screen -1 stands for the one the pointer is on.
    XTestFakeMotionEvent(m_display, -1, point.x(), point.y(), CurrentTime);
    // No delay is asked for between the clicks, so that two of them fall within the double-click
    // time.
    for (int time = 0; time < count; ++time) {
        XTestFakeButtonEvent(m_display, button, True, CurrentTime);
        XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    }
    XFlush(m_display);
}

void XHands::sync() const {
    XSync(m_display, False);
}

bool XHands::answersPing(unsigned long window, std::chrono::milliseconds limit) {
    // Our own pings are told from the window manager's by their time stamps, which count down from the top.
    const long stamp = 0x7fffffff - ++m_pings;
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = atom("WM_PROTOCOLS");
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(atom("_NET_WM_PING"));
    ping.xclient.data.l[1] = stamp;
    ping.xclient.data.l[2] = static_cast<long>(window);
    const auto previous = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    // With an empty event mask the message goes to the client that created the window.
    XSendEvent(m_display, window, False, NoEventMask, &ping);
    XSync(m_display, False);
    XSetErrorHandler(previous);

    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Xlib may already have read events off the socket into its queue, where poll would not
        // see them, so the queue is emptied before each wait. Late answers to earlier pings carry
        // another stamp and are dropped here.
        while (XPending(m_display) > 0) {
            XEvent event{};
            XNextEvent(m_display, &event);
            if (event.type == ClientMessage && event.xclient.data.l[1] == stamp &&
                event.xclient.data.l[0] == ping.xclient.data.l[0])
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Checked after the queue is emptied, so an answer that is already in still counts when
        // the limit has just run out.
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        ::poll(&connection, 1, static_cast<int>(std::min<long>(left.count(), 1000)));
    }
}

} // namespace soak
