#pragma once

#include "calculator/core/tape_lines.h"

#include <QFrame>

class QLabel;
class QScrollArea;

namespace tkracalc {

/// The dark glass with the pending operator and the amount. A long amount is first shown smaller, and
/// then gets a scroll bar: it is never cut.
class Display : public QFrame {
public:
    /// The size is final, since the lettering is fitted to it.
    explicit Display(QSize size);

    /// An empty amount shows as a dim 0. While one is being entered its end is in view, else its beginning.
    void setState(const QString& amount, Sign pending, bool isEntering);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fontToFit(const QString& text) const;
    void scrollIntoView();

    QLabel* m_indicator;
    QLabel* m_amount;
    QScrollArea* m_scroller;
    bool m_showsEnd = false;
};

} // namespace tkracalc
