/*
 * Appends stamped lines to a log and counts its bytes as it goes, so that the file's size is asked
 * for only once. Lines are written when the log is about to be renamed and at the end.
 */
#include "scheduler/core/log_file.h"

#include "platform/core/date_texts.h"
#include "platform/core/files.h"

#include <QFileInfo>

namespace tkrapim {

Status appendToLog(const QString& stem, const QStringList& titles, GuiDateTime now, qint64 sizeLimit) {
    const QString path = stem + ".log";
    const QString stamp = GuiDate(now) + ' ' + GuiTime(now) + " - ";
    // Lines are gathered, since each write waits for the disk.
    QByteArray lines;
    const auto flush = [&] {
        // std::exchange empties the buffer, so no line is written twice.
        return lines.isEmpty() ? Status()
                               : appendToFile(path, std::exchange(lines, {}), FileAccess::OwnerOnly);
    };

    qint64 size = QFileInfo(path).size();
    for (QString title : titles) {
        if (sizeLimit > 0 && size >= sizeLimit) {
            // The gathered lines belong to the full log and must reach it before it is renamed.
            if (Status written = flush(); !written)
                return written;
            // If renaming fails, the size stays at the limit: the line still goes to the same log,
            // and the next title tries again.
            if (renameFile(path, stem + ".old"))
                size = 0;
        }
        // Line breaks become spaces, so each title takes one line. The size grows by UTF-8 bytes,
        // the unit of the limit.
        const QByteArray line = (stamp + title.replace('\n', ' ') + '\n').toUtf8();
        lines += line;
        size += line.size();
    }
    return flush();
}

} // namespace tkrapim
