#pragma once

#include <QWidget>

namespace tkraall {

/// A row of colours to choose from, by mouse or with the arrow keys.
class ColourCells : public QWidget {
    Q_OBJECT

public:
    struct Cell {
        QColor shown;
        /// What choosing the cell gives. Where that is another colour, a corner of the cell has it.
        QColor given;
    };

    explicit ColourCells(QList<Cell> cells);

    /// Marks the first cell that gives this colour, or none.
    void markColour(const QColor& colour);
    QRect cellRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void chosen(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int index);

    QList<Cell> m_cells;
    int m_marked = -1;
};

} // namespace tkraall
