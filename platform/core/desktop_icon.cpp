/*
 * Turns a path into icon names in three steps: a desktop entry's own Icon key, then an executable
 * file's name, and last the file's MIME type.
 */
#include "platform/core/desktop_icon.h"

#include "platform/core/gio.h"

#include <QFileInfo>
#include <QMimeDatabase>

inline namespace platform {

QStringList desktopIconNames(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return {};

    if (file.isFile() && file.suffix() == "desktop") {
        if (!gio().isOpen())
            return {};
        const GObjectPtr<GDesktopAppInfo> entry(
            GIO(g_desktop_app_info_new_from_filename)(QFile::encodeName(path).constData()));
        // GLib returns a newly allocated string, which g_free() must release; for null, unique_ptr
        // does not call it.
        const std::unique_ptr<char, decltype(&g_free)> icon(
            entry ? GIO(g_desktop_app_info_get_string)(entry.get(), "Icon") : nullptr, &g_free);
        return icon ? QStringList{icon.get()} : QStringList{};
    }
    // By convention a program's icon is called as the program is.
    if (file.isFile() && file.isExecutable())
        return {file.fileName()};

    // MatchExtension goes by the name, so the file's contents are not read.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    return {type.iconName(), type.genericIconName()};
}

} // namespace platform
