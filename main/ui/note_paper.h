#pragma once

#include <QPainter>

// The look of a note, in any colour.
namespace tkramain {

enum class Paper {
    /// With a gummed strip at the top and a turned-up corner.
    Sticky,
    /// Inside the window manager's frame.
    Plain,
};

/// The rim that the text leaves free, for the mouse to take hold of.
QMargins rimOf(Paper paper);
/// The outline of sticky paper.
QRegion stickyShape(QSize size);
void paintPaper(QPainter& painter, Paper paper, QSize size, const QColor& colour);

} // namespace tkramain
