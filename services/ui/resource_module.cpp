/*
 * Loads the resource module and hands out the icons and titles found through it. Event icons and
 * artwork are kept in the shared Services object, while icons of desktop files are looked up anew
 * at each call.
 */
#include "platform/core/desktop_icon.h"
#include "services/ui/services.h"
#include "services/ui/steady_icon.h"
#include "tkraall.h"

#include <QFileInfo>

namespace tkraall {
namespace {

QIcon eventIcon(int id) {
    QHash<int, QIcon>& icons = services().eventIcons;
    // The first result is kept even if it is a null icon, so an id is looked up once.
    if (!icons.contains(id))
        icons.insert(id, steadyIcon(QIcon(services().module.entry("icons", id))));
    return icons.value(id);
}

QIcon desktopIcon(const QString& file) {
    // The names are tried in order and the first that exists wins. fromTheme also takes an
    // absolute path, which it loads as a file.
    for (const QString& name : desktopIconNames(dataPath(file))) {
        if (QDir::isAbsolutePath(name) ? QFile::exists(name) : QIcon::hasThemeIcon(name))
            return steadyIcon(QIcon::fromTheme(name));
    }
    return {};
}

} // namespace

bool LoadModule() {
    const ResourceFile::Failure failure = services().module.load();
    if (failure == ResourceFile::Failure::None)
        return true;
    MBox(nullptr, "ok", "e", 0, {},
         QString("Error loading resource file %1: %2")
             .arg(QFileInfo(DLL_GetFullName()).fileName())
             .arg(static_cast<int>(failure)));
    return false;
}

QString DLL_GetFullName() {
    return services().module.path();
}

QIcon Icon_GetIcon(int id, const QString& file) {
    if (!LoadModule())
        return {};
    // A non-zero id takes precedence over the file. With id 0 and a file, the file's own icon is
    // shown, or ICON_LAUNCH if it has none.
    if (id != 0 || file.isEmpty())
        return eventIcon(id);
    const QIcon icon = desktopIcon(file);
    return icon.isNull() ? eventIcon(ICON_LAUNCH) : icon;
}

QString iconTitle(int id) {
    // "1000-phone-call.svg" shows a "Phone call".
    const QString title = QFileInfo(services().module.entry("icons", id)).baseName().section('-', 1);
    return title.left(1).toUpper() + title.mid(1).replace('-', ' ');
}

QIcon artwork(const QString& name) {
    QHash<QString, QIcon>& icons = services().artwork;
    if (!icons.contains(name))
        icons.insert(name, QIcon(QString(":/art/%1.svg").arg(name)));
    return icons.value(name);
}

} // namespace tkraall
