#include "main/ui/note_window.h"

#include "platform/ui/placement.h"
#include "platform/ui/window_mover.h"
#include "platform/ui/window_sizer.h"
#include "platform/ui/windows.h"

#include <QApplication>
#include <QMouseEvent>

namespace tkramain {
namespace {

constexpr QSize smallestSize{60, 52};

Qt::WindowFlags flagsFor(const tkraall::StartOptions& options) {
    if (options.sTitleBar)
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint;
    return Qt::Window | Qt::FramelessWindowHint;
}

} // namespace

NoteWindow::NoteWindow(OpenNotes& notes, int number, const tkraall::StartOptions& options, Placed placed)
    : QWidget(nullptr, flagsFor(options)), m_notes(notes), m_number(number),
      m_paper(options.sTitleBar ? Paper::Plain : Paper::Sticky), m_editor(note().text, this),
      m_style(&m_editor, StyleChooser::Scope::FontAndColours) {
    const Note initial = note();
    setMinimumSize(smallestSize);
    // The program does not end with its last window. Without this, Qt would look through all the program's
    // windows for another one open as each note closes, which with thousands of notes holds up Exit.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusProxy(&m_editor);
    // The rim's menu opens when the button comes up, since its going down may be the start of a drag.
    setContextMenuPolicy(Qt::PreventContextMenu);
    moveWindowByDragging(this);
    if (m_paper == Paper::Sticky)
        sizeWindowByEdges(this);
    if (!options.sTaskList)
        keepOutOfTaskList(*this);
    setLook(initial.font, initial.foreground, initial.background);
    setPlace(initial.place, placed);

    m_editor.setFocus();
    m_editor.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_editor, &QWidget::customContextMenuRequested, this,
            [this](QPoint position) { emit textMenuRequested(m_editor.mapToGlobal(position)); });
    connect(&m_editor, &NoteEditor::edited, this, &NoteWindow::takeText);
    connect(&m_style, &StyleChooser::chosen, this, &NoteWindow::takeStyle);
}

Note NoteWindow::note() const {
    const Note* note = m_notes.find(m_number);
    return note ? *note : Note{};
}

void NoteWindow::setTitle(QString title) {
    // Qt takes a single "[*]" for the place of a mark of its own.
    setWindowTitle(title.replace("[*]", "[*][*]"));
}

void NoteWindow::setPlace(const StoredRect& place, Placed placed) {
    setWindowState(Qt::WindowNoState);
    platform::restoreGeometry(*this, place, placed);
    if (Note* note = entry())
        note->place = storedGeometry(*this);
    emit changed();
}

void NoteWindow::setLook(const QString& font, qint32 foreground, qint32 background) {
    const bool hasOwnColours = foreground != background;
    m_style.setStyle({font.isEmpty() ? defaultFontName : font,
                      colourFromStored(hasOwnColours ? foreground : tkraall::noteTextColour),
                      colourFromStored(hasOwnColours ? background : tkraall::notePaperColour)});
    takeStyle();
}

void NoteWindow::showOnTop() {
    returnToPlace();
    showWithoutFocus(*this);
}

void NoteWindow::activate() {
    returnToPlace();
    bringForward(*this);
}

/// A window manager that takes its frame off a hidden window may leave it a title bar away from where it was.
void NoteWindow::returnToPlace() {
    if (isHidden())
        setPlace(note().place);
}

void NoteWindow::takeText() {
    if (Note* note = entry())
        note->text = m_editor.text();
    emit changed();
}

void NoteWindow::takeStyle() {
    const TextStyle& style = m_style.style();
    if (Note* note = entry()) {
        note->font = style.font;
        note->foreground = storedColour(style.text);
        note->background = storedColour(style.background);
    }
    update();
    emit changed();
}

void NoteWindow::takePlace() {
    Note* note = entry();
    if (note && isVisible() && isInNormalState(*this) && storedGeometry(*this) != note->place) {
        note->place = storedGeometry(*this);
        emit changed();
    }
}

void NoteWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPaper(painter, m_paper, size(), m_style.style().background);
}

void NoteWindow::moveEvent(QMoveEvent*) {
    takePlace();
}

void NoteWindow::resizeEvent(QResizeEvent*) {
    m_editor.setGeometry(rect() - rimOf(m_paper));
    if (m_paper == Paper::Sticky)
        setMask(stickyShape(size()));
    takePlace();
}

void NoteWindow::mousePressEvent(QMouseEvent* event) {
    // The text field passes on the presses that it has no use for.
    if (event->button() == Qt::RightButton && !childAt(event->position().toPoint()))
        m_rightPress = event->globalPosition().toPoint();
}

void NoteWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!m_rightPress || !event->buttons().testFlag(Qt::RightButton) ||
        event->modifiers().testFlag(Qt::ControlModifier))
        return;
    const QPoint distance = event->globalPosition().toPoint() - *m_rightPress;
    if (distance.manhattanLength() >= QApplication::startDragDistance()) {
        m_rightPress.reset();
        emit dragBegun();
    }
}

void NoteWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !childAt(event->position().toPoint()))
        emit commandGiven(CMD_HIDE_NOTE);
    if (event->button() != Qt::RightButton || !std::exchange(m_rightPress, std::nullopt))
        return;
    if (event->modifiers().testFlag(Qt::ControlModifier))
        emit commandGiven(CMD_MOVE);
    else
        emit menuRequested(event->globalPosition().toPoint());
}

void NoteWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        emit commandGiven(CMD_NEW_NOTE);
    else
        mousePressEvent(event);
}

void NoteWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10)
        emit menuRequested(m_editor.mapToGlobal(QPoint()));
}

void NoteWindow::closeEvent(QCloseEvent* event) {
    // A note is hidden or deleted, never closed. The cross that a window manager puts on a title bar hides
    // it; without one the request is, as for the icon, one to end the program.
    event->ignore();
    emit commandGiven(windowFlags().testFlag(Qt::FramelessWindowHint) ? CMD_EXIT : CMD_HIDE_NOTE);
}

} // namespace tkramain
