#pragma once

#include "scheduler/core/views/time_scale.h"
#include "scheduler/ui/views/item_list_model.h"

#include <QWidget>

namespace tkrapim {

/// Draws the hours of a day, and the listed items among them: a bar for one that has a duration, each in a
/// row of its own, and a dot on the lower line for one that has none.
class UsageChart : public QWidget {
    Q_OBJECT

public:
    /// A bar or a dot.
    struct Figure {
        QRect area;
        const _SCHEDULED* item;
    };

    /// Where the scale begins.
    static constexpr int x0 = 16;

    explicit UsageChart(const ItemListModel& list);

    void setScale(const TimeScale& scale);
    /// Those that there is room for, in the order of the list. Valid until the list changes.
    std::vector<Figure> figures() const;
    /// The listed items that lie outside the chart: before its first hour, beyond its right edge, or bars
    /// for which there is no row left.
    std::vector<const _SCHEDULED*> unseen() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int lineY() const;
    int lowY() const;
    void TimeLine_Paint(QPainter& painter) const;
    void Meetings_Paint(QPainter& painter) const;
    void Unseen_Paint(QPainter& painter) const;
    /// Where the sign for the unseen items goes.
    QRect unseenSign() const;
    std::vector<Figure> arrange(std::vector<const _SCHEDULED*>* unseen) const;
    QString titleAt(QPoint point) const;

    const ItemListModel& m_list;
    TimeScale m_scale;
};

} // namespace tkrapim
