#pragma once

#include <QWidget>

inline namespace platform {

class LedFace;

/// One line of text on a sunken or raised panel, in LED segments or in the widget's font. The text is always
/// shown whole, made smaller if need be. A new text repaints the face, but not the rim around it.
class FacePanel : public QWidget {
    Q_OBJECT

public:
    /// The room around the face, which is also the greatest elevation.
    static constexpr int rim = 3;

    explicit FacePanel(QWidget* parent = nullptr);

    const QString& text() const;
    void setText(const QString& text);
    void setDigital(bool isDigital);
    void setColours(const QColor& text, const QColor& background);
    /// In pixels; negative is sunken.
    void setElevation(int elevation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class TextFace;

    LedFace* m_ledFace;
    TextFace* m_textFace;
    int m_elevation = 0;
};

} // namespace platform
