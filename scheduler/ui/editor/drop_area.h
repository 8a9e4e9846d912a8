#pragma once

#include <QLabel>

namespace tkrapim {

/// Takes one file or folder from a file manager, and shows the icon of the file that it is told of.
class DropArea : public QLabel {
    Q_OBJECT

public:
    DropArea();

    /// An empty text shows no icon.
    void Drop_ShowIcon(const QString& file);

signals:
    void fileDropped(const QString& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace tkrapim
