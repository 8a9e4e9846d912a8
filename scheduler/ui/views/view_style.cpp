#include "scheduler/ui/views/view_style.h"

#include "platform/ui/colours.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace tkrapim {
namespace {

constexpr int frameWidth = 4;
constexpr int iconSize = 16;

QColor frameColour(const QStyleOption& option) {
    const QPalette palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    return option.state & QStyle::State_Active
               ? blend(window, palette.color(QPalette::Active, QPalette::Highlight), 0.3F)
               : window;
}

QColor outlineColour() {
    const QPalette palette = QApplication::palette();
    return blend(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.18F);
}

QRect titleBarPart(const QStyleOptionTitleBar& bar, QStyle::SubControl part) {
    const QRect inside = bar.rect.adjusted(frameWidth, 3, -frameWidth, -2);
    const int side = inside.height();
    const QRect menu(inside.topLeft(), QSize(side, side));
    const QRect last(inside.right() - side + 1, inside.top(), side, side);
    const QRect lastButOne = last.translated(-side, 0);
    const bool isMinimised = bar.titleBarState & Qt::WindowMinimized;
    const bool isMaximised = !isMinimised && bar.titleBarState & Qt::WindowMaximized;
    switch (part) {
    case QStyle::SC_TitleBarSysMenu:
        return menu;
    case QStyle::SC_TitleBarLabel:
        return inside.adjusted(side + 2, 0, -2 * side, 0);
    case QStyle::SC_TitleBarMinButton:
        return isMinimised ? QRect() : lastButOne;
    case QStyle::SC_TitleBarMaxButton:
        return isMaximised ? QRect() : last;
    case QStyle::SC_TitleBarNormalButton:
        if (isMinimised)
            return lastButOne;
        return isMaximised ? last : QRect();
    default:
        return {};
    }
}

void drawButton(QPainter& painter, const QStyleOptionTitleBar& bar, QStyle::SubControl button) {
    const QRect area = titleBarPart(bar, button);
    if (area.isEmpty())
        return;
    const QColor ink = QApplication::palette().color(QPalette::WindowText);
    if (bar.activeSubControls & button && bar.state & (QStyle::State_MouseOver | QStyle::State_Sunken)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(blend(frameColour(bar), ink, 0.15F));
        painter.drawRoundedRect(area, 4, 4);
    }
    painter.setPen(blend(frameColour(bar), ink, 0.75F));
    painter.setBrush(Qt::NoBrush);
    const QRectF sign(area.center() - QPointF(3.5, 3.5), QSizeF(8, 8));
    if (button == QStyle::SC_TitleBarMinButton) {
        painter.drawLine(sign.bottomLeft(), sign.bottomRight());
    } else if (button == QStyle::SC_TitleBarMaxButton) {
        painter.drawRect(sign);
    } else {
        painter.drawRect(sign.adjusted(0, 2, -2, 0));
        painter.drawPolyline(
            QPolygonF({sign.topLeft() + QPointF(2, 0), sign.topRight(), sign.bottomRight() - QPointF(0, 2)}));
    }
}

void drawTitleBar(QPainter& painter, const QStyleOptionTitleBar& bar) {
    painter.fillRect(bar.rect, outlineColour());
    painter.fillRect(bar.rect.adjusted(0, 1, -1, 0), frameColour(bar));

    const QRect menu = titleBarPart(bar, QStyle::SC_TitleBarSysMenu);
    bar.icon.paint(&painter, QStyle::alignedRect(bar.direction, Qt::AlignCenter, {iconSize, iconSize}, menu));

    QFont font = QApplication::font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    const QRect label = titleBarPart(bar, QStyle::SC_TitleBarLabel);
    painter.drawText(label, Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(bar.text, Qt::ElideRight, label.width()));

    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto button :
         {QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarMaxButton, QStyle::SC_TitleBarNormalButton})
        drawButton(painter, bar, button);
}

} // namespace

ViewStyle::ViewStyle() : QProxyStyle("Fusion") {}

int ViewStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int lineHeight = QFontMetrics(QApplication::font()).height();
    switch (metric) {
    case PM_MdiSubWindowFrameWidth:
        return frameWidth;
    case PM_TitleBarHeight:
        return std::max(lineHeight, iconSize) + 12;
    case PM_MdiSubWindowMinimizedWidth:
        return 14 * lineHeight;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ViewStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* result) const {
    if (hint == SH_WindowFrame_Mask)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, result);
}

QRect ViewStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option))
        return titleBarPart(*bar, part);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void ViewStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element != PE_FrameWindow) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The outline is at the top and right only, so that views that touch share one line.
    const QRect belowTitle = option->rect.adjusted(0, pixelMetric(PM_TitleBarHeight, option, widget), 0, 0);
    painter->fillRect(belowTitle, outlineColour());
    painter->fillRect(belowTitle.adjusted(0, 0, -1, 0), frameColour(*option));
}

void ViewStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
    if (!bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    drawTitleBar(*painter, *bar);
    painter->restore();
}

} // namespace tkrapim
