#include "platform/ui/file_dialog.h"

#include "platform/ui/windows.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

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

} // namespace

void GuiFileDialog(QWidget* owner, FileUse use, const QString& title, const QString& initial,
                   std::function<void(const QString&)> chosen) {
    const QFileInfo start(initial);
    auto* dialog = new QFileDialog(owner, title, start.isAbsolute() ? start.path() : QDir::homePath());
    dialog->setAcceptMode(use == FileUse::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(use == FileUse::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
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
