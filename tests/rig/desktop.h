#pragma once

#include "tests/rig/child_process.h"
#include "tests/rig/qt_values.h"

#include <QRect>
#include <QTemporaryDir>

namespace rig {

/// An X11 window's id, as the X tools take it.
using WindowId = QString;

/// Two window managers that stack and pass the keyboard each in its own way.
enum class WindowManager { openbox, xfwm4 };
QString nameOf(WindowManager manager);

/// An X server with a window manager, private to one test, and a user's hands to work it.
/// Whatever is waited for in vain fails the test by throwing.
class Desktop {
public:
    /// Openbox takes its settings from `openboxConfig` if one is given, else from the system's.
    explicit Desktop(QSize size = {1280, 1024}, WindowManager manager = WindowManager::openbox,
                     const QString& openboxConfig = {});

    const QString& display() const { return m_display; }
    /// Ends the X server under its clients.
    void stopServer();
    /// Stops the window manager where it is, as a busy machine may, and lets it go on; requests that come
    /// meanwhile wait for it.
    void pauseWindowManager() const;
    void resumeWindowManager() const;
    /// Waits until no client holds the pointer, as a program does from a press of a button until it lets go.
    void waitUntilPointerIsFree() const;

    /// The windows on the screen that have exactly this title.
    QList<WindowId> windows(const QString& title) const;
    WindowId waitForWindow(const QString& title) const;
    void waitUntilGone(const QString& title) const;
    /// Waits until that many menus and submenus are open.
    void waitForMenus(int count = 1) const;
    /// Waits until the window has the keyboard.
    void waitForFocus(const WindowId& window) const;

    /// Without the window manager's frame.
    QRect geometry(const WindowId& window) const;
    /// What xprop says of one property.
    QString property(const WindowId& window, const QString& name) const;
    WindowId activeWindow() const;
    /// Waits until the window has the keyboard and stands above every other window of its program that is
    /// not kept above the rest, as the window manager says.
    void waitUntilInFront(const WindowId& window) const;
    /// The windows of one program that are on the screen and not kept above, from the bottom up.
    QList<WindowId> stackingOf(const WindowId& window) const;
    /// Whether the window stands above every other window of its program that is not kept above the rest.
    bool isOnTop(const WindowId& window) const;

    // Buttons are counted as X does: 1 is left, 2 middle, 3 right.
    void click(QPoint point, int button = 1) const;
    void drag(QPoint from, QPoint to, int button = 1) const;
    /// Keys by xdotool's names, with blanks between: "ctrl+n Tab Return".
    void press(const QString& keys) const;
    void type(const QString& text) const;
    /// Asks it to close, as its title bar's button would.
    void close(const WindowId& window) const;

    /// Runs an X client to its end and returns what it printed.
    QString run(const QString& program, const QStringList& arguments) const;

private:
    QList<WindowId> search(const QStringList& criteria) const;

    void startOpenbox(const QString& config);
    void startXfwm4();

    ChildProcess m_server;
    ChildProcess m_sessionBus;
    ChildProcess m_windowManager;
    QTemporaryDir m_folder;
    QString m_display;
};

} // namespace rig
