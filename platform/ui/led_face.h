#pragma once

#include <QHash>
#include <QImage>
#include <QTimer>
#include <QWidget>

inline namespace platform {

/// A line of fourteen-segment characters. A still text is always shown whole, squeezed if need be; a
/// scrolling one runs in from the right, a character at a time, over and over.
class LedFace : public QWidget {
    Q_OBJECT

public:
    explicit LedFace(QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    void setColours(const QColor& segments, const QColor& background);
    /// Left, centre or right, for a still text that leaves room.
    void setAlignment(Qt::Alignment alignment);

    bool isScrolling() const { return m_scrollTimer.isActive(); }
    void setScrolling(bool scrolling);

    QSize sizeHint() const override;

signals:
    /// The text has run out at the left, and starts again.
    void scrollEnded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF textArea() const;
    void scrollOn();
    const QImage& cellFor(QChar character, QSizeF scale);

    QString m_text;
    QColor m_segments = Qt::green;
    QColor m_background = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    QTimer m_scrollTimer;
    int m_scrolledCells = 0;
    /// The characters drawn so far. Qt fills a whole line's outlines on several threads, which is too much
    /// ado for every second of a clock.
    QHash<QChar, QImage> m_cells;
    QSizeF m_cellScale;
};

} // namespace platform
