#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <chrono>

using Display = struct _XDisplay;

namespace soak {

/// A user's keyboard and mouse on an X server, sent straight through the XTEST extension so that a step costs
/// no process of its own, and what the soak needs to know of one program's windows.
class XHands {
public:
    explicit XHands(const QString& display);
    ~XHands();
    XHands(const XHands&) = delete;
    XHands& operator=(const XHands&) = delete;

    struct Window {
        unsigned long id = 0;
        /// On the screen, without the window manager's frame.
        QRect place;
        /// The title bar that the window manager gives it, or none.
        QRect titleBar;
        /// A menu or a tooltip, which the window manager does not manage.
        bool isPopup = false;
        QString title;
    };
    /// The windows on the screen that belong to the process, in stacking order.
    QList<Window> windowsOf(qint64 pid) const;

    /// The title of the window that has the keyboard, for the record of a step.
    QString focusedTitle() const;

    /// Presses and releases a key by its X name ("a", "Return", "F5"), holding the modifiers down meanwhile.
    void press(const char* key, const QList<const char*>& modifiers = {}) const;
    /// Buttons as X counts them: 1 left, 2 middle, 3 right. A count of 2 is a double click.
    void click(QPoint point, int button, int count = 1) const;
    /// Waits until the server has taken all input sent so far.
    void sync() const;

    /// Whether the window's event loop answers a ping within the limit. Every Qt window answers one.
    bool answersPing(unsigned long window, std::chrono::milliseconds limit);

private:
    unsigned long atom(const char* name) const;
    /// The value of a window's property, empty where it has none of that type and format.
    QByteArray property(unsigned long window, const char* name, unsigned long type, int format,
                        long length) const;
    qint64 pidOf(unsigned long window) const;
    QString titleOf(unsigned long window) const;
    QRect titleBarOf(unsigned long window, const QRect& place) const;
    void findWindows(unsigned long window, bool isPopup, int depth, qint64 pid, QList<Window>& found) const;

    Display* m_display = nullptr;
    unsigned long m_root = 0;
    long m_pings = 0;
};

} // namespace soak
