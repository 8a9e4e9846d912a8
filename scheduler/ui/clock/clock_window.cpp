/*
 * Runs the clock's window from a single-shot timer that is set anew at each tick. loadSettings
 * fills m_setup, from which the size, colours, text and menu are taken, and starts the first wait,
 * so the clock stands still until it has been called. A timer tick redraws the face and emits
 * ticked, while loading the settings only redraws. The right button opens the menu when it is
 * released, or drags the window if Ctrl is held.
 */
#include "scheduler/ui/clock/clock_window.h"

#include "platform/ui/placement.h"
#include "platform/ui/window_mover.h"
#include "platform/ui/windows.h"
#include "scheduler/core/clock/clock_rules.h"
#include "tkraall.h"

#include <QKeyEvent>
#include <QScreen>

namespace tkrapim {
namespace {

/// Keeps the lower left corner, unless that would push a clock that was wholly in view over an edge.
QRect resized(const QRect& window, QSize size, const QRect& screen) {
    // A window with its top at 100 that grows from 50 to 80 pixels high gets its top at 70, as its
    // bottom stays at 149.
    QRect result(QPoint(), size);
    result.moveBottomLeft(window.bottomLeft());
    if (screen.contains(window)) {
        // The lower left corner was in view and has not moved, so only the top and right edges can
        // have gone over.
        result.moveTop(std::max(result.top(), screen.top()));
        result.moveRight(std::min(result.right(), screen.right()));
    }
    return result;
}

} // namespace

ClockWindow::ClockWindow() : TimepieceWindow("Clock", "clock") {
    setFocusPolicy(Qt::StrongFocus);
    tkraall::setHelpPanel(this, HELP_CLOCK);
    moveWindowByDragging(this, Qt::RightButton, Qt::ControlModifier);
    m_face->setObjectName("face");
    m_face->setAccessibleName("Date and time");
    connect(m_font, &StyleChooser::chosen, this, &ClockWindow::store);

    // The wait is worked out from the wall clock at every tick, so that small delays do not add
    // up.
    m_nextTick.setSingleShot(true);
    m_nextTick.setTimerType(Qt::PreciseTimer);
    connect(&m_nextTick, &QTimer::timeout, this, [this] { Timer_Update(true); });
}

void ClockWindow::loadSettings(bool applyPosition) {
    m_setup = readSettings<ClockSetup>(readSection(tkraall::clockSection));
    place(applyPosition);
    setStaysOnTop(*this, m_setup.display.bOnTop);
    m_font->setStyle({m_setup.shape.szNonDigitalFont});
    m_face->setElevation(m_setup.shape.sElevation);
    m_face->setDigital(m_setup.display.bDigital);
    showColours();
    Timer_Update(false);
}

void ClockWindow::place(bool applyPosition) {
    const QSize size = m_setup.shape.size(desktopSize().width());
    // Must come before setFixedSize, which changes geometry() and would lose the old lower left
    // corner.
    const QRect inPlace = resized(geometry(), size, screen()->availableGeometry());
    setFixedSize(size);
    m_face->resize(size);
    if (applyPosition) {
        // Without a stored position the clock goes to the lower left corner of the desktop.
        const QPoint corner = m_setup.position.value_or(QPoint(0, desktopSize().height() - size.height()));
        restorePosition(*this, corner.x(), corner.y());
    } else {
        setGeometry(inPlace);
    }
}

void ClockWindow::showColours() {
    const tkraall::ClockColours& colours = m_setup.colours;
    // Depends on whether the window is active, which is why changeEvent calls this again at each
    // change of activation.
    m_face->setColours(colourFromStored(isActiveWindow() ? colours.lForeground : colours.lDimmed),
                       colourFromStored(colours.lBackground));
}

void ClockWindow::Timer_Update(bool withChimes) {
    // One reading serves both the wait and the text, so that the two cannot fall on different
    // sides of a second.
    const QDateTime wallClock = QDateTime::currentDateTime();
    m_nextTick.start(untilNextTick(wallClock.time(), m_setup.display.sUpdate));
    const GuiDateTime now = fromDate(wallClock.date(), wallClock.time());
    m_face->setText(faceText(m_setup.display, tkraall::Date_GetString(now), tkraall::Time_GetString(now)));
    // Loading the settings ends here, since a ticked signal could set off a chime.
    if (!withChimes)
        return;
    emit ticked(now);
    if (m_setup.display.bOnTop)
        raiseUnlessMenuIsOpen(*this);
}

void ClockWindow::writeState(ProfileChanges& changes) {
    writeClockWindow(changes, m_font->style().font,
                     isInNormalState(*this) ? std::optional(storedGeometry(*this)) : std::nullopt);
}

void ClockWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange)
        showColours();
}

void ClockWindow::mousePressEvent(QMouseEvent* event) {
    // With Ctrl held the press belongs to the drag set up in the constructor, and its release must
    // not open the menu.
    m_wantsMenu = event->button() == Qt::RightButton && !event->modifiers().testFlag(Qt::ControlModifier);
}

void ClockWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(m_wantsMenu, false))
        showMenu(event->globalPosition().toPoint());
}

void ClockWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Menu || event->key() == Qt::Key_F10)
        showMenu(geometry().center());
    else
        TimepieceWindow::keyPressEvent(event);
}

void ClockWindow::showMenu(QPoint global) {
    auto* menu = tkraall::PopupMenu::load(MENU_CLOCK, this);
    if (!menu)
        return;
    if (!m_setup.display.bDigital) {
        // Among the commands that leave the clock open, and so above Close.
        const qsizetype fixedItems = menu->actions().size();
        m_font->addActionsTo(menu);
        // The font commands were added at the end, so those past the first fixedItems are the new
        // ones. insertAction takes an action that the menu already has out of its old place, and
        // mid gives a copy of the list that these moves do not disturb.
        for (QAction* action : menu->actions().mid(fixedItems))
            menu->insertAction(menu->item(CMD_HELP), action);
    }
    connect(menu, &tkraall::PopupMenu::chosen, this, [this](Command command) {
        if (command == CMD_MOVE)
            beginMove(this);
        else if (command == CMD_HELP)
            tkraall::showHelp(HELP_CLOCK);
        else if (command == CMD_EXIT)
            emit closeRequested();
    });
    menu->showAt(global, CMD_MOVE);
}

} // namespace tkrapim
