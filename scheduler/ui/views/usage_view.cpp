/*
 * Joins the chart to two controls, and their values are the view's whole state: the scroll bar
 * holds the first hour and the slider the zoom. The buttons, a double click and the popup menu go
 * through Usage_Zoom to the slider. Its change of value first fits the range of the hours to the
 * new scale and then hands both values to the chart. A change of size fits the range too.
 */
#include "scheduler/ui/views/usage_view.h"

#include "platform/core/date_texts.h"
#include "scheduler/ui/views/sign_button.h"
#include "tkraall.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tkrapim {
namespace {

/// Qt's scroll bars turn the wheel the right way round by inverting their controls, which also turns Left
/// and Right round on a horizontal one. Here they go to an earlier and a later hour.
class HourScrollBar : public QScrollBar {
public:
    HourScrollBar() : QScrollBar(Qt::Horizontal) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Left && event->modifiers() == Qt::NoModifier)
            triggerAction(SliderSingleStepSub);
        else if (event->key() == Qt::Key_Right && event->modifiers() == Qt::NoModifier)
            triggerAction(SliderSingleStepAdd);
        else
            QScrollBar::keyPressEvent(event);
    }
};

} // namespace

UsageView::UsageView(const ItemListModel& list, int zoom)
    : m_chart(new UsageChart(list)), m_firstHour(new HourScrollBar), m_zoom(new QSlider(Qt::Horizontal)) {
    setObjectName("usage");
    setWindowIcon(tkraall::artwork("time-usage"));
    setAutoFillBackground(true);
    tkraall::setHelpPanel(this, HELP_TIME_USAGE);

    m_firstHour->setObjectName("firstHour");
    m_firstHour->setAccessibleName("First hour shown");
    // Until the chart has a width; then the thumb shows how much of the day is in view.
    m_firstHour->setRange(0, TimeScale::lastFirstHour);
    // A late hour is held to the range set above, which is why the range comes first.
    m_firstHour->setValue(zoom > 0 ? GuiHour(GuiNow()) : 0);
    m_firstHour->setFocusPolicy(Qt::StrongFocus);
    m_firstHour->setContextMenuPolicy(Qt::NoContextMenu);

    m_zoom->setObjectName("zoom");
    m_zoom->setAccessibleName("Zoom");
    m_zoom->setRange(0, TimeScale::maxZoom);
    m_zoom->setPageStep(1);
    // A stored zoom outside the range is brought into it. The controls are not connected yet, so
    // the first scale is handed on by the call at the end.
    m_zoom->setValue(zoom);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_chart);
    layout->addWidget(m_firstHour);
    layout->addLayout(makeZoomRow());
    // Focus given to the view goes to the hours, so the keys scroll the day at once.
    setFocusProxy(m_firstHour);

    connect(m_firstHour, &QScrollBar::valueChanged, this, &UsageView::Usage_Repaint);
    connect(m_zoom, &QSlider::valueChanged, this, [this] {
        // The new range may pull the first hour back, so it is fitted before the scale is read. If
        // the hour stays as it is, the bar sends no signal, and the repaint has to be asked for.
        fitFirstHour();
        Usage_Repaint();
    });
    Usage_Repaint();
}

QLayout* UsageView::makeZoomRow() {
    auto* out = new SignButton(Sign::Minus, "Zoom out", "zoomOut");
    auto* in = new SignButton(Sign::Plus, "Zoom in", "zoomIn");
    connect(out, &QToolButton::clicked, this, [this] { Usage_Zoom(-1); });
    connect(in, &QToolButton::clicked, this, [this] { Usage_Zoom(1); });

    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 3, 8, 1);
    row->addWidget(out);
    row->addWidget(in);
    row->addSpacing(8);
    row->addWidget(m_zoom);
    return row;
}

// Changes only the title; the items reach the chart through the list model.
void UsageView::setDay(QDate day) {
    setWindowTitle(day.isValid() ? "Time Usage - " + GuiLongDate(fromDate(day)) : "Time Usage");
}

void UsageView::Usage_Zoom(int step) {
    // The slider holds the value to its range, so a step beyond either end does nothing.
    m_zoom->setValue(zoom() + step);
}

void UsageView::Usage_Repaint() {
    m_chart->setScale({zoom(), m_firstHour->value()});
}

void UsageView::fitFirstHour() {
    const TimeScale scale{zoom(), m_firstHour->value()};
    // The scale begins x0 pixels into the chart, and only the rest can show hours.
    const int width = m_chart->width() - UsageChart::x0;
    m_firstHour->setRange(0, scale.latestFirstHour(width));
    // The page step sets both the length of the thumb and the distance of a jump by page.
    m_firstHour->setPageStep(scale.hoursInView(width));
}

void UsageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Qt lets the layout take the new size before this event arrives, so the chart already has its
    // new width.
    fitFirstHour();
}

void UsageView::mousePressEvent(QMouseEvent*) {
    // The chart leaves mouse presses unhandled, so they arrive here, and a click on it brings the
    // keys to the hours.
    m_firstHour->setFocus();
}

void UsageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Usage_Zoom(1);
}

void UsageView::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = tkraall::PopupMenu::load(MENU_TIME_USAGE, this);
    if (!menu)
        return;
    const bool canZoomIn = zoom() < TimeScale::maxZoom;
    menu->item(CMD_ZOOM_IN)->setEnabled(canZoomIn);
    menu->item(CMD_ZOOM_OUT)->setEnabled(zoom() > 0);
    connect(menu, &tkraall::PopupMenu::chosen, this, [this](Command command) {
        if (command == CMD_CLOSE_SCHEDULER)
            emit closeRequested();
        else
            Usage_Zoom(command == CMD_ZOOM_IN ? 1 : -1);
    });
    // At the greatest zoom the entry for zooming in is disabled, so the other one is handed over.
    menu->showAt(event->globalPos(), canZoomIn ? CMD_ZOOM_IN : CMD_ZOOM_OUT);
}

} // namespace tkrapim
