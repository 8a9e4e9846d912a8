#include "main/ui/save_note_as.h"

#include "main/core/first_start.h"
#include "platform/core/files.h"
#include "platform/ui/file_dialog.h"
#include "tkraall.h"

#include <QFile>

namespace tkramain {
namespace {

constexpr auto lastFileKey = "szFileAs";

/// A file that another program wrote may end in the middle of a line.
bool endsMidLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1))
        return false;
    return file.read(1) != "\n";
}

void write(NoteWindow* window, const QString& path, bool isAppended) {
    const QByteArray text = exportedText(window->note().text);
    if (!text.isEmpty()) {
        // An appended note begins a line of its own, rather than run on from the end of the last one.
        const QByteArray lineEnd = isAppended && endsMidLine(path) ? "\r\n" : "";
        tkraall::report(window, isAppended ? appendToFile(path, lineEnd + text, FileAccess::Usual)
                                           : replaceFile(path, text, FileAccess::Usual));
    }
    // After the file, so that a full disk is told of once, with the name that the user chose.
    ProfileChanges changes;
    GuiProfileWriteStrings(changes, mainSection, lastFileKey, path);
    tkraall::remember(changes);
}

void writeAsTheUserWants(NoteWindow* window, const QString& path) {
    if (!isOrdinaryFileOrNew(path)) {
        tkraall::report(window, Status::cannotWrite(path, notRegularFile));
        return;
    }
    if (!QFile::exists(path)) {
        write(window, path, false);
        return;
    }
    tkraall::MBox(window, "ync", "q", 0, {}, "Append contents to existing note file?",
                  [window, path](Answer answer) {
                      if (answer != MBID_CANCEL)
                          write(window, path, answer == MBID_YES);
                  });
}

} // namespace

void saveNoteAs(NoteWindow* window) {
    QString lastFile = "*.TXT";
    GuiProfileReadStrings(tkraall::settings().section(mainSection), lastFileKey, lastFile);
    GuiFileDialog(window, FileUse::SaveAs, "Save Note As...", lastFile,
                  [window](const QString& path) { writeAsTheUserWants(window, path); });
}

} // namespace tkramain
