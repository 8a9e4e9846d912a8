#pragma once

#include <QWidget>

#include <optional>

namespace tkramain {

/// The program's icon on the desktop. It moves itself, and reports what else the user does with it.
class IconWindow : public QWidget {
    Q_OBJECT

public:
    IconWindow();

signals:
    void menuRequested(QPoint global);
    /// A new note was dragged out and let go with its lower left corner there.
    void noteDropped(QPoint global);
    /// The window manager was asked to close it. It stays until the program ends.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void beginNoteDrag();
    void endRightButton();

    /// Where the right button went down, while it is held.
    std::optional<QPoint> m_rightPress;
    /// The outline of the note that is being dragged out.
    QWidget* m_outline = nullptr;
};

} // namespace tkramain
