#include "platform/ui/file_dialog.h"

#include "platform/ui/windows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QShortcut>

inline namespace platform {
namespace {

/// Tells the kind of a file by its name alone. Qt's own provider reads a file whose name says nothing, and so
/// one of the kernel's, such as /proc/kmsg, would keep the dialog waiting for good.
class NameIconProvider : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        if (info.isDir() || !info.isFile())
            return QFileIconProvider::icon(info.isDir() ? Folder : File);
        return QIcon::fromTheme(mimeTypeOf(info).iconName(), QFileIconProvider::icon(File));
    }

    QString type(const QFileInfo& info) const override {
        if (info.isDir() || !info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = mimeTypeOf(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeType mimeTypeOf(const QFileInfo& info) const {
        return m_types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase m_types;
};

/// Takes from the dialog every way to delete or rename what it lists, so that a stray key can destroy no
/// folder: the Delete key, F2, the context menu's Rename and Delete, and dragging a file onto a folder. Only
/// a save makes a new folder, which the user then names. Where the dialog is not built as this expects, its
/// model is made read-only instead, which takes New Folder away too.
void keepFilesAsTheyAre(QFileDialog* dialog, FileUse use) {
    auto* rename = dialog->findChild<QAction*>("qt_rename_action");
    auto* remove = dialog->findChild<QAction*>("qt_delete_action");
    const QList<QAbstractItemView*> views = {dialog->findChild<QAbstractItemView*>("listView"),
                                             dialog->findChild<QAbstractItemView*>("treeView")};
    QList<QShortcut*> deleteKeys = dialog->findChildren<QShortcut*>();
    deleteKeys.removeIf([](const QShortcut* key) { return key->key() != QKeySequence::Delete; });
    auto* newFolder = dialog->findChild<QAbstractButton*>("newFolderButton");
    auto* newFolderItem = dialog->findChild<QAction*>("qt_new_folder_action");
    if (!rename || !remove || views.contains(nullptr) || deleteKeys.isEmpty() || !newFolder ||
        !newFolderItem) {
        dialog->setOption(QFileDialog::ReadOnly);
        return;
    }
    QList<QAction*> taken = {rename, remove};
    if (use == FileUse::Open) {
        taken += newFolderItem;
        newFolder->hide();
    }
    for (QAction* action : taken) {
        action->setVisible(false);
        action->disconnect();
    }
    for (QShortcut* key : deleteKeys)
        key->setEnabled(false);
    for (QAbstractItemView* view : views) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
        view->viewport()->setAcceptDrops(false);
    }
}

} // namespace

void GuiFileDialog(QWidget* owner, FileUse use, const QString& title, const QString& initial,
                   std::function<void(const QString&)> chosen) {
    const QFileInfo start(initial);
    auto* dialog = new QFileDialog(owner, title, start.isAbsolute() ? start.path() : QDir::homePath());
    dialog->setAcceptMode(use == FileUse::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(use == FileUse::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Ours, not the desktop's, whose dialog may offer to delete and rename.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    keepFilesAsTheyAre(dialog, use);
    // Its model asks from a thread of its own too, until the dialog has gone.
    static NameIconProvider icons;
    dialog->setIconProvider(&icons);

    const QString name = start.fileName();
    if (!name.contains('*')) {
        dialog->selectFile(name);
    } else if (name.startsWith("*.") && name != "*.*") {
        const QString kind = name.mid(2).toUpper();
        dialog->setNameFilters({QString("%1 files (*.%2 *.%1)").arg(kind, kind.toLower()), "All files (*)"});
    }
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, std::move(chosen));
    openDialog(dialog);
}

} // namespace platform
