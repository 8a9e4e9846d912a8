#include "platform/ui/window_sizer.h"

#include "platform/ui/system_drag.h"

#include <QMouseEvent>

inline namespace platform {
namespace {

constexpr int edgeWidth = 4;
/// How far a corner reaches along its two edges.
constexpr int cornerLength = 16;

Qt::Edges edgesWithin(int distance, QPoint point, QSize size) {
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < distance);
    edges.setFlag(Qt::RightEdge, point.x() >= size.width() - distance);
    edges.setFlag(Qt::TopEdge, point.y() < distance);
    edges.setFlag(Qt::BottomEdge, point.y() >= size.height() - distance);
    return edges;
}

Qt::Edges edgesAt(QPoint point, QSize size) {
    const Qt::Edges near = edgesWithin(cornerLength, point, size);
    // The lower right corner is where people look for a grip, so all of it is one.
    const bool isGrip = near == (Qt::RightEdge | Qt::BottomEdge);
    return isGrip || edgesWithin(edgeWidth, point, size) ? near : Qt::Edges();
}

Qt::CursorShape pointerFor(Qt::Edges edges) {
    const bool isSide = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool isEnd = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    if (isSide && isEnd)
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                           : Qt::SizeBDiagCursor;
    if (isSide)
        return Qt::SizeHorCursor;
    return isEnd ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

class EdgeSizer : public QObject {
public:
    explicit EdgeSizer(QWidget* window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (!event->isSinglePointEvent())
            return false;
        const auto* mouse = static_cast<QSinglePointEvent*>(event);
        const QPoint pointer = mouse->globalPosition().toPoint();
        const Qt::Edges under = edgesAt(mouse->position().toPoint(), m_window->size());
        if (!mouse->buttons().testFlag(Qt::LeftButton)) {
            m_held = {};
            m_window->setCursor(pointerFor(under));
        } else if (mouse->button() == Qt::LeftButton) {
            m_held = under;
            m_grip = pointer;
            m_start = m_window->geometry();
            // The window manager's own sizing snaps to the screen's edges and to other windows. Once it has
            // the sizing, the window is what it makes it, whatever movement still reaches the window; where
            // no window manager takes it, the window follows the pointer itself.
            m_isWindowManagers = m_held && handDragToWindowManager(*m_window, pointer, m_held);
        } else if (m_held && !m_isWindowManagers && event->type() == QEvent::MouseMove) {
            m_window->setGeometry(draggedBy(pointer - m_grip));
        }
        return m_held != Qt::Edges();
    }

private:
    QRect draggedBy(QPoint distance) const {
        const QSize spare = m_start.size() - m_window->minimumSize();
        return m_start.adjusted(m_held & Qt::LeftEdge ? std::min(distance.x(), spare.width()) : 0,
                                m_held & Qt::TopEdge ? std::min(distance.y(), spare.height()) : 0,
                                m_held & Qt::RightEdge ? std::max(distance.x(), -spare.width()) : 0,
                                m_held & Qt::BottomEdge ? std::max(distance.y(), -spare.height()) : 0);
    }

    QWidget* m_window;
    Qt::Edges m_held;
    bool m_isWindowManagers = false;
    QPoint m_grip;
    QRect m_start;
};

} // namespace

void sizeWindowByEdges(QWidget* window) {
    window->setMouseTracking(true);
    window->installEventFilter(new EdgeSizer(window));
}

} // namespace platform
