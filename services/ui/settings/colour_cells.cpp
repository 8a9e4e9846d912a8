/*
 * Draws a row of equally wide colour cells and turns clicks and the arrow, Home and End keys into
 * a choice. Mouse and keyboard both end in choose(), which moves the mark and emits chosen().
 * markColour() moves the mark as well but emits nothing, so an owner can call it in answer to
 * chosen() without starting a loop. The list of cells is set at construction and must not be
 * empty, since cellRect() divides by its size.
 */
#include "services/ui/settings/colour_cells.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace tkraall {
namespace {

/// The room around a cell's colour, in which its mark is drawn.
constexpr int gap = 3;

} // namespace

ColourCells::ColourCells(QList<Cell> cells) : m_cells(std::move(cells)) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ColourCells::markColour(const QColor& colour) {
    // QColor compares the colour model too, so a colour held as HSV does not match the same colour
    // held as RGB.
    const auto found = std::ranges::find(m_cells, colour, &Cell::given);
    m_marked = found == m_cells.end() ? -1 : static_cast<int>(found - m_cells.begin());
    update();
}

QRect ColourCells::cellRect(int index) const {
    // Whole pixels only: 17 cells in a width of 350 get 20 each, and the last 10 pixels belong to
    // no cell.
    const int cellWidth = width() / static_cast<int>(m_cells.size());
    return {index * cellWidth, 0, cellWidth, height()};
}

QSize ColourCells::sizeHint() const {
    const int side = fontMetrics().height() + 2 * gap;
    return {side * static_cast<int>(m_cells.size()), side + 2 * gap};
}

void ColourCells::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With no cell marked, the whole row shows that it has the focus.
    if (m_marked >= 0 || hasFocus()) {
        const QRectF mark = m_marked >= 0 ? cellRect(m_marked) : cellRect(0) | cellRect(m_cells.size() - 1);
        painter.setPen(QPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::WindowText), 2,
                            Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // Half of the 2 pixel pen lies on each side of the line, so moving the line in by 1 keeps
        // the mark within the cell and inside the gap.
        painter.drawRect(mark.adjusted(1, 1, -1, -1));
    }
    painter.setPen(Qt::NoPen);
    for (int index = 0; index < m_cells.size(); ++index) {
        const QRectF outer = cellRect(index).adjusted(gap, gap, -gap, -gap);
        const QRectF inner = outer.adjusted(1, 1, -1, -1);
        painter.fillRect(outer, Qt::gray);
        painter.fillRect(inner, m_cells[index].shown);
        painter.setBrush(m_cells[index].given);
        // Covers the lower right half with the given colour. Where that equals the shown one, the
        // cell looks plain.
        painter.drawPolygon(QPolygonF({inner.topRight(), inner.bottomRight(), inner.bottomLeft()}));
    }
}

void ColourCells::mousePressEvent(QMouseEvent* event) {
    for (int index = 0; index < m_cells.size(); ++index) {
        if (event->button() == Qt::LeftButton && cellRect(index).contains(event->pos()))
            choose(index);
    }
}

void ColourCells::keyPressEvent(QKeyEvent* event) {
    const int last = static_cast<int>(m_cells.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        // With nothing marked, m_marked is -1, and both Left and Right arrive at cell 0. At either
        // end the index stays where it is.
        return choose(std::max(m_marked - 1, 0));
    case Qt::Key_Right:
        return choose(std::min(m_marked + 1, last));
    case Qt::Key_Home:
        return choose(0);
    case Qt::Key_End:
        return choose(last);
    default:
        QWidget::keyPressEvent(event);
    }
}

void ColourCells::choose(int index) {
    m_marked = index;
    update();
    emit chosen(m_cells[index].given);
}

} // namespace tkraall
