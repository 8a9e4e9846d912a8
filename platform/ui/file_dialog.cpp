#include "platform/ui/file_dialog.h"

#include "platform/ui/windows.h"

#include <QFileDialog>

inline namespace platform {

void GuiFileDialog(QWidget* owner, FileUse use, const QString& title, const QString& initial,
                   std::function<void(const QString&)> chosen) {
    const QFileInfo start(initial);
    auto* dialog = new QFileDialog(owner, title, start.isAbsolute() ? start.path() : QDir::homePath());
    dialog->setAcceptMode(use == FileUse::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(use == FileUse::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);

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
