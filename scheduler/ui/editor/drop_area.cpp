#include "scheduler/ui/editor/drop_area.h"

#include "tkraall.h"

#include <QDropEvent>
#include <QMimeData>

namespace tkrapim {
namespace {

constexpr QSize iconSize(48, 48);
constexpr QSize areaSize(88, 64);

/// Accepts a drag of exactly one local file and returns its path; refuses any other.
QString acceptOneFile(QDropEvent& event) {
    const QList<QUrl> urls = event.mimeData()->urls();
    // Never as a move, after which the file manager would delete the file.
    const Qt::DropAction action = event.possibleActions() & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction;
    if (urls.size() != 1 || !urls[0].isLocalFile() || !(event.possibleActions() & action)) {
        event.ignore();
        return {};
    }
    event.setDropAction(action);
    event.accept();
    return urls[0].toLocalFile();
}

} // namespace

DropArea::DropArea() {
    setObjectName("dropArea");
    setAccessibleName("Drop Area");
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFixedSize(areaSize);
}

void DropArea::Drop_ShowIcon(const QString& file) {
    if (file.isEmpty())
        clear();
    else
        setPixmap(tkraall::Icon_GetIcon(0, file).pixmap(iconSize, devicePixelRatioF()));
}

void DropArea::dragEnterEvent(QDragEnterEvent* event) {
    acceptOneFile(*event);
}

void DropArea::dragMoveEvent(QDragMoveEvent* event) {
    acceptOneFile(*event);
}

void DropArea::dropEvent(QDropEvent* event) {
    if (const QString path = acceptOneFile(*event); !path.isEmpty())
        emit fileDropped(path);
}

} // namespace tkrapim
