#include "scheduler/ui/views/view_area.h"

#include "platform/ui/colours.h"
#include "scheduler/ui/views/view_style.h"

namespace tkrapim {

ViewArea::ViewArea(QWidget* items, QWidget* calendar, QWidget* usage, const ViewSettings& settings)
    : m_items(new ViewFrame(items, Qt::AlignTop | Qt::AlignLeft, settings.SchedCoord)),
      m_calendar(new ViewFrame(calendar, Qt::AlignTop | Qt::AlignRight, settings.CalCoord)),
      m_usage(new ViewFrame(usage, Qt::AlignBottom | Qt::AlignLeft, settings.UseCoord)) {
    setOption(DontMaximizeSubWindowOnActivation);
    setBackground(blend(palette().color(QPalette::Window), Qt::black, 0.12F));
    for (ViewFrame* frame : {m_usage, m_items, m_calendar}) {
        addSubWindow(frame, frame->windowFlags());
        // Queued, as the frame takes its new geometry only after it has announced the change.
        connect(frame, &QMdiSubWindow::windowStateChanged, this, &ViewArea::Scheduler_Layout,
                Qt::QueuedConnection);
    }
}

void ViewArea::noteSizesIn(ViewSettings& settings) const {
    settings.SchedCoord = m_items->sizeToRemember();
    settings.CalCoord = m_calendar->sizeToRemember();
    settings.UseCoord = m_usage->sizeToRemember();
}

void ViewArea::fillWithoutStoredSizes() {
    for (ViewFrame* frame : {m_items, m_calendar, m_usage})
        frame->takeShare();
}

QSize ViewArea::sizeHint() const {
    return QSize(62, 41) * fontMetrics().height();
}

QSize ViewArea::minimumSizeHint() const {
    return QSize(26, 18) * fontMetrics().height();
}

void ViewArea::resizeEvent(QResizeEvent* event) {
    QMdiArea::resizeEvent(event);
    if (isVisible())
        Scheduler_Layout();
}

void ViewArea::showEvent(QShowEvent* event) {
    QMdiArea::showEvent(event);
    Scheduler_Layout();
}

void ViewArea::Scheduler_Layout() {
    const QSize area = viewport()->size();
    const QSize calendar =
        QSize(area.width() * 35 / 100, area.height() * 56 / 100).expandedTo(m_calendar->minimumSizeHint());
    m_calendar->placeIn(area, calendar);
    m_items->placeIn(area, {area.width() - calendar.width(), calendar.height()});
    m_usage->placeIn(area, {area.width(), area.height() - calendar.height()});
}

void bringViewForward(QWidget* view) {
    static_cast<ViewFrame*>(view->parentWidget())->bringForward();
}

} // namespace tkrapim
