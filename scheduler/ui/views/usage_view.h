#pragma once

#include "scheduler/ui/views/usage_chart.h"

#include <QScrollBar>
#include <QSlider>

namespace tkrapim {

/// The Time Usage view: the chart, with a scroll bar for its first hour and a slider for its zoom.
class UsageView : public QWidget {
    Q_OBJECT

public:
    /// Zoomed in, it starts at the present hour.
    UsageView(const ItemListModel& list, int zoom);

    int zoom() const { return m_zoom->value(); }
    /// Names the day in the title; an invalid one names none.
    void setDay(QDate day);

signals:
    void closeRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLayout* makeZoomRow();
    void Usage_Zoom(int step);
    void Usage_Repaint();
    void fitFirstHour();

    UsageChart* m_chart;
    QScrollBar* m_firstHour;
    QSlider* m_zoom;
};

} // namespace tkrapim
