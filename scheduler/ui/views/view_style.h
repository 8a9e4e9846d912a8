#pragma once

#include <QProxyStyle>

namespace tkrapim {

/// Draws the frame and title bar of a view flat and in the desktop's colours, and gives it no close button.
/// Qt's own sub-window frames follow neither the window manager's look nor a dark palette.
class ViewStyle : public QProxyStyle {
public:
    ViewStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

} // namespace tkrapim
