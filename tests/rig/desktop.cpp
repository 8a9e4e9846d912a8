/*
 * Runs a virtual X server with a window manager on it, and works them mostly through command-line
 * tools. The constructor starts the server first, because the window manager and the tools need
 * the display number that it reports. Queries start a tool anew each time and read what it prints,
 * so no state of a window is kept between calls. Window ids are compared as text, which is why
 * those read from xprop are brought to the decimal form that xdotool prints. The waiting methods
 * repeat such queries until the answer fits, and throw when it does not come.
 */
#include "tests/rig/desktop.h"

#include "tests/rig/wait.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <X11/Xlib.h>

#include <csignal>

namespace rig {
namespace {

// The start of an xdotool command line; the callers append further commands, which xdotool then
// carries out in order within one run.
QStringList moveTo(QPoint point) {
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

/// xdotool takes a POSIX expression, in which QRegularExpression::escape() would escape too much.
QString exactly(QString text) {
    // The replacement is a literal backslash followed by the reference \1, so "a.b" becomes
    // "^a\.b$". Without the anchors, a search would also find longer titles that contain this one.
    return '^' + text.replace(QRegularExpression(R"(([\\^$.|?*+()\[\]{}]))"), R"(\\1)") + '$';
}

} // namespace

QString nameOf(WindowManager manager) {
    return manager == WindowManager::openbox ? "openbox" : "xfwm4";
}

// With -displayfd 1 the server picks a free display number itself and prints it once it accepts
// clients. The line "99" thus means both that it is ready and that the display is ":99", and
// desktops can run side by side.
Desktop::Desktop(QSize size, WindowManager manager, const QString& openboxConfig) {
    m_server.launch("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-dpi", "96", "-screen", "0",
                             QString("%1x%2x24").arg(size.width()).arg(size.height())});
    waitOrThrow([this] { return m_server.canReadLine(); }, "the X server");
    m_display = ':' + m_server.readLine().trimmed();
    m_windowManager.setVariable("DISPLAY", m_display);
    if (manager == WindowManager::openbox)
        startOpenbox(openboxConfig);
    else
        startXfwm4();
}

void Desktop::startOpenbox(const QString& config) {
    // Openbox announces itself before it is ready, and loses windows that come in between.
    // It runs its start-up command when it really is.
    const QString ready = m_folder.filePath("ready");
    QStringList options = {"--sm-disable", "--startup", "touch " + ready};
    if (!config.isEmpty())
        options << "--config-file" << config;
    m_windowManager.launch("openbox", options);
    waitOrThrow([&ready] { return QFile::exists(ready); }, "the window manager");
}

void Desktop::startXfwm4() {
    // It keeps its settings in a service that it reaches on the session bus: a bus of its own, and settings
    // in a folder of its own, start it with the defaults every time.
    m_sessionBus.launch("dbus-daemon", {"--session", "--nofork", "--print-address=1",
                                        "--address=unix:dir=" + m_folder.path()});
    waitOrThrow([this] { return m_sessionBus.canReadLine(); }, "the session bus");
    // The bus prints its address as its first line. The window manager must have it before it is
    // launched, as a running process does not see later changes to its variables.
    m_windowManager.setVariable("DBUS_SESSION_BUS_ADDRESS", m_sessionBus.readLine().trimmed());
    m_windowManager.setVariable("XDG_CONFIG_HOME", m_folder.filePath("config"));
    m_windowManager.setVariable("NO_AT_BRIDGE", "1");
    m_windowManager.launch("xfwm4", {"--compositor=off", "--sm-client-disable"});
    // It marks the root window when it has taken over the screen.
    waitOrThrow(
        [this] {
            // While the property is unset, xprop prints a message without a "#"; once it is set,
            // the line reads "window id # 0x...".
            return run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains('#');
        },
        "the window manager");
}

void Desktop::stopServer() {
    m_server.terminate();
    m_server.waitForFinished();
}

void Desktop::pauseWindowManager() const {
    m_windowManager.sendSignal(SIGSTOP);
}

void Desktop::resumeWindowManager() const {
    m_windowManager.sendSignal(SIGCONT);
}

void Desktop::waitUntilPointerIsFree() const {
    Display* display = XOpenDisplay(m_display.toLocal8Bit().constData());
    if (!display)
        throw std::runtime_error("cannot reach the X server");
    // The result is true when our own grab succeeded, which means that the pointer was free.
    const auto isFree = [display] {
        // A grab of our own succeeds only where nobody else has one; it is let go of at once.
        const bool isGrabbed = XGrabPointer(display, DefaultRootWindow(display), False, 0, GrabModeAsync,
                                            GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
        // This does nothing if the grab failed, since a client can only let go of its own.
        XUngrabPointer(display, CurrentTime);
        // Without this the release could stay in Xlib's buffer, and this connection would itself
        // hold the pointer.
        XSync(display, False);
        return isGrabbed;
    };
    // The result is kept so that the connection is closed before the throw as well.
    const bool wasFreed = waitUntil(isFree);
    XCloseDisplay(display);
    if (!wasFreed)
        throw std::runtime_error("gave up waiting for the pointer to be let go of");
}

// The exit code is not looked at: a tool that fails yields whatever it printed to standard output,
// often nothing. Trimming takes off the final line break, so that an id printed alone can be
// compared directly.
QString Desktop::run(const QString& program, const QStringList& arguments) const {
    ChildProcess process;
    process.setVariable("DISPLAY", m_display);
    process.launch(program, arguments);
    process.waitForFinished(60'000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QList<WindowId> Desktop::search(const QStringList& criteria) const {
    // xdotool prints one id to a line; skipping empty parts makes no output an empty list rather
    // than a list with one empty id.
    return run("xdotool", QStringList{"search", "--onlyvisible"} + criteria).split('\n', Qt::SkipEmptyParts);
}

QList<WindowId> Desktop::windows(const QString& title) const {
    return search({"--name", exactly(title)});
}

WindowId Desktop::waitForWindow(const QString& title) const {
    QList<WindowId> found;
    // The condition also stores what it found, so the window returned is from the very search that
    // ended the wait.
    waitOrThrow([&] { return !(found = windows(title)).isEmpty(); }, "the window " + title);
    return found.first();
}

void Desktop::waitUntilGone(const QString& title) const {
    waitOrThrow([&] { return windows(title).isEmpty(); }, "the end of the window " + title);
}

// The count must match exactly, so 0 waits until all menus are closed. The id of the manager's own
// window comes from xprop in hexadecimal, and base 0 lets the conversion follow the prefix:
// "0x200003" becomes "2097155", as search() would list it.
void Desktop::waitForMenus(int count) const {
    // Xfwm4 maps the window that tells its clients that it runs unmanaged, as menus are, and out of sight.
    const QString managerWindow = QString::number(run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"})
                                                      .section('#', 1)
                                                      .trimmed()
                                                      .toULongLong(nullptr, 0));
    // Menus bypass the window manager, which shows as override redirect. Tooltips do so too, and
    // only their type tells them apart.
    const auto isMenu = [&](const WindowId& window) {
        return window != managerWindow &&
               run("xwininfo", {"-id", window}).contains("Override Redirect State: yes") &&
               !property(window, "_NET_WM_WINDOW_TYPE").contains("TOOLTIP");
    };
    waitOrThrow(
        [&] {
            return std::ranges::count_if(search({"--class", "."}), isMenu) == count;
        },
        QString("%1 open menus").arg(count));
}

void Desktop::waitForFocus(const WindowId& window) const {
    // Not waitOrThrow(), because the message names the window that has the focus at the end of the
    // wait.
    if (!waitUntil([&] { return activeWindow() == window; }))
        throw std::runtime_error(QString("gave up waiting for the focus on %1, which is with %2")
                                     .arg(property(window, "WM_NAME"), property(activeWindow(), "WM_NAME"))
                                     .toStdString());
}

QRect Desktop::geometry(const WindowId& window) const {
    const QString facts = run("xwininfo", {"-id", window});
    const auto number = [&facts](const QString& label) {
        // The first match counts, and upper and lower case differ, so "Width" does not hit "Border
        // width". The sign is needed for windows that reach past the left or upper edge. A label
        // that is not found gives 0, so a window that has vanished has an empty rectangle.
        return QRegularExpression(label + R"(: +(-?\d+))").match(facts).captured(1).toInt();
    };
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
            number("Height")};
}

QString Desktop::property(const WindowId& window, const QString& name) const {
    return run("xprop", {"-id", window, name});
}

WindowId Desktop::activeWindow() const {
    return run("xdotool", {"getactivewindow"});
}

QList<WindowId> Desktop::stackingOf(const WindowId& window) const {
    // "_NET_WM_PID(CARDINAL) = 1234", "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400003, 0x600007"
    const auto numbers = [this](const QStringList& arguments) {
        // Only what follows the first "=" or "#" is searched, so that digits in a property's name
        // are not taken for values. The hexadecimal pattern has to come first, or "0x400003" would
        // be read as 0 and 400003; as it is, it becomes "4194307".
        const QString values = run("xprop", arguments).section(QRegularExpression("[=#]"), 1);
        QList<WindowId> found;
        for (const QRegularExpressionMatch& number :
             QRegularExpression(R"(0x[0-9a-f]+|\d+)").globalMatch(values))
            found.append(QString::number(number.captured().toULongLong(nullptr, 0)));
        return found;
    };
    const QString program = numbers({"-id", window, "_NET_WM_PID"}).value(0);
    QList<WindowId> stacking;
    // The window manager lists its windows from the bottom up, and the loop keeps that order, on
    // which isOnTop() and waitUntilInFront() rely.
    for (const WindowId& other : numbers({"-root", "_NET_CLIENT_LIST_STACKING"})) {
        const QString state = property(other, "_NET_WM_STATE");
        if (numbers({"-id", other, "_NET_WM_PID"}).value(0) == program &&
            !state.contains("_NET_WM_STATE_ABOVE") && !state.contains("_NET_WM_STATE_HIDDEN"))
            stacking.append(other);
    }
    return stacking;
}

// A window that is hidden or kept above is left out of the list, so the answer for it is false.
bool Desktop::isOnTop(const WindowId& window) const {
    const QList<WindowId> stacking = stackingOf(window);
    return !stacking.isEmpty() && stacking.last() == window;
}

void Desktop::waitUntilInFront(const WindowId& window) const {
    QList<WindowId> stacking;
    WindowId active;
    // The last answers are kept outside the check, so that the message below describes the state
    // that was found wanting.
    const auto isInFront = [&] {
        active = activeWindow();
        stacking = stackingOf(window);
        // On an empty list the index is -1, for which value() returns an empty id instead of
        // failing as last() would.
        return active == window && stacking.value(stacking.size() - 1) == window;
    };
    if (waitUntil(isInFront))
        return;
    QStringList titles;
    // xprop prints the name, "=" and the quoted title; the part from the first "=" on keeps a
    // title whole even if it has such a sign in it.
    for (const WindowId& other : std::as_const(stacking))
        titles.append(property(other, "_NET_WM_NAME").section('=', 1).trimmed() + ' ' + other);
    throw std::runtime_error(
        QString("%1 is not in front: the keyboard is with %2, and from the bottom up stand %3")
            .arg(property(window, "_NET_WM_NAME").section('=', 1).trimmed() + ' ' + window,
                 property(active, "_NET_WM_NAME").section('=', 1).trimmed() + ' ' + active, titles.join(", "))
            .toStdString());
}

void Desktop::click(QPoint point, int button) const {
    run("xdotool", moveTo(point) << "click" << QString::number(button));
}

// The button stays down in the X server between the runs. The pointer goes by way of the middle,
// so from (10, 20) to (110, 60) the program is sent a move to (60, 40) before the last one.
void Desktop::drag(QPoint from, QPoint to, int button) const {
    run("xdotool", moveTo(from) << "mousedown" << QString::number(button));
    run("xdotool", moveTo((from + to) / 2));
    run("xdotool", moveTo(to));
    run("xdotool", {"mouseup", QString::number(button)});
}

void Desktop::press(const QString& keys) const {
    run("xdotool", QStringList{"key"} + keys.split(' '));
}

void Desktop::type(const QString& text) const {
    // The "--" ends the options, so that text which begins with a hyphen is typed too.
    run("xdotool", {"type", "--", text});
}

void Desktop::close(const WindowId& window) const {
    // With -i the argument is taken as an id, not as a title. This only asks, so the window may
    // still be there on return; waitUntilGone() waits for its end.
    run("wmctrl", {"-i", "-c", window});
}

} // namespace rig
