#pragma once

#include <QMdiSubWindow>

#include <optional>

namespace tkrapim {

/// The frame round one of the three views. It can be moved, sized, minimised and maximised but not closed,
/// and it shows the title and icon of the view inside it.
class ViewFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    ViewFrame(QWidget* view, Qt::Alignment corner, std::optional<QSize> storedSize);

    /// Goes to its corner, if the area is not the one that it was last placed in. It keeps a size that the
    /// user has given it; otherwise it takes `share`.
    void placeIn(QSize area, QSize share);
    /// Takes its share from the start, as in a window that is smaller than the one it was sized in. The
    /// size it had is remembered still, unless the user gives it another.
    void takeShare();
    /// Restores it, and gives its view the keyboard.
    void bringForward();

    /// Empty while it is minimised or maximised, or has only followed a window that is.
    std::optional<QSize> sizeToRemember() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void moveToCorner(QSize area);

    Qt::Alignment m_corner;
    std::optional<QSize> m_storedSize;
    QSize m_area;
    QSize m_share;
    bool m_takesShare = false;
};

} // namespace tkrapim
