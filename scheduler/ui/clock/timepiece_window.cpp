/*
 * Gives its derived windows dragging, saving and a close that is only announced. A derived class
 * calls readSection first, which decides whether store may write, and store then collects the
 * state through writeState.
 */
#include "scheduler/ui/clock/timepiece_window.h"

#include "platform/ui/window_mover.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

#include <QCloseEvent>

namespace tkrapim {

TimepieceWindow::TimepieceWindow(const QString& title, const QString& artwork)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(title);
    setAccessibleName(title);
    setWindowIcon(tkraall::artwork(artwork));
    // The right button acts when it comes up.
    setContextMenuPolicy(Qt::PreventContextMenu);
    keepOutOfTaskList(*this);
    moveWindowByDragging(this);

    m_cameToRest.setSingleShot(true);
    m_cameToRest.setInterval(std::chrono::seconds(1));
    connect(&m_cameToRest, &QTimer::timeout, this, &TimepieceWindow::store);
}

void TimepieceWindow::store() {
    // A save that is still waiting for the timer is covered by this one.
    m_cameToRest.stop();
    if (!m_wasReadable)
        return;
    ProfileChanges changes;
    writeState(changes);
    tkraall::remember(changes);
}

ProfileSection TimepieceWindow::readSection(const QString& name) {
    Status status;
    ProfileSection section = tkraall::settings().section(name, &status);
    m_wasReadable = tkraall::reportOnce(status);
    return section;
}

void TimepieceWindow::closeEvent(QCloseEvent* event) {
    // The window stays alive, so that its owner can still store its state before deleting it.
    event->ignore();
    emit closeRequested();
}

void TimepieceWindow::moveEvent(QMoveEvent*) {
    // Each move starts the second again, so a drag is saved once, after it has ended.
    if (isVisible())
        m_cameToRest.start();
}

} // namespace tkrapim
