#pragma once

#include "scheduler/core/views/view_settings.h"
#include "scheduler/ui/views/view_frame.h"

#include <QMdiArea>

namespace tkrapim {

/// The inside of the scheduler window: the list at the top left, the calendar at the top right and the time
/// line at the bottom. Until the user sizes them, the three fill it.
class ViewArea : public QMdiArea {
    Q_OBJECT

public:
    ViewArea(QWidget* items, QWidget* calendar, QWidget* usage, const ViewSettings& settings);

    void noteSizesIn(ViewSettings& settings) const;
    /// The sizes the user gave the views in a larger window would make them overlap in this one.
    void fillWithoutStoredSizes();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Scheduler_Layout();

    ViewFrame* m_items;
    ViewFrame* m_calendar;
    ViewFrame* m_usage;
};

/// Restores a view of a ViewArea and gives it the keyboard.
void bringViewForward(QWidget* view);

} // namespace tkrapim
