#include "platform/ui/window_mover.h"

#include "platform/ui/system_drag.h"
#include "platform/ui/x11.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <chrono>
#include <optional>
#include <utility>

inline namespace platform {
namespace {

constexpr int keyboardStep = 8;
/// Short enough that the window is where the button came up before the user looks for it.
constexpr std::chrono::milliseconds buttonWatchInterval{20};

/// Hands the window to the window manager once the pointer has gone past the drag distance, so that its
/// snapping and edge resistance apply. Until then the press may still be a click or the first half of a
/// double click. Once the window manager has the move, the window is where it puts it, whatever movement
/// still reaches the window; where no window manager takes it, the window follows the pointer itself.
///
/// A window manager that is busy may get the request only after the button has come up, or after the
/// pointer's last movement, and then leaves the window where it was handed over, or where it stood before if
/// it had not got to that either. Neither the release nor that movement need reach the window, which the
/// pointer has left by then; so until the button is up the window watches it, and a window that the window
/// manager has not moved is put where the button came up. What the window manager has done is asked of the
/// X server, since the news of a last move, to the screen's edge say, may not have reached the window yet.
class DragMover : public QObject {
public:
    DragMover(QWidget* handle, Qt::MouseButton button, Qt::KeyboardModifiers keys)
        : QObject(handle), m_handle(handle), m_button(button), m_keys(keys) {
        m_buttonWatch.setInterval(buttonWatchInterval);
        connect(&m_buttonWatch, &QTimer::timeout, this, [this] {
            if (!isLeftButtonDown())
                finishAt(QCursor::pos());
        });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (!event->isSinglePointEvent())
            return false;
        const auto* mouse = static_cast<QSinglePointEvent*>(event);
        const QPoint pointer = mouse->globalPosition().toPoint();
        if (!mouse->buttons().testFlag(m_button))
            finishAt(pointer);
        else if (event->type() == QEvent::MouseButtonPress && mouse->button() == m_button &&
                 (mouse->modifiers() & m_keys) == m_keys)
            m_drag =
                Drag{pointer, pointer - m_handle->window()->pos(), m_handle->window()->geometry().topLeft()};
        else if (event->type() == QEvent::MouseMove && m_drag)
            follow(pointer);
        return false;
    }

private:
    struct Drag {
        QPoint press;
        /// Where the window is held, from its corner.
        QPoint grip;
        /// Where its inside stood at the press, and where it was to stand when it was handed over.
        QPoint pressedAt;
        QPoint handedOverAt;
        bool hasBegun = false;
        /// The window manager moves the window from here on.
        bool isWindowManagers = false;
    };

    /// The button is up. A window that the window manager has not moved goes where the pointer is.
    void finishAt(QPoint pointer) {
        m_buttonWatch.stop();
        const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
        if (!drag || !drag->isWindowManagers)
            return;
        const std::optional<QPoint> place = serverPlaceOf(*m_handle->window());
        const auto isNear = [&place](QPoint other) { return (*place - other).manhattanLength() <= 1; };
        if (place && (isNear(drag->handedOverAt) || isNear(drag->pressedAt)))
            m_handle->window()->move(pointer - drag->grip);
    }

    void follow(QPoint pointer) {
        const bool isStill = !m_drag->hasBegun &&
                             (pointer - m_drag->press).manhattanLength() < QApplication::startDragDistance();
        if (isStill || m_drag->isWindowManagers)
            return;
        QWidget* window = m_handle->window();
        // The frame, if any, around the inside.
        const QPoint frame = window->geometry().topLeft() - window->pos();
        window->move(pointer - m_drag->grip);
        // The window manager is told of a move held by the left button, so it waits for that button's
        // release.
        if (std::exchange(m_drag->hasBegun, true) || m_button != Qt::LeftButton ||
            !handDragToWindowManager(*window, pointer))
            return;
        m_drag->isWindowManagers = true;
        m_drag->handedOverAt = pointer - m_drag->grip + frame;
        if (x11Connection())
            m_buttonWatch.start();
    }

    QWidget* m_handle;
    Qt::MouseButton m_button;
    Qt::KeyboardModifiers m_keys;
    std::optional<Drag> m_drag;
    QTimer m_buttonWatch;
};

/// Holds the mouse and the keyboard for the length of one Move command.
class MoveTracker : public QObject {
public:
    explicit MoveTracker(QWidget* window)
        : QObject(window), m_window(window), m_start(window->pos()), m_position(m_start),
          m_wasTracking(window->hasMouseTracking()) {
        m_pointer = window->geometry().center();
        QCursor::setPos(m_pointer);
        window->setMouseTracking(true);
        window->installEventFilter(this);
        window->grabMouse(Qt::SizeAllCursor);
        window->grabKeyboard();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove:
            follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::KeyPress:
            press(static_cast<QKeyEvent*>(event)->key());
            return true;
        case QEvent::ShortcutOverride:
            event->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            return true;
        case QEvent::MouseButtonRelease:
            finish();
            return true;
        case QEvent::Hide:
            finish();
            return false;
        default:
            return false;
        }
    }

private:
    void follow(QPoint pointer) {
        moveBy(pointer - m_pointer);
        m_pointer = pointer;
    }

    void moveBy(QPoint distance) {
        m_position += distance;
        m_window->move(m_position);
    }

    void press(int key) {
        const int right = (key == Qt::Key_Right) - (key == Qt::Key_Left);
        const int down = (key == Qt::Key_Down) - (key == Qt::Key_Up);
        moveBy(key == Qt::Key_Escape ? m_start - m_position : QPoint(right, down) * keyboardStep);
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            finish();
    }

    void finish() {
        m_window->removeEventFilter(this);
        m_window->releaseKeyboard();
        m_window->releaseMouse();
        m_window->setMouseTracking(m_wasTracking);
        deleteLater();
    }

    QWidget* m_window;
    QPoint m_start;
    QPoint m_position;
    QPoint m_pointer;
    bool m_wasTracking;
};

} // namespace

void moveWindowByDragging(QWidget* handle, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    handle->installEventFilter(new DragMover(handle, button, keys));
}

void beginMove(QWidget* window) {
    new MoveTracker(window);
}

} // namespace platform
