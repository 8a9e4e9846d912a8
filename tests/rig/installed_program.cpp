/*
 * Starts the installed program on a test desktop and works it through its icon's menu. Variables
 * have to be set before startUp(), which finds the icon that the menu methods click. The desktop
 * is held by reference and must outlive this object.
 */
#include "tests/rig/installed_program.h"

#include "tests/rig/wait.h"

#include <QDir>

namespace rig {

QString installedFile(const QString& name) {
    return QDir(TKRA_STAGE).filePath(name);
}

InstalledProgram::InstalledProgram(const Desktop& desktop, const QString& dataFolder) : m_desktop(desktop) {
    setVariable("DISPLAY", desktop.display());
    setWorkingDirectory(dataFolder);
    setProcessChannelMode(ForwardedChannels);
    obeyFilePermissions();
}

void InstalledProgram::fakeTime(const QString& setting) {
    // The dynamic loader itself replaces $LIB with the system's library folder; no shell is
    // involved.
    setVariable("LD_PRELOAD", "/usr/$LIB/faketime/libfaketimeMT.so.1");
    setVariable("FAKETIME", setting);
    // AddressSanitizer otherwise refuses to start when another library is loaded ahead of its
    // runtime.
    setVariable("ASAN_OPTIONS", "verify_asan_link_order=0");
}

void InstalledProgram::startUp(const QStringList& arguments, const QStringList& tracer) {
    if (tracer.isEmpty())
        launch(installedFile("tkramain"), arguments);
    else
        launch(tracer.first(), tracer.mid(1) + QStringList{installedFile("tkramain")} + arguments);
    // Message boxes have the same title.
    const auto findIcon = [this] {
        for (const WindowId& window : m_desktop.windows("PM Tackoras")) {
            if (!m_desktop.property(window, "_NET_WM_WINDOW_TYPE").contains("DIALOG"))
                m_icon = window;
        }
        return !m_icon.isEmpty();
    };
    // An icon from an earlier start would end the wait at once.
    m_icon.clear();
    waitOrThrow(findIcon, "the program's icon");
}

void InstalledProgram::chooseFromMenu(const QString& mnemonics) const {
    m_desktop.click(m_desktop.geometry(m_icon).center(), 3);
    int menus = 0;
    // For "o s" it waits for one menu, presses "o", waits for two and presses "s". Each key but
    // the last must therefore open a submenu, and the last must close them all.
    for (const QString& key : mnemonics.split(' ')) {
        m_desktop.waitForMenus(++menus);
        m_desktop.press(key);
    }
    m_desktop.waitForMenus(0);
}

int InstalledProgram::exitByMenu() {
    chooseFromMenu("x");
    return waitForExit();
}

} // namespace rig
