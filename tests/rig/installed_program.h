#pragma once

#include "tests/rig/desktop.h"

namespace rig {

/// The path of a file as `cmake --install` has laid it down.
QString installedFile(const QString& name);

/// The installed tkramain on a Desktop. Set its variables, then start it.
class InstalledProgram : public ChildProcess {
public:
    InstalledProgram(const Desktop& desktop, const QString& dataFolder);

    /// Runs it on a false clock: "@2024-01-31 09:59:00 x30" begins then, and runs 30 times as fast.
    void fakeTime(const QString& setting);

    /// Starts it and waits for its icon. A `tracer` such as {"strace", "-o", "calls"} runs it.
    void startUp(const QStringList& arguments = {}, const QStringList& tracer = {});
    const WindowId& icon() const { return m_icon; }

    /// Right-clicks the icon and presses the keys: "x" is Exit, "o s" is Notes, Show all.
    void chooseFromMenu(const QString& mnemonics) const;
    /// Chooses Exit, and returns the exit code.
    int exitByMenu();

private:
    const Desktop& m_desktop;
    WindowId m_icon;
};

} // namespace rig
