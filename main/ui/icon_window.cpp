/*
 * Draws the icon and sorts out what the right button means on it: a click asks for the menu, while
 * a drag pulls out the outline of a new note. m_rightPress is set from press to release and
 * m_outline only once the pointer has gone far enough, and together they tell the two apart.
 * endRightButton() clears both, whether the button was let go or Escape was pressed.
 */
#include "main/ui/icon_window.h"

#include "platform/ui/style_chooser.h"
#include "platform/ui/window_mover.h"
#include "services/core/note_defaults.h"
#include "tkraall.h"

#include <QApplication>
#include <QBitmap>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

namespace tkramain {
namespace {

constexpr int iconSize = 48;
constexpr int pointerSize = 32;
/// Shows through the half-covered pixels along the outline.
constexpr QColor edgeColour(0xA0, 0x70, 0x20);

QPixmap picture() {
    return tkraall::artwork("program").pixmap(iconSize);
}

QWidget* makeOutline(QWidget* owner) {
    // As a tooltip it is a window of its own that can leave the icon's bounds, and it lets the
    // pointer through to what is beneath.
    auto* outline = new QFrame(owner, Qt::ToolTip | Qt::WindowTransparentForInput);
    outline->setObjectName("outline");
    outline->setFrameShape(QFrame::Box);
    QPalette palette;
    palette.setColor(QPalette::Window, colourFromStored(tkraall::notePaperColour));
    palette.setColor(QPalette::WindowText, Qt::gray);
    outline->setPalette(palette);
    outline->setWindowOpacity(0.7);
    outline->resize(tkraall::usualNoteSize);
    return outline;
}

} // namespace

IconWindow::IconWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(tkraall::productName);
    setAccessibleName(tkraall::productName);
    setFixedSize(iconSize, iconSize);
    setFocusPolicy(Qt::StrongFocus);
    // The menu opens when the button comes up, since its going down may be the start of a drag.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // A mask, since translucency needs a compositor.
    const QImage shape = picture().toImage().scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A mask knows only on and off, so the partly covered pixels stay visible and need the fill in
    // paintEvent().
    setMask(QBitmap::fromImage(shape.createAlphaMask()));
    moveWindowByDragging(this);
    tkraall::setHelpPanel(this, HELP_MAIN);
}

void IconWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), edgeColour);
    painter.drawPixmap(rect(), picture());
}

void IconWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        m_rightPress = event->globalPosition().toPoint();
}

void IconWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!m_rightPress)
        return;
    const QPoint pointer = event->globalPosition().toPoint();
    // With a drag distance of 10, moving 6 across and 4 down begins the drag. Once there is an
    // outline, going back does not undo it.
    if (!m_outline && (pointer - *m_rightPress).manhattanLength() >= QApplication::startDragDistance())
        beginNoteDrag();
    if (m_outline) {
        // The lower left corner goes to the pointer: an outline 100 high has its bottom at 99, so
        // its top is put 99 above.
        m_outline->move(pointer - m_outline->rect().bottomLeft());
        m_outline->show();
    }
}

void IconWindow::mouseReleaseEvent(QMouseEvent* event) {
    // After Escape there is no press any more, and the release does nothing.
    if (event->button() != Qt::RightButton || !m_rightPress)
        return;
    // Noted first, as endRightButton() deletes the outline.
    const bool wasDrag = m_outline != nullptr;
    // Gives the keyboard back before the signal, so that whatever opens in answer can have it.
    endRightButton();
    if (wasDrag)
        emit noteDropped(event->globalPosition().toPoint());
    else
        emit menuRequested(event->globalPosition().toPoint());
}

void IconWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        endRightButton();
    else if (event->key() == Qt::Key_Menu || event->key() == Qt::Key_F10)
        emit menuRequested(geometry().center());
}

void IconWindow::closeEvent(QCloseEvent* event) {
    // An accepted close would hide the icon.
    event->ignore();
    emit closeRequested();
}

void IconWindow::beginNoteDrag() {
    m_outline = makeOutline(this);
    // The hot spot is the lower left pixel, 0 and 31, to match the corner that noteDropped()
    // reports.
    setCursor(QCursor(tkraall::artwork("new-note").pixmap(pointerSize), 0, pointerSize - 1));
    // Escape must arrive here even if another window has the focus.
    grabKeyboard();
}

void IconWindow::endRightButton() {
    m_rightPress.reset();
    // After a plain click this is null, and deleting that does nothing.
    delete std::exchange(m_outline, nullptr);
    unsetCursor();
    releaseKeyboard();
}

} // namespace tkramain
