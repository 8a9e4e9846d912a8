/*
 * Paints the tabs itself, since Qt letters the tabs of a bar on the right side vertically.
 * SideTabs puts this bar in place and adds the pages to it; a minor page is marked by true in its
 * tab's data, and the bar reads that mark whenever it measures or paints a tab. A major tab gets
 * its icon and bold text, a minor one a branch line in the icon's place.
 */
#include "services/ui/settings/side_tabs.h"

#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace tkraall {
namespace {

/// Measures everything in lines of text, so that it follows the font.
class SideTabBar : public QTabBar {
protected:
    QSize tabSizeHint(int index) const override {
        // At a line height of 16 pixels a major tab is 112 by 40 and a minor one 112 by 28.
        return {7 * line(), isMinor(index) ? line() * 7 / 4 : line() * 5 / 2};
    }

    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        for (int index = 0; index < count(); ++index) {
            if (index != currentIndex())
                paintTab(painter, index);
        }
        // Last, since a style may let it overlap its neighbours.
        if (currentIndex() >= 0)
            paintTab(painter, currentIndex());
    }

    void keyPressEvent(QKeyEvent* event) override {
        // QTabBar itself moves by Left and Right. An index off either end, such as -1 for Up on
        // the first tab, is ignored by setCurrentIndex, so the selection stops there.
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
            setCurrentIndex(currentIndex() + (event->key() == Qt::Key_Up ? -1 : 1));
        else
            QTabBar::keyPressEvent(event);
    }

private:
    int line() const { return fontMetrics().height(); }
    // False for a major tab, which has no data, and for an index past the last tab, so the line of
    // the last branch ends at its fork.
    bool isMinor(int index) const { return tabData(index).toBool(); }

    void paintTab(QStylePainter& painter, int index) const {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        if (isMinor(index))
            option.rect.adjust(0, 0, -line() * 2 / 3, 0);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        // Some palettes shade the current tab hardly apart from the others.
        if (index == currentIndex()) {
            // At 16 pixels a line, this gives a strip 5 wide that keeps 4 from the tab's right,
            // top and bottom edges.
            const int inset = line() / 4;
            painter.fillRect(
                option.rect.adjusted(option.rect.width() - inset - line() / 3, inset, -inset, -inset),
                palette().color(QPalette::Highlight));
        }

        QRect icon(0, 0, line() * 5 / 4, line() * 5 / 4);
        icon.moveCenter({option.rect.left() + line() * 5 / 4, option.rect.center().y()});
        if (isMinor(index))
            paintBranch(painter, option.rect, icon, isMinor(index + 1));
        else
            option.icon.paint(&painter, icon);

        QFont lettering = font();
        lettering.setBold(!isMinor(index));
        painter.setFont(lettering);
        painter.setPen(palette().color(QPalette::WindowText));
        QRect text;
        painter.drawText(option.rect.adjusted(line() * 9 / 4, 0, 0, 0), Qt::AlignVCenter, option.text, &text);
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = text.adjusted(-3, -1, 3, 1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    void paintBranch(QPainter& painter, const QRect& tab, const QRect& icon, bool goesOn) const {
        const QPoint fork = icon.center();
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawLine(fork.x(), tab.top(), fork.x(), goesOn ? tab.bottom() : fork.y());
        painter.drawLine(fork.x() + 1, fork.y(), icon.right(), fork.y());
    }
};

} // namespace

SideTabs::SideTabs() {
    // QTabWidget wants its bar replaced before a page is added.
    setTabBar(new SideTabBar);
    setTabPosition(East);
    setUsesScrollButtons(false);
    tabBar()->setAccessibleName("Pages");
}

void SideTabs::addMajorPage(QWidget* page, const QIcon& icon, const QString& text) {
    page->setObjectName(text);
    addTab(page, icon, text);
}

void SideTabs::addMinorPage(QWidget* page, const QString& text) {
    page->setObjectName(text);
    tabBar()->setTabData(addTab(page, text), true);
    // The bar measures its tabs again only when a text is set.
    setTabText(count() - 1, text);
}

} // namespace tkraall
