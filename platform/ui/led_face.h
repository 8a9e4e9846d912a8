#pragma once

#include <QHash>
#include <QImage>
#include <QTimer>
#include <QWidget>

inline namespace platform {

/// A line of fourteen-segment characters. A still text is shown whole, squeezed if need be; a scrolling one
/// runs in from the right, a character at a time, over and over. Where long texts move, a still text that
/// could only be shown whole in glyphs too small to read moves through the face in the same way.
class LedFace : public QWidget {
    Q_OBJECT

public:
    explicit LedFace(QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    void setColours(const QColor& segments, const QColor& background);
    /// Left, centre or right, for a still text that leaves room.
    void setAlignment(Qt::Alignment alignment);

    /// As asked for with setScrolling(); a long text that moves of itself does not count.
    bool isScrolling() const { return m_isScrolling; }
    void setScrolling(bool scrolling);
    void setLongTextsMove(bool move);

    QSize sizeHint() const override;

signals:
    /// A scrolling text has run out at the left, and starts again.
    void scrollEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF textArea() const;
    /// Scrolling, or a long text that moves of itself.
    bool isMoving() const;
    /// Starts or stops the steps when whether the text moves may have changed.
    void followText();
    void scrollOn();
    const QImage& cellFor(QChar character, QSizeF scale);

    QString m_text;
    QColor m_segments = Qt::green;
    QColor m_background = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    bool m_isScrolling = false;
    bool m_longTextsMove = false;
    QTimer m_scrollTimer;
    int m_scrolledCells = 0;
    /// The characters drawn so far. Qt fills a whole line's outlines on several threads, which is too much
    /// ado for every second of a clock.
    QHash<QChar, QImage> m_cells;
    QSizeF m_cellScale;
};

} // namespace platform
