#include "platform/ui/trash_drag.h"

#include "platform/core/trashable_file.h"

#include <QDrag>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

inline namespace platform {
namespace {

constexpr auto ownFormat = "application/x-tackoras-discard";
/// A file manager may ask the user something before it acts on a drop.
constexpr std::chrono::minutes timeToArrive{2};

/// Qt can only drag in an event loop of its own. It is entered with none of our windows on the stack, so
/// that any of them can go meanwhile.
void runDrag(const QPointer<TrashableFile>& file, const QPixmap& picture) {
    if (!file)
        return;
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file->path())});
    data->setData(ownFormat, {});
    auto* drag = new QDrag(qApp);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    if (file)
        QTimer::singleShot(timeToArrive, file, &QObject::deleteLater);
}

} // namespace

Status dragToTrash(QObject* owner, const QString& name, QByteArrayView contents, const QPixmap& picture,
                   std::function<void()> trashed) {
    const QPointer file = new TrashableFile(name, contents, owner);
    if (!file->creation()) {
        file->deleteLater();
        return file->creation();
    }
    QObject::connect(file, &TrashableFile::trashed, owner, std::move(trashed));
    QTimer::singleShot(0, qApp, [file, picture] {
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            runDrag(file, picture);
        else
            delete file;
    });
    return {};
}

bool isDragToTrash(const QMimeData& data) {
    return data.hasFormat(ownFormat);
}

} // namespace platform
