/*
 * Counts seconds from m_ticker in m_count and shows them beside a button that starts and stops the
 * ticker. showState draws both controls from these two members, so it has to follow a change to
 * either. Stopping and resetting store the count at once, and the base class stores it after a
 * move. The constructor needs the controls built before it connects them and shows the stored
 * count.
 */
#include "scheduler/ui/clock/stopwatch_window.h"

#include "platform/ui/event_hook.h"
#include "platform/ui/placement.h"
#include "tkraall.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <qdrawutil.h>

namespace tkrapim {
namespace {

constexpr int margin = 3;
constexpr int sunken = -2;
constexpr double digitScale = 1.7;

} // namespace

StopwatchWindow::StopwatchWindow() : TimepieceWindow("Stopwatch", "stopwatch") {
    tkraall::setHelpPanel(this, HELP_STOPWATCH);
    buildControls();
    connect(m_button, &QToolButton::clicked, this, &StopwatchWindow::startOrStop);
    // The first click of the pair has already started or stopped the watch by now; reset ends in
    // the same state either way, stopped and at zero.
    hookEvent(m_button, QEvent::MouseButtonDblClick, [this](QEvent* event) {
        const bool isLeft = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        if (isLeft)
            reset();
        return isLeft;
    });
    connect(&m_ticker, &Ticker::tick, this, [this] {
        m_count.addSecond();
        showState();
    });

    const StopwatchState stored = readSettings<StopwatchState>(readSection(stopwatchSection));
    m_count = stored.count;
    showState();
    // A position of (0, 0) is null to QPoint and counts as none stored.
    if (stored.position.isNull())
        tkraall::Dialog_Center(this);
    else
        restorePosition(*this, stored.position.x(), stored.position.y());
}

void StopwatchWindow::buildControls() {
    QFont digits = font();
    // A font whose size is set in pixels has a point size of -1, so the size is asked of
    // QFontInfo, which gives the one in use.
    digits.setPointSizeF(QFontInfo(digits).pointSizeF() * digitScale);
    const QFontMetrics metrics(digits);
    const int height = metrics.height() + 4 * FacePanel::rim;
    m_face->setObjectName("face");
    m_face->setAccessibleName("Elapsed time");
    m_face->setFont(digits);
    m_face->setColours(palette().color(QPalette::Text), palette().color(QPalette::Base));
    m_face->setElevation(sunken);
    // Room for four digits of hours, and fixed, so that the window keeps its size as the count
    // grows.
    m_face->setFixedSize(metrics.horizontalAdvance("0000:00:00"), height);

    m_button->setObjectName("startStop");
    m_button->setAccessibleName("Start or stop");
    m_button->setToolTip("Click to start or stop; double-click to reset");
    m_button->setCheckable(true);
    m_button->setIcon(tkraall::artwork("stopwatch"));
    m_button->setIconSize(QSize(height, height) * 2 / 3);
    m_button->setFixedSize(height, height);

    // The button and the face were made without a parent; adding them to this window's layout
    // gives them one, which also deletes them.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addWidget(m_button);
    layout->addWidget(m_face);
    setFixedSize(layout->sizeHint());
}

void StopwatchWindow::startOrStop() {
    if (m_ticker.isRunning()) {
        // Comes before stop, so that seconds already due can still reach m_count, and before
        // store, which saves it.
        m_ticker.catchUp();
        m_ticker.stop();
        store();
    } else {
        m_ticker.start(std::chrono::seconds(1));
    }
    showState();
}

void StopwatchWindow::reset() {
    // Stopped first, so that the catchUp in writeState finds no running ticker that could add to
    // the cleared count.
    m_ticker.stop();
    m_count = {};
    showState();
    store();
}

void StopwatchWindow::showState() {
    m_face->setText(m_count.text());
    // A click has already flipped the checkable button, and reset stops the ticker without a
    // click, so the button is set from the ticker here. setChecked does not emit clicked, so
    // startOrStop is not called again.
    m_button->setChecked(m_ticker.isRunning());
}

void StopwatchWindow::writeState(ProfileChanges& changes) {
    // The watch may be running when it is stored, after a move or on closing.
    m_ticker.catchUp();
    const StoredRect place = storedGeometry(*this);
    StopwatchState{m_count, {place.x, place.y}}.write(changes);
}

void StopwatchWindow::keyPressEvent(QKeyEvent* event) {
    // The keyboard's way to the double click, for those who work without a mouse.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        reset();
    else
        TimepieceWindow::keyPressEvent(event);
}

void StopwatchWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawPlainRect(&painter, rect(), palette().color(QPalette::Dark));
}

void StopwatchWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the window calls the closing off.
    if (event->button() == Qt::RightButton && rect().contains(event->pos()))
        emit closeRequested();
}

} // namespace tkrapim
