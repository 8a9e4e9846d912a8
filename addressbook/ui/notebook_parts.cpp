/*
 * Paints the two edges of the list's page: a column of tabs, one for each entry of letterTabs, and
 * a wire binding. The tab bar leaves selection to QTabBar and replaces its sizes, its painting and
 * its handling of Up and Down. Both take their measures from the font's height.
 */
#include "addressbook/ui/notebook_parts.h"

#include "addressbook/core/letter_tabs.h"

#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace tkrabook {

LetterTabBar::LetterTabBar() {
    setObjectName("tabs");
    setAccessibleName("Initials");
    setShape(RoundedEast);
    setDrawBase(false);
    setUsesScrollButtons(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    for (const LetterTab tab : letterTabs)
        addTab(tab.text());
}

QSize LetterTabBar::tabSizeHint(int) const {
    const int line = fontMetrics().height();
    return {fontMetrics().horizontalAdvance("W-W") + line, line * 3 / 2};
}

// With a font height of 20 a tab is 30 high, and may shrink to 22 where space is short, as there
// are no scroll buttons.
QSize LetterTabBar::minimumTabSizeHint(int index) const {
    return {tabSizeHint(index).width(), fontMetrics().height() + 2};
}

// For a bar on the east side QTabBar would turn the lettering, so shape and text are drawn
// separately. The current tab comes last, to lie over its neighbours.
void LetterTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const auto drawTab = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        QFont lettering = font();
        lettering.setBold(index == currentIndex());
        lettering.setUnderline(index == currentIndex() && hasFocus());
        painter.setFont(lettering);
        painter.drawItemText(option.rect, Qt::AlignCenter, palette(), true, option.text,
                             QPalette::WindowText);
    };
    for (int index = 0; index < count(); ++index) {
        if (index != currentIndex())
            drawTab(index);
    }
    drawTab(currentIndex());
}

void LetterTabBar::keyPressEvent(QKeyEvent* event) {
    // Past either end the index is invalid, and QTabBar ignores it.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        setCurrentIndex(currentIndex() + (event->key() == Qt::Key_Up ? -1 : 1));
    else
        QTabBar::keyPressEvent(event);
}

SpiralBinding::SpiralBinding() {
    setFixedWidth(fontMetrics().height() * 3 / 2);
}

void SpiralBinding::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = width() / 12.0;
    const QRectF margin(4 * unit, 0.5, width(), height() - 1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().base());
    painter.drawRoundedRect(margin, 2 * unit, 2 * unit);

    // At a height of 400 and a unit of 2 this makes 24 loops, 16 apart.
    const int loops = std::max(1, qRound(height() / (8 * unit)) - 1);
    for (int loop = 1; loop <= loops; ++loop) {
        const QPointF hole(8.5 * unit, height() * loop / (loops + 1.0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().mid());
        painter.drawEllipse(hole, 1.4 * unit, 1.4 * unit);
        painter.setPen(QPen(QColor(0x6E, 0x76, 0x81), unit, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree, anticlockwise from the right: the wire leaves the
        // hole, goes over the top and ends underneath after 260 degrees.
        painter.drawArc(QRectF(unit, hole.y() - 2 * unit, hole.x() - unit, 4 * unit), 0, 260 * 16);
    }
}

} // namespace tkrabook
