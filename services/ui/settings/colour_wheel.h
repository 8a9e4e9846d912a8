#pragma once

#include <QWidget>

namespace tkraall {

/// Shows and picks a colour: the hue goes round the wheel, and the saturation grows from its centre outwards.
/// The brightness is kept here too, but its control is the owner's.
class ColourWheel : public QWidget {
    Q_OBJECT

public:
    static constexpr int full = 255;

    ColourWheel();

    int brightness() const { return m_brightness; }
    void setColour(const QColor& colour);
    /// Counts as the user's choice.
    void chooseBrightness(int brightness);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint() / 2; }

signals:
    void chosen(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double radius() const;
    QColor colour() const { return QColor::fromHsv(m_hue, m_saturation, m_brightness); }
    void choose(int hue, int saturation);

    // Kept apart, since a grey has no hue and black no saturation either.
    int m_hue = 0;
    int m_saturation = 0;
    int m_brightness = full;
};

} // namespace tkraall
