#include "scheduler/ui/views/view_frame.h"

#include "platform/ui/placement.h"
#include "scheduler/ui/views/view_style.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>

namespace tkrapim {

ViewFrame::ViewFrame(QWidget* view, Qt::Alignment corner, std::optional<QSize> storedSize)
    : QMdiSubWindow(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinMaxButtonsHint),
      m_corner(corner), m_storedSize(storedSize) {
    auto* style = new ViewStyle;
    style->setParent(this);
    setStyle(style);
    setWidget(view);
    setWindowIcon(view->windowIcon());

    // "Stay on Top", the only item that can be ticked, would keep the other views from coming forward. Hiding
    // it is not enough: the frame shows it again whenever the view is minimised, maximised or restored.
    for (QAction* item : systemMenu()->actions()) {
        if (item->isCheckable())
            systemMenu()->removeAction(item);
    }
    QAction* closeItem = systemMenu()->actions().constLast();
    closeItem->setEnabled(false);
    closeItem->setShortcuts(QList<QKeySequence>());
}

void ViewFrame::placeIn(QSize area, QSize share) {
    if (isMinimized())
        moveToCorner(area);
    if (!isInNormalState(*this) || area == m_area)
        return;

    share = share.expandedTo(minimumSizeHint());
    if (!m_area.isValid())
        resize(m_takesShare ? share
                            : m_storedSize.value_or(share).boundedTo(area).expandedTo(minimumSizeHint()));
    else if (size() == m_share)
        resize(share);
    m_area = area;
    m_share = share;
    moveToCorner(area);
}

void ViewFrame::takeShare() {
    m_takesShare = true;
}

void ViewFrame::moveToCorner(QSize area) {
    const QPoint corner = QStyle::alignedRect(Qt::LeftToRight, m_corner, size(), QRect({}, area)).topLeft();
    // The title bar stays within reach in a window that is too small for the view.
    move(std::max(corner.x(), 0), std::max(corner.y(), 0));
}

void ViewFrame::bringForward() {
    showNormal();
    mdiArea()->setActiveSubWindow(this);
    raise();
    widget()->setFocus();
}

std::optional<QSize> ViewFrame::sizeToRemember() const {
    if (!isInNormalState(*this) || (size() == m_share && (m_takesShare || !isInNormalState(*window()))))
        return std::nullopt;
    return size();
}

void ViewFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace tkrapim
