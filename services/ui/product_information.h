#pragma once

#include <QDialog>

namespace tkraall {

/// The box with the program's name and the versions of its components. It has no title bar, is dragged with
/// either mouse button, and is closed by OK alone.
class ProductInformation : public QDialog {
    Q_OBJECT

public:
    explicit ProductInformation(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tkraall
